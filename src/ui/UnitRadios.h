#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/Units.h"

class QRadioButton;
class QWidget;

// The Metric and Imperial radio buttons of a page or dialog, metric first, in a group of their
// own and named "metricRadio" and "imperialRadio"; a click on either passes Metric or Imperial
// to onUnits.
std::pair<QRadioButton*, QRadioButton*> MakeUnitRadios(
    QWidget* parent, const std::function<void(UnitSystem)>& onUnits);
