/*
 * Copies, stores and loads a record's text fields; the vector's size decides how many are read,
 * since no count is archived.
 */
#include "model/RecordFields.h"

#include "base/Archive.h"

void CopyFields(std::vector<std::string>& target, const std::vector<std::string>& source) {
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Missing source texts become empty, and surplus ones are ignored.
        target[i] = i < source.size() ? source[i] : std::string();
    }
}

void StoreFields(Archive& ar, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) {
        ar.StoreText(field);
    }
}

bool LoadFields(Archive& ar, std::vector<std::string>& fields) {
    for (std::string& field : fields) {
        if (!ar.LoadText(field)) {
            return false;
        }
    }
    return true;
}
