#pragma once

#include <string>
#include <vector>

class Archive;

// The text fields of a table row, shared by every record class.

// Copies source into target, keeping target's field count: missing fields become empty
// texts, surplus ones are dropped.
void CopyFields(std::vector<std::string>& target, const std::vector<std::string>& source);

// Stores every field as a text.
void StoreFields(Archive& ar, const std::vector<std::string>& fields);

// Loads as many texts as fields holds; false on a read error (fields is then partly read).
bool LoadFields(Archive& ar, std::vector<std::string>& fields);
