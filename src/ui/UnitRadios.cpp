/*
 * Creates two exclusive radio buttons that report clicks through one callback. Neither starts
 * checked, and the caller can check one without being called back, since setChecked() does not
 * raise clicked().
 */
#include "ui/UnitRadios.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "base/Units.h"

std::pair<QRadioButton*, QRadioButton*> MakeUnitRadios(
    QWidget* parent, const std::function<void(UnitSystem)>& onUnits) {
    auto* metric = new QRadioButton(QStringLiteral("&Metric"), parent);
    metric->setObjectName(QStringLiteral("metricRadio"));
    auto* imperial = new QRadioButton(QStringLiteral("Im&perial"), parent);
    imperial->setObjectName(QStringLiteral("imperialRadio"));
    auto* group = new QButtonGroup(parent);
    group->addButton(metric);
    group->addButton(imperial);
    // Each handler keeps its own copy, as the referenced callback may be gone by then.
    QObject::connect(metric, &QRadioButton::clicked, parent, [onUnits] { onUnits(Metric); });
    QObject::connect(imperial, &QRadioButton::clicked, parent, [onUnits] { onUnits(Imperial); });
    return {metric, imperial};
}
