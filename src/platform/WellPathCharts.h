#pragma once

#include <optional>

#include "base/Units.h"

class QChart;
struct DragStudy;

// Where the jar is, ft above the bit, for the marks on the force chart.
struct JarRange {
    double bottomFeet = 0;
    double topFeet = 0;
};

// The units the charts draw in: the factors that turn the stored imperial values (ft, lb,
// ft lb) into the shown ones, and the shown units' names (UTF-8).
struct ChartUnits {
    double length = 1;
    double force = 1;
    double torque = 1;
    const char* lengthName = "ft";
    const char* forceName = "lb";
    const char* torqueName = "ft lb";
};

// Feet, pounds and foot pounds for Imperial; metres, daN and N m for Metric.
ChartUnits ChartUnitsFor(UnitSystem units);

// The charts of the well path window and of the study's pages, made fresh each time (the
// caller owns them), in the given units. Depths are measured depths, growing downwards.
// Axial force against depth for the five operations, with the sinusoidal and helical buckling
// limits (as compression) and the jar range marked.
QChart* MakeAxialForceChart(const DragStudy& study, const std::optional<JarRange>& jar,
                            const ChartUnits& units = {});
// Torque against depth for rotating off bottom and drilling.
QChart* MakeTorqueChart(const DragStudy& study, const ChartUnits& units = {});
// Vertical depth against the displacement along the azimuth from the first station to the
// last, and north against east, each at one scale on both axes in any plot area (a 35 degree
// slant draws at 35 degrees).
QChart* MakeVerticalSectionChart(const DragStudy& study, const ChartUnits& units = {});
QChart* MakePlanViewChart(const DragStudy& study, const ChartUnits& units = {});
