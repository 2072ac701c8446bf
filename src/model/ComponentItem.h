#pragma once

#include <string>
#include <vector>

class Archive;

// The common base of the five component record classes. A record keeps its values both as
// numbers and (except CPipeItem) as the text fields of its table row, in table column order.
class CComponentItem {
  public:
    virtual ~CComponentItem() = default;

    // Stores or loads the record through the archive. CPipeItem and CMotorItem do nothing
    // here: the string calls their own archive operations, which need the kind or the file's
    // version tag. Answers false when a load failed.
    virtual bool Serialize(Archive& ar) = 0;

    std::string GetName() const { return name_; }
    std::string GetMetricName() const { return metricName_; }
    const std::vector<std::string>& GetFields() const { return fields_; }

  protected:
    CComponentItem() = default;
    CComponentItem(const CComponentItem&) = default;
    CComponentItem& operator=(const CComponentItem&) = default;

    std::string name_;
    std::string metricName_;
    std::vector<std::string> fields_;
};
