#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JarType.h"

class Archive;

// One jar model of the catalogue. Values are lb, ft, in and in^2; metric copies are daN, m,
// mm and mm^2.
struct JarRecord {
    double upLoad1 = 0;
    double upLoad2 = 0;
    double downLoad1 = 0;  // 0 for TK5
    double downLoad2 = 0;  // 0 for TK5
    double jarLength = 0;
    double pumpOpenArea = 0;
    double outsideDiameter = 0;
    double auxLoad = 0;
    std::string displayName;
    double upLoad1Metric = 0;
    double upLoad2Metric = 0;
    double downLoad1Metric = 0;
    double downLoad2Metric = 0;
    double jarLengthMetric = 0;
    double pumpOpenAreaMetric = 0;
    double outsideDiameterMetric = 0;
    double auxLoadMetric = 0;
    std::string metricName;  // "TK9 %.1fmm" or "TK5 %.1fmm"
    // The free stroke of the mandrel before it strikes, up and down (in); 0 when the
    // catalogue does not give it.
    double freeStrokeUp = 0;
    double freeStrokeDown = 0;
};

// The jar models the placement search chooses from, in two families, in file order.
// Records are never removed, so a pointer to one stays valid as long as the catalogue lives.
class CJarCatalogue {
  public:
    static constexpr int kTk9FieldCount = 9;
    static constexpr int kTk5FieldCount = 7;
    // After both families a catalogue may hold the free strokes of every jar, in file order,
    // behind this tag; a catalogue without them is the original form and still reads.
    static constexpr const char* kStrokeTag = "ZAL free strokes 1";
    // Tried in this order, so a closer fit always beats a later record.
    static constexpr std::array<double, 5> kLookupTolerances = {0.0, 0.01, 0.05, 0.1, 0.15};

    // Reads the whole catalogue file: a count and that many TK9 records, a count and that many
    // TK5 records, then the free strokes when the file has them (two doubles per jar behind
    // kStrokeTag; other bytes after the families are left unread, as before). On a read error
    // nothing is kept (the catalogue is left as it was) and the answer is false.
    bool LoadCatalogue(Archive& ar);
    // Writes the catalogue in the same form (used to build the shipped file); the free strokes
    // only when some jar has one, so a catalogue without them keeps the original bytes.
    bool StoreCatalogue(Archive& ar) const;

    // Build one record from text fields and append it. TK9: name, OD, length, up 1, up 2,
    // down 1, down 2, pump open area, aux load. TK5: name, OD, length, up 1, up 2, pump open
    // area, aux load. Numbers are read with the decimal text conversion. A wrong number of
    // fields appends nothing and answers false. The free strokes (in) are 0 unless given.
    bool AddTk9Record(const std::vector<std::string>& fields, double freeStrokeUp = 0,
                      double freeStrokeDown = 0);
    bool AddTk5Record(const std::vector<std::string>& fields, double freeStrokeUp = 0,
                      double freeStrokeDown = 0);

    // The record whose outside diameter fits d within the smallest tolerance of 0, 1, 5, 10
    // and 15 %, the latest in the file at that tolerance; nullptr when none fits.
    const JarRecord* LookupJar(double d, JarType jarType) const;

    const std::vector<std::unique_ptr<JarRecord>>& GetTk9Jars() const { return tk9Jars_; }
    const std::vector<std::unique_ptr<JarRecord>>& GetTk5Jars() const { return tk5Jars_; }
    int GetTk9Count() const { return static_cast<int>(tk9Jars_.size()); }
    int GetTk5Count() const { return static_cast<int>(tk5Jars_.size()); }

  private:
    std::vector<std::unique_ptr<JarRecord>> tk9Jars_;
    std::vector<std::unique_ptr<JarRecord>> tk5Jars_;
};
