// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QWidget>
#include "LapRecords.h"

// The clean laps' times of one Bug Size in the order run, a dot each, and the best time so far as a line.
class TLapChart : public QWidget {
public:
    TLapChart(std::vector<TProgressPoint> Points, QWidget* Parent);
    QSize sizeHint() const override;
    QRect PlotArea() const;                    // where the dots and the line go, inside the axes' labels
    QPointF PlaceOf(int Lap, long long Ms) const;   // 0 <= Lap < the number of points
    static constexpr QRgb LapColor = 0xff6a7f9a;     // the dots
    static constexpr QRgb BestColor = 0xffd01010;    // the best so far
protected:
    void paintEvent(QPaintEvent*) override;
private:
    std::vector<TProgressPoint> points;
    long long lowMs = 0, highMs = 0;           // the time axis, slowest at the top
};
