#pragma once

#include <optional>

class QChart;
struct DragStudy;

// Where the jar is, ft above the bit, for the marks on the force chart.
struct JarRange {
    double bottomFeet = 0;
    double topFeet = 0;
};

// The charts of the well path window and of the study's pages, made fresh each time (the
// caller owns them). Depths are measured depths, growing downwards.
// Axial force against depth for the five operations, with the sinusoidal and helical buckling
// limits (as compression) and the jar range marked.
QChart* MakeAxialForceChart(const DragStudy& study, const std::optional<JarRange>& jar);
// Torque against depth for rotating off bottom and drilling.
QChart* MakeTorqueChart(const DragStudy& study);
// Vertical depth against the displacement along the azimuth from the first station to the
// last, and north against east.
QChart* MakeVerticalSectionChart(const DragStudy& study);
QChart* MakePlanViewChart(const DragStudy& study);
