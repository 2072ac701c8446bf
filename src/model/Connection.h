#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ItemKind.h"

class Archive;

// A connection type of a section: its name and the range of outside diameters it is cut on.
// Fields: name, minimum OD (in), maximum OD (in).
class CConnection {
  public:
    static constexpr int kFieldCount = kConnectionTableFields;

    CConnection();
    virtual ~CConnection() = default;
    CConnection(const CConnection&) = default;
    CConnection& operator=(const CConnection&) = default;

    // Store or load: text name, double min OD, double max OD. The fields are not restored.
    bool ArchiveConnection(Archive& ar);
    // What a load does with the values read: taken unchecked, the fields left as they are.
    void Restore(std::string_view name, double minOD, double maxOD);

    // In this order, stopping at the first failure: a non-empty name, min OD > 0, max OD > 0.
    // Answers true when all three were taken.
    bool SetConnection(std::string_view name, double minOD, double maxOD);
    // Copies the texts, then SetConnection with their numbers.
    bool SetFromFields(const std::vector<std::string>& fields);

    // The mean of min and max OD rounded down to 1/8 in.
    double ConnectionOD() const;

    std::string GetName() const { return name_; }
    double GetMinOD() const { return minOD_; }
    double GetMaxOD() const { return maxOD_; }
    const std::vector<std::string>& GetFields() const { return fields_; }

  private:
    std::string name_;
    double minOD_ = 0;
    double maxOD_ = 0;
    std::vector<std::string> fields_;
};
