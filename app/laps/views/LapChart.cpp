// SPDX-License-Identifier: MIT
#include "LapChart.h"
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include "Language.h"
#include "LocalTimes.h"

namespace {
constexpr int AxisTitleWidth = 16;    // px at the far left, for the time axis's title turned upright
constexpr int AxisLabelWidth = 72;    // px left of the plot, for the title and the times
constexpr int AxisLabelHeight = 34;   // px below it, for the lap numbers and the lap axis's title
constexpr int Margin = 8;
constexpr long long MinimumSpanMs = 2000;    // a chart of equal times still shows a second either side
constexpr double DotRadius = 3.5;    // px
constexpr int MostTimeTicks = 5, MostLapTicks = 8;

// The smallest round step, whole or half seconds, minutes, that puts at most MostTimeTicks ticks on Span.
long long TimeStep(long long SpanMs)
{
    for (long long step : {500LL, 1000LL, 2000LL, 5000LL, 10000LL, 15000LL, 30000LL, 60000LL, 120000LL, 300000LL})
        if (SpanMs / step <= MostTimeTicks)
            return step;
    return 600000;
}

// Lap numbers 1, 2, 5, 10, 20, 50 ... apart: at most MostLapTicks on Laps.
int LapStep(int Laps)
{
    for (int step = 1;; step *= 10)
        for (int m : {1, 2, 5})
            if (Laps / (step * m) < MostLapTicks)
                return step * m;
}
}

TLapChart::TLapChart(std::vector<TProgressPoint> Points, QWidget* Parent) : QWidget(Parent), points(std::move(Points))
{
    setObjectName("progressChart");
    setAccessibleName(GameText("RecordsDialog", "Progress: the clean laps' times in the order run, with the best time so far"));
    // What the chart shows, for those who do not see it.
    setAccessibleDescription(points.empty() ? GameText("RecordsDialog", "No lap without penalty yet")
                                            : GameText("RecordsDialog", "Best so far: %1; laps without penalty: %2")
                                                  .arg(QString::fromStdString(LapTimeText(points.back().BestMs)))
                                                  .arg(points.size()));
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const auto& a, const auto& b) { return a.TimeMs < b.TimeMs; });
        lowMs = low->TimeMs;
        highMs = high->TimeMs;
        if (highMs - lowMs < MinimumSpanMs) {
            lowMs = std::max(0LL, (lowMs + highMs) / 2 - MinimumSpanMs / 2);
            highMs = lowMs + MinimumSpanMs;
        }
    }
    setMinimumSize(sizeHint());
}

QSize TLapChart::sizeHint() const
{
    return {470, 206};
}

QRect TLapChart::PlotArea() const
{
    return QRect(AxisLabelWidth, Margin, width() - AxisLabelWidth - Margin, height() - Margin - AxisLabelHeight);
}

QPointF TLapChart::PlaceOf(int Lap, long long Ms) const
{
    const QRect r = PlotArea();
    const int n = int(points.size());
    const double x = n <= 1 ? r.center().x() : r.left() + double(r.width() - 1) * Lap / (n - 1);
    const double y = r.bottom() - double(r.height() - 1) * double(Ms - lowMs) / double(highMs - lowMs);
    return {x, y};
}

void TLapChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = PlotArea();
    const QColor ink = palette().color(QPalette::WindowText);
    QColor grid = ink;
    grid.setAlpha(40);
    p.setPen(ink);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.save();     // the time axis's title, upright along it
    p.translate(0, r.center().y());
    p.rotate(-90);
    p.drawText(QRect(-r.height() / 2, 0, r.height(), AxisTitleWidth), Qt::AlignCenter, GameText("RecordsDialog", "Time"));
    p.restore();
    p.drawText(QRect(r.left(), r.bottom() + AxisLabelHeight / 2, r.width(), AxisLabelHeight / 2), Qt::AlignCenter,
               GameText("RecordsDialog", "Lap"));
    if (points.empty()) {
        p.drawText(r, Qt::AlignCenter, GameText("RecordsDialog", "No lap without penalty yet"));
        return;
    }
    const long long step = TimeStep(highMs - lowMs);
    for (long long ms = (lowMs + step - 1) / step * step; ms <= highMs; ms += step) {
        const int y = int(std::lround(PlaceOf(0, ms).y()));
        p.setPen(grid);
        p.drawLine(r.left() + 1, y, r.right(), y);
        p.setPen(ink);
        p.drawText(QRect(AxisTitleWidth, y - Margin, AxisLabelWidth - AxisTitleWidth - 4, 2 * Margin),
                   Qt::AlignRight | Qt::AlignVCenter, LocalAxisTime(ms));
    }
    const int laps = int(points.size()), lapStep = LapStep(laps);
    for (int lap = 1; lap <= laps; lap = lap == 1 && lapStep > 1 ? lapStep : lap + lapStep) {
        const int x = int(std::lround(PlaceOf(lap - 1, lowMs).x()));
        if (lap > 1) {
            p.setPen(grid);
            p.drawLine(x, r.top(), x, r.bottom() - 1);
        }
        p.setPen(ink);
        p.drawText(QRect(x - 20, r.bottom() + 2, 40, AxisLabelHeight / 2 - 2), Qt::AlignHCenter | Qt::AlignTop,
                   LocaleInUse().toString(lap));
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath best(PlaceOf(0, points[0].BestMs));
    for (int i = 1; i < int(points.size()); ++i) {
        best.lineTo(PlaceOf(i, points[size_t(i - 1)].BestMs));
        best.lineTo(PlaceOf(i, points[size_t(i)].BestMs));
    }
    if (points.size() == 1)
        best.lineTo(PlaceOf(0, points[0].BestMs) + QPointF(1, 0));
    p.setPen(QPen(QColor::fromRgba(BestColor), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(best);
    p.setPen(Qt::NoPen);     // the dots over the line: a lap that set a new best shows on it
    p.setBrush(QColor::fromRgba(LapColor));
    for (int i = 0; i < int(points.size()); ++i)
        p.drawEllipse(PlaceOf(i, points[size_t(i)].TimeMs), DotRadius, DotRadius);
}
