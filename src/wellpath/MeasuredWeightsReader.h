#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of the rig's measured weights at a bit depth: any of the values may be missing.
// Depth in ft, hookloads in lb, torque in ft lb.
struct MeasuredPoint {
    double md = 0;
    std::optional<double> pickUp;
    std::optional<double> slackOff;
    std::optional<double> rotating;
    std::optional<double> torque;
};

enum class ForceUnit { Pounds, KiloPounds, DecaNewtons, KiloNewtons };
enum class TorqueUnit { FootPounds, KiloFootPounds, NewtonMetres };

// The columns of the measured data, in the order of MeasuredColumns::index.
enum class MeasuredColumn { Depth, PickUp, SlackOff, Rotating, Torque };
inline constexpr std::size_t kMeasuredColumnCount = 5;

// Choices for a file whose header does not say everything: a column's name as it stands in
// the header (without its unit, any letter case), and units in place of the header's.
struct MeasuredWeightsOptions {
    std::array<std::string, kMeasuredColumnCount> columnNames;
    std::optional<bool> depthInMetres;
    std::optional<ForceUnit> forceUnit;
    std::optional<TorqueUnit> torqueUnit;
};

// How the columns were understood, for the import preview.
struct MeasuredColumns {
    std::array<int, kMeasuredColumnCount> index{-1, -1, -1, -1, -1};  // -1: not in the file
    bool depthInMetres = false;
    std::array<ForceUnit, 3> forceUnits{ForceUnit::Pounds, ForceUnit::Pounds, ForceUnit::Pounds};
    TorqueUnit torqueUnit = TorqueUnit::FootPounds;
    std::vector<std::string> header;  // the header cells as read, also when refused
};

struct MeasuredWeights {
    std::vector<MeasuredPoint> points;  // in the order of the file
    MeasuredColumns columns;
    std::string error;  // one line naming the line and the column; then no points

    bool IsOk() const { return error.empty(); }
};

// Reads measured rig data from comma-, semicolon-, tab- or blank-separated text with a header.
// Lines that are empty or start with '#' are skipped. Columns are found by name, in any letter
// case and with blanks, '-', '_' and '.' ignored: "Bit Depth", "MD", "Depth"; "Pick-Up", "PU",
// "PUW"; "Slack-Off", "SO", "SOW"; "Rotating", "ROT", "ROW"; "Torque", "TQ". Units stand in
// brackets after the name: ft or m; lb, klb, daN or kN; ft lb, kft lb or N m. Without a unit:
// ft, lb and ft lb. The depth column and at least one other are needed; a row may leave any
// value but its depth empty. Values must be numbers, not below zero, inside the sane range of
// depths and loads.
MeasuredWeights ReadMeasuredWeights(std::string_view text,
                                    const MeasuredWeightsOptions& options = {});
