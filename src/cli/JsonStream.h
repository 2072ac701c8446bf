#pragma once

#include <ostream>
#include <string_view>
#include <vector>

// Writes JSON to a stream as it is made, laid out as the program's other JSON outputs are
// (two spaces an indent, one member or element a line), so that a long list never has to be
// held whole in memory. Numbers are written into a buffer on the stack, never a string.
class CJsonStream {
  public:
    explicit CJsonStream(std::ostream& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The member's name; its value follows. Names are the program's own plain ASCII words.
    void Key(std::string_view name);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();

  private:
    void BeforeValue();
    void Close(char bracket);

    std::ostream& out_;
    // Per open object or array: whether it holds a member or element yet.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

// VALUE as JSON writes it into BUFFER (at least 32 bytes); the number of bytes written. Not
// finite: null.
std::size_t JsonNumberChars(double value, char* buffer);
