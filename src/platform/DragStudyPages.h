#pragma once

#include <optional>

#include "platform/StudyPrinter.h"
#include "platform/WellPathCharts.h"

struct DragStudy;

// The well path's pages of the placement study: the axial force chart of the five operations
// on one landscape page, then torque, vertical section and plan view with the hookloads,
// surface torques, neutral points and lock-up, in the given units. False when a page could not be
// started.
bool PrintDragStudyPages(CStudyPrinter& printer, const DragStudy& study,
                         const std::optional<JarRange>& jar, UnitSystem units);

// Sets every text of the chart in the study's font family, keeping its size.
void UseStudyFont(QChart& chart);

// Draws a chart into the target rectangle of a painter, laid out for the target's size, in the
// study's font family.
void RenderChart(QChart& chart, QPainter& painter, const QRectF& target);
