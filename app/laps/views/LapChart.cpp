#include "LapChart.h"
#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include "Language.h"

namespace {
constexpr int AxisLabelWidth = 64;    // px left of the plot, for the times
constexpr int AxisLabelHeight = 18;   // px below it, for the lap numbers
constexpr int Margin = 8;
constexpr long long MinimumSpanMs = 2000;    // a chart of equal times still shows a second either side
constexpr double DotRadius = 3.5;    // px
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
    return {460, 190};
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
    p.setPen(ink);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (points.empty()) {
        p.drawText(r, Qt::AlignCenter, GameText("RecordsDialog", "No lap without penalty yet"));
        return;
    }
    const QRect left(0, r.top() - Margin, AxisLabelWidth - 4, 2 * Margin);
    p.drawText(left, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(LapTimeText(highMs)));
    p.drawText(left.translated(0, r.height()), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(LapTimeText(lowMs)));
    const QRect below(r.left(), r.bottom() + 2, r.width(), AxisLabelHeight - 2);
    p.drawText(below, Qt::AlignLeft | Qt::AlignTop, "1");
    if (points.size() > 1)
        p.drawText(below, Qt::AlignRight | Qt::AlignTop, QString::number(points.size()));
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
