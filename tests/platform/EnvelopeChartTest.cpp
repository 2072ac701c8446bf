#include "platform/EnvelopeChart.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLegend>
#include <QValueAxis>
#include <cmath>

namespace {

// A 3 x 3 grid at awkward values: the job's own point makes the grid's ends odd numbers.
OperatingEnvelope AwkwardGrid() {
    OperatingEnvelope envelope;
    envelope.wob = envelope.shownWob = {650, 13650, 26650};
    envelope.mud = envelope.shownMud = {7.38, 8.16, 8.94};
    envelope.cells.resize(9);
    envelope.cells[4] = {true, false, 1, 3, 9};
    envelope.jobWob = 13650;
    envelope.jobMud = 8.16;
    return envelope;
}

bool IsRoundStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    for (double round : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (std::fabs(mantissa - round) < 1e-9) {
            return true;
        }
    }
    return false;
}

TEST(EnvelopeChart, TicksAtRoundValuesInsideTheGridAndTheLegendDrawsTheMapsMarkers) {
    CEnvelopeChart chart(AwkwardGrid());
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* axis = qobject_cast<QValueAxis*>(chart.Chart()->axes(orientation).front());
        ASSERT_NE(axis, nullptr);
        SCOPED_TRACE(axis->titleText().toStdString());
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_TRUE(IsRoundStep(axis->tickInterval())) << axis->tickInterval();
        const double multiple = axis->tickAnchor() / axis->tickInterval();
        EXPECT_NEAR(multiple, std::round(multiple), 1e-9) << axis->tickAnchor();
        // The cells fill the axis: it runs from the grid's first value to its last.
        EXPECT_GE(axis->tickAnchor(), axis->min());
        EXPECT_LE(axis->tickAnchor(), axis->max());
    }
    auto* mud = qobject_cast<QValueAxis*>(chart.Chart()->axes(Qt::Vertical).front());
    EXPECT_DOUBLE_EQ(mud->min(), 7.38);
    EXPECT_DOUBLE_EQ(mud->max(), 8.94);
    // A step of 0.2 lb/gal is labelled with one decimal, not as 7.40 or 7.
    EXPECT_EQ(mud->labelFormat(), QStringLiteral("%.1f"));
    // The legend's entries look like what the map draws (the job's star, the bands' lines),
    // not all squares.
    EXPECT_EQ(chart.Chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
}

}  // namespace
