// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <memory>
#include <optional>
#include "RaceGuards.h"
#include "RaceModel.h"
#include "UCountDownTimer.h"
#include "UGeometry.h"
#include "form.h"

struct TBestLapsExtras;
class TBestNotice;
class TGamepadControl;
class TGamepads;
class TGhost;
class TGhostFiles;
class TGhostRace;
class TPlayerSettings;
class TRacePause;
class TRecordStore;
struct TLap;
struct TLapFile;

extern const char* const CreditText;

// Entries of CourseShapes and ShapeCenters: 1..PostCount the posts, then the bug.
inline constexpr int BodyEntry = PostCount + 1;
inline constexpr int HeadEntry = PostCount + 2;
inline constexpr int FirstPostOf(int Gate) { return 2 * Gate + 1; }    // its second post follows it

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TShape* Head = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* VLabel = nullptr;
    TLabel* ALabel = nullptr;
    TShape* Body = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape8 = nullptr;
    TShape* Shape7 = nullptr;
    TShape* Shape9 = nullptr;
    TShape* Shape10 = nullptr;
    TLabel* StartLbl = nullptr;
    TLabel* EndLbl = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape5 = nullptr;
    TShape* Shape6 = nullptr;
    TLabel* DistanceLbl = nullptr;
    TLabel* MsgLbl = nullptr;
    TButton* ResetBtn = nullptr;
    TTrackBar* VBar = nullptr;
    TTrackBar* AngleBar = nullptr;
    TMemo* Memo1 = nullptr;
    TButton* StartBtn = nullptr;
    TPanel* Panel1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TRadioGroup* BugSizeGrp = nullptr;

    void FormCreate(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void StartBtnClick(TObject* Sender);
    void ResetBtnClick(TObject* Sender);
    void BugSizeGrpClick(TObject* Sender);
    void StaticText1Click(TObject* Sender);
    void FormContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);

    TRecordStore* Records = nullptr;    // where finished laps are kept; none: they are not
    TPlayerSettings* Settings = nullptr;    // the player's switches; none: the menu offers none
    TRacePause& RacePause() const { return *racePause; }
    TBestNotice& BestNotice() const { return *bestNotice; }
    TGhostFiles* Ghosts = nullptr;      // where the best laps' paths are kept; none: they are not
    bool RaceTheGhost = false;          // without settings: the best lap of the chosen Bug Size is replayed in a race
    const TGhost& GhostView() const;
    const TGhost& FriendGhostView() const;
    // A friend's lap file: read and raced from now on between races; during a race or its start flash, once it ends.
    void OpenFriendLap(const QString& Path);
    // The same from the command line: once the window is on the screen, so that a refusal's box stands over it.
    void OpenFriendLapWhenShown(const QString& Path, int Tries = 100);
    const TLapFile* FriendLap() const { return friendLap.get(); }     // none: no friend's lap opened
    void ExportBestLap(int BugSize);     // asks where, and the player's name once

    // The course model, read by tests and benchmarks.
    TPoint HeadHome{0, 0};
    TPoint BodyHome{0, 0};
    long double Heading = 0;
    int TurnStep = 0;
    int SpeedStep = 0;
    TRect TrackRect;
    int BaseWidth = 0, BaseHeight = 0;       // the outer size FormCreate recorded, in the frame the window has now
    std::array<TShape*, HeadEntry + 1> CourseShapes{};     // 1..HeadEntry; element 0 unused
    std::array<TPoint, HeadEntry + 1> ShapeCenters{};
    bool Flashing = false;
    bool EraseMode = false;
    TCountDown* RaceClock = nullptr;
    TRect HeadDesign;                           // Left, Top, Width, Height
    TRect BodyDesign;
    // The course as the stored layout placed it, from which every layout at the window's size starts.
    std::array<TRect, PostCount + 1> PostDesign{};    // 1..PostCount: Left, Top, Width, Height
    TPoint HeadDesignPlace{0, 0}, BodyDesignPlace{0, 0};    // Left, Top of HeadDesign and BodyDesign as loaded

    int RaceDepth() const { return guards.Depth(); }
    bool Starting() const { return guards.Starting(); }     // a race is being set up or run

    // The game controllers steer too, from the window's first picture on (tests: once Gamepad()->Start() is called).
    void UseGamepads(TGamepads& Pads);
    TGamepadControl* Gamepad() const { return gamepad.get(); }
    void OpenMenu();     // the context menu, at the window's middle

private:
    void RunRace();
    TRaceState RaceAtStart() const;    // the bug, the heading and the gates as the race begins
    TRaceCourse CourseNow() const;     // posts, bug widths and play area as this pass finds them
    TPassResult RunPass(TRaceState& Race, long double Seconds);
    std::optional<TLap> FinishRace(const TPassResult& Pass, long double Distance);
    void PlaceBug(const TRaceState& Race);
    void KeepLap(const TLap& Lap);
    TRect OvalThroughGates() const;
    void FlashCourse();
    void RecordBaseSize();
    void AdoptFrame();
    long double LayoutScale() const;
    void PlaceStartLabel(int DescribedLeft);
    bool GhostWanted() const;
    void UseFriendLap(const QString& Path);
    void RaceFriendLapChosen();
    TBestLapsExtras BestLapsExtras();
    QStringList FinishNotice(const std::optional<TLap>& Lap) const;
    std::unique_ptr<TLapFile> friendLap;
    QString waitingLapPath;       // opened during a race or its flash
    std::unique_ptr<TRacePause> racePause;
    std::unique_ptr<TBestNotice> bestNotice;
    std::unique_ptr<TGhostRace> ghostRace;
    std::unique_ptr<TGamepadControl> gamepad;
    TRaceGuards guards;
    int baseFrameWidth = 0, baseFrameHeight = 0;   // frame around the client area that the base size holds
};

extern TForm1* Form1;
