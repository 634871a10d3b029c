// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <QImage>
#include <QRect>
#include <QRegion>
#include "GhostPath.h"
#include "RaceModel.h"
#include "graphics.h"

class QWidget;

// The best lap replayed in the window as a faint outline of the bug, and the path of the race being run.
// It is drawn by the window's own paint step, under the posts and the bug, and touches nothing of the race.
class TGhost {
public:
    static constexpr TColor OutlineColor = 0x00A0A0E8;     // a pale red, 0x00BBGGRR
    static constexpr TColor FriendOutlineColor = 0x00E0A060;    // a friend's lap: a mid blue
    // ms of race time between two drawings of a moving replay: 14 a second, every seventh pass, whatever its speed.
    static constexpr long LeastPeriodMs = 70;

    // Records: whether the race's own path is kept (a friend's lap only replays).
    explicit TGhost(QWidget* Surface, TColor Color = OutlineColor, bool Records = true)
        : surface(Surface), color(Color), records(Records) {}
    // The lap to replay, in the design's pixels; none: no ghost is shown.
    void SetReplay(std::optional<TGhostPath> DesignPath);
    bool HasReplay() const { return replay.has_value(); }
    void SetScale(long double A);    // the window laid out at A times the design: the replay's places as the posts'

    void BeginRace(int BodyWidth, int HeadWidth);    // records anew; the replay appears at its start
    void Pass(double TimeMs, const TBugState& Bug, bool Last = false);    // records the bug, moves the replay
    void Hide();
    TGhostPath RecordedDesignPath() const;           // this race's path so far, in the design's pixels

    void Paint(TCanvas& Canvas) const;
    std::optional<QRect> BodyBox() const { return body; }    // where the outline is drawn now, none: hidden
    std::optional<QRect> HeadBox() const { return head; }
    static QRegion OutlineRegion(const QRect& Box);  // every pixel a 1 px circle inscribed in Box may draw
private:
    static QRegion OutlineAt(const QRect& Box);
    void Show(const TGhostPlace& Place, double TimeMs, bool Exactly);    // Exactly: now, however soon after the last
    QWidget* surface;
    TColor color;
    bool records;
    TCourseScale scale;
    std::optional<TGhostPath> designReplay;
    std::optional<TGhostPath> replay;     // in the window's pixels
    TGhostPath recorded;                  // in the design's pixels
    int bodyWidth = 0, headWidth = 0;
    QImage bodyPicture, headPicture;      // the outlines
    std::optional<QRect> body, head;     // drawn
    QRegion drawnRegion;                 // what their outlines may have changed
    double drawnMs = 0;                  // the race time at which they were drawn
};
