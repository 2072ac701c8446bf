/*
 * Sets a Qt value axis's limits, ticks and label format from the round values that RoundTicks
 * returns.
 */
#include "platform/ChartTicks.h"

#include <QValueAxis>
#include <cmath>

void ApplyTicks(QValueAxis* axis, double low, double high, TickRange mode, bool bottomGap,
                int maxIntervals) {
    const AxisTicks ticks = RoundTicks(low, high, maxIntervals, mode);
    int decimals = 0;
    // Finds the fewest decimals, up to three, that show the step exactly: 0.25 fails at 0 and 1
    // and stops at 2. The tolerance absorbs floating-point error.
    while (decimals < 3 && std::fabs(ticks.step * std::pow(10.0, decimals) -
                                     std::round(ticks.step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
    const double gap = bottomGap ? ticks.step / 2 : 0.0;
    // A reversed axis has its high end at the bottom, so the gap goes there: for 0 to 50 in steps
    // of 10, -5 to 50 normally and 0 to 55 reversed.
    axis->setRange(ticks.low - (axis->isReverse() ? 0.0 : gap),
                   ticks.high + (axis->isReverse() ? gap : 0.0));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(ticks.first);
    axis->setTickInterval(ticks.step);
}
