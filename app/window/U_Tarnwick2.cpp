// SPDX-License-Identifier: MIT
#include "U_Tarnwick2.h"
#include <optional>
#include "BestNotice.h"
#include "FriendLap.h"
#include "GameMenu.h"
#include "GamepadControl.h"
#include "GameShortcuts.h"
#include "GhostPath.h"
#include "GhostRace.h"
#include "Language.h"
#include "LapDrop.h"
#include "LapFile.h"
#include "LapKeeper.h"
#include "LapSharing.h"
#include "PlayerSettings.h"
#include "RacePause.h"
#include "RecordStore.h"
#include "RecordsDialog.h"
#include <cmath>
#include <utility>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include "Rounding.h"
#include "accessible.h"
#include "application.h"
#include "os.h"
#include "sysutils.h"
#include "WindowAssets.h"

const char* const CreditText = QT_TRANSLATE_NOOP("TForm1", "Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.");

TForm1* Form1 = nullptr;

namespace {
constexpr long double HalfPi = ExtendedPi / 2;
constexpr DWORD PassPauseMs = 10;
constexpr DWORD FlashPauseMs = 250;
constexpr int FlashBlinks = 3;
constexpr int LinePenWidth = 3;         // px, the End line and the oval

// Easy, Harder, Expert: 0.8, 0.9 and 1.0 times the bug's design size.
long double BugSizeFactor(int Item) { return (Item + 8) / 10.0L; }

TPoint CenterOf(const TControl* c) { return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2}; }

TPostBox BoxOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

TSegment GateOf(const std::array<TShape*, HeadEntry + 1>& Shapes, int Gate)
{
    return GateBetween(BoxOf(Shapes[FirstPostOf(Gate)]), BoxOf(Shapes[FirstPostOf(Gate) + 1]));
}

int ScaledPosition(int p, long double a) { return p + Round((a - 1) * p / 2); }

constexpr int MinPostSide = 3;     // px: a post stays a post at any scale
int ScaledSide(int Side, long double a) { return std::max(MinPostSide, Round(Side * a)); }

// The smallest client area the window may be given: below half the design size, so a halving still scales.
constexpr int MinClientWidth = 640, MinClientHeight = 360;

// Halfway across the gap of a gate: between side-by-side posts along x, between stacked posts along y.
int GapMiddleX(const TControl* A, const TControl* B) { return A->Left() + (B->Left() + A->Width() - A->Left()) / 2; }
int GapMiddleY(const TControl* A, const TControl* B) { return A->Top() + (B->Top() + A->Height() - A->Top()) / 2; }

// The width in px of the English caption a label's box was laid out for.
int DescribedWidth(TLabel* Label, const char* English)
{
    return QFontMetrics(Label->Font()->ToQFont()).horizontalAdvance(QString::fromUtf8(English));
}

constexpr int LabelClearance = 4;     // px between a grown label and the box it stays clear of

// A caption wider than its English box grows the label to the left, keeping the box's right edge, as far as Leftmost.
void GrowLeftwards(TLabel* Label, int DescribedLeft, const char* English, int Leftmost)
{
    const int right = DescribedLeft + DescribedWidth(Label, English);
    Label->SetLeft(std::max(Leftmost, std::min(DescribedLeft, right - Label->Width())));
}
}

// The course oval's bounds, through the gaps of the Start, top, right and bottom gates.
TRect TForm1::OvalThroughGates() const
{
    return {GapMiddleX(Shape1, Shape2), GapMiddleY(Shape3, Shape4), GapMiddleX(Shape5, Shape6), GapMiddleY(Shape7, Shape8)};
}

TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner), racePause(std::make_unique<TRacePause>()), bestNotice(std::make_unique<TBestNotice>(this)),
      ghostRace(std::make_unique<TGhostRace>(Handle()))
{
    Publish("Head", Head);
    Publish("Label11", Label11);
    Publish("Label1", Label1);
    Publish("VLabel", VLabel);
    Publish("ALabel", ALabel);
    Publish("Body", Body);
    Publish("Shape4", Shape4);
    Publish("Shape3", Shape3);
    Publish("Shape8", Shape8);
    Publish("Shape7", Shape7);
    Publish("Shape9", Shape9);
    Publish("Shape10", Shape10);
    Publish("StartLbl", StartLbl);
    Publish("EndLbl", EndLbl);
    Publish("Shape1", Shape1);
    Publish("Shape2", Shape2);
    Publish("Shape5", Shape5);
    Publish("Shape6", Shape6);
    Publish("DistanceLbl", DistanceLbl);
    Publish("MsgLbl", MsgLbl);
    Publish("ResetBtn", ResetBtn);
    Publish("VBar", VBar);
    Publish("AngleBar", AngleBar);
    Publish("Memo1", Memo1);
    Publish("StartBtn", StartBtn);
    Publish("Panel1", Panel1);
    Publish("StaticText1", StaticText1);
    Publish("BugSizeGrp", BugSizeGrp);
    auto notify = [this](void (TForm1::*m)(TObject*)) { return TNotifyEvent([this, m](TObject* s) { (this->*m)(s); }); };
    auto key = [this](void (TForm1::*m)(TObject*, WORD&, TShiftState)) {
        return TKeyEvent([this, m](TObject* s, WORD& k, TShiftState sh) { (this->*m)(s, k, sh); });
    };
    PublishMethod("FormCreate", notify(&TForm1::FormCreate));
    PublishMethod("FormResize", notify(&TForm1::FormResize));
    PublishMethod("FormPaint", notify(&TForm1::FormPaint));
    PublishMethod("StartBtnClick", notify(&TForm1::StartBtnClick));
    PublishMethod("ResetBtnClick", notify(&TForm1::ResetBtnClick));
    PublishMethod("BugSizeGrpClick", notify(&TForm1::BugSizeGrpClick));
    PublishMethod("StaticText1Click", notify(&TForm1::StaticText1Click));
    PublishMethod("FormKeyDown", key(&TForm1::FormKeyDown));
    PublishMethod("FormKeyUp", key(&TForm1::FormKeyUp));
    PublishMethod("FormCloseQuery", TCloseQueryEvent([this](TObject* s, bool& c) { FormCloseQuery(s, c); }));
    OnContextPopup = [this](TObject* s, TPoint p, bool& h) { FormContextPopup(s, p, h); };
    SetIconSource(WindowIcon);
    InstallFormAccessibility();
    LoadFromResource("TForm1");
    Handle()->setMinimumSize(MinClientWidth, MinClientHeight);
    InstallShortcuts(Handle(), {[this] { StaticText1Click(StaticText1); }, [this] { Close(); },
                                [this] {
                                    if (Records && !guards.Starting())
                                        ShowBestLaps(Handle(), *Records, BestLapsExtras());
                                },
                                [this](QPoint At) {
                                    bool handled = false;
                                    FormContextPopup(this, {At.x(), At.y()}, handled);
                                }});
    new TLapDrop(Handle(), [this](const QString& Path) { OpenFriendLap(Path); });
}

TForm1::~TForm1() = default;

void TForm1::OpenFriendLap(const QString& Path)
{
    if (guards.Starting())
        waitingLapPath = Path;     // the last one opened is raced
    else
        UseFriendLap(Path);
}

void TForm1::OpenFriendLapWhenShown(const QString& Path, int Tries)
{
    constexpr int ShownPollMs = 50;     // a window appears within a few of these; after the tries, at once anyway
    const QWindow* window = Handle()->windowHandle();
    if ((window && window->isExposed()) || Tries <= 0)
        OpenFriendLap(Path);
    else
        QTimer::singleShot(ShownPollMs, Handle(), [this, Path, Tries] { OpenFriendLapWhenShown(Path, Tries - 1); });
}

void TForm1::UseFriendLap(const QString& Path)
{
    QString message;
    std::optional<TLapFile> lap = TLapFiles::Read(Path, message);
    if (!lap) {
        LapDialogs().Warn(Handle(), RaceFriendTitle(), message);
        return;
    }
    friendLap = std::make_unique<TLapFile>(std::move(*lap));
    if (BugSizeGrp->ItemIndex() != friendLap->Lap.BugSize) {
        BugSizeGrp->SetItemIndex(friendLap->Lap.BugSize);
        BugSizeGrpClick(BugSizeGrp);
    }
}

void TForm1::RaceFriendLapChosen()
{
    const QString path = LapDialogs().OpenPath(Handle());
    if (!path.isEmpty())
        OpenFriendLap(path);
}

void TForm1::ExportBestLap(int BugSize)
{
    if (Records)
        ::ExportBestLap(Handle(), *Records, Ghosts, Settings, BugSize);
}

TBestLapsExtras TForm1::BestLapsExtras()
{
    TBestLapsExtras extras;
    extras.Friend = friendLap.get();
    extras.Export = [this](QWidget* Dialog, int BugSize) {
        if (Records)
            ::ExportBestLap(Dialog, *Records, Ghosts, Settings, BugSize);
    };
    return extras;
}

// The lines above the clock at a finish: a new best, and how the lap compares with the friend's lap raced.
QStringList TForm1::FinishNotice(const std::optional<TLap>& Lap) const
{
    QStringList lines;
    if (Lap && Records && IsNewBest(Records->Laps(), *Lap))
        lines << TBestNotice::Text();
    if (Lap && friendLap && ghostRace->FriendRaced())
        lines << FriendComparison(*Lap, *friendLap);
    return lines;
}

const TGhost& TForm1::FriendGhostView() const
{
    return *ghostRace->FriendGhost();
}

void TForm1::UseGamepads(TGamepads& Pads)
{
    TPadWindow window;
    window.Form = this;
    window.Pause = racePause.get();
    window.Speed = VBar;
    window.Turn = AngleBar;
    window.Starting = [this] { return guards.Starting(); };
    window.KeyDown = [this](WORD Key) { FormKeyDown(this, Key, 0); };
    window.KeyUp = [this](WORD Key) { FormKeyUp(this, Key, 0); };
    window.Start = [this] { StartBtnClick(StartBtn); };
    window.Reset = [this] { ResetBtnClick(ResetBtn); };
    window.Menu = [this] { OpenMenu(); };
    window.Focus = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == Handle()->window() ? focus : Handle();
    };
    window.Vibration = [this] { return !Settings || Settings->Vibration(); };
    gamepad = std::make_unique<TGamepadControl>(std::move(window), Pads);
    AfterFirstPaint([this] { gamepad->Start(); });
}

void TForm1::OpenMenu()
{
    bool handled = false;
    FormContextPopup(this, {ClientWidth() / 2, ClientHeight() / 2}, handled);
}

const TGhost& TForm1::GhostView() const
{
    return *ghostRace->Ghost();
}

bool TForm1::GhostWanted() const
{
    return Settings ? Settings->Ghost() : RaceTheGhost;
}

void TForm1::FormCreate(TObject* Sender)
{
    SetDoubleBuffered(true);
    BodyDesign = {Body->Left(), Body->Top(), Body->Width(), Body->Height()};
    HeadDesign = {Head->Left(), Head->Top(), Head->Width(), Head->Height()};
    BodyDesignPlace = {BodyDesign.Left, BodyDesign.Top};
    HeadDesignPlace = {HeadDesign.Left, HeadDesign.Top};
    BugSizeGrpClick(Sender);
    GrowLeftwards(Label11, Label11->Left(), "Speed", Memo1->Left());
    PlaceStartLabel(StartLbl->Left());
    CourseShapes = {nullptr, Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9, Shape10};
    CourseShapes[BodyEntry] = Body;
    CourseShapes[HeadEntry] = Head;
    for (int i = 1; i <= PostCount; ++i)
        PostDesign[i] = {CourseShapes[i]->Left(), CourseShapes[i]->Top(), CourseShapes[i]->Width(), CourseShapes[i]->Height()};
    for (int i = 1; i <= HeadEntry; ++i)
        ShapeCenters[i] = CenterOf(CourseShapes[i]);
    RecordBaseSize();
    Flashing = false;
    RaceClock = TCountDown::CreateOnPanel(Panel1);
    delete Panel1;
    Panel1 = nullptr;
    RaceClock->setRunmode(Countup);
    RaceClock->setAnalogClock(false);
    RaceClock->SetTimeHMS(0, 0, 0);
    RaceClock->setNosound(true);
    StaticText1->SetCaption(GameText("TForm1", CreditText));
    // What a screen reader says: the sliders by their captions, the clock as time, the message as the race's status
    // with the time and the distance it ended with, announced wherever the focus is.
    SetAccessibleName(VBar, Label11->Caption());
    SetAccessibleName(AngleBar, Label1->Caption());
    SetAccessibleName(RaceClock, QCoreApplication::translate("TForm1", "Time"));
    SetAccessibleName(Memo1, QCoreApplication::translate("TForm1", "Instructions"));
    SetAccessibleRole(MsgLbl, QAccessible::StatusBar);
    SetAccessibleDescription(MsgLbl, [this] {
        if (MsgLbl->Caption().isEmpty())
            return String();
        const String result = RaceClock->Caption() + ", " + DistanceLbl->Caption().trimmed();
        return bestNotice->Showing() ? result + ", " + bestNotice->Lines().join(", ") : result;
    });
}

void TForm1::BugSizeGrpClick(TObject*)
{
    const long double f = BugSizeFactor(BugSizeGrp->ItemIndex());
    Body->SetWidth(Trunc(f * BodyDesign.Right));
    Body->SetHeight(Trunc(f * BodyDesign.Bottom));
    Body->SetLeft(Trunc((1 - f) * Body->Width() / 2 + BodyDesign.Left));
    Body->SetTop(BodyDesign.Top);
    Head->SetWidth(Trunc(f * HeadDesign.Right));
    Head->SetHeight(Trunc(f * HeadDesign.Bottom));
    Head->SetLeft(Trunc((1 - f) * Head->Width() / 2 + HeadDesign.Left));
    Head->SetTop(Trunc((1 - f) * Head->Height() / 2 + HeadDesign.Top));
    HeadHome = {Head->Left(), Head->Top()};
    BodyHome = {Body->Left(), Body->Top()};
}

// A Start caption wider than the English one grows to the left, its right edge clear of the largest bug at home and
// its left of the instructions box; where even that is too narrow, the language's shortest form is drawn.
void TForm1::PlaceStartLabel(int DescribedLeft)
{
    auto caption = [this](const String& Text) {
        if (StartLbl->Caption() != Text)
            StartLbl->SetCaption(Text);
    };
    caption(GameText("TForm1", "Start", "StartLbl"));
    const int english = DescribedWidth(StartLbl, "Start");
    if (StartLbl->Width() <= english) {
        StartLbl->SetLeft(DescribedLeft);
        return;
    }
    const int right = std::min(DescribedLeft + english, BodyDesign.Left - LabelClearance);    // Expert's body is the design's
    const int leftmost = Memo1->Left() + Memo1->Width() + LabelClearance;
    if (right - StartLbl->Width() < leftmost) {
        caption(GameText("TForm1", "Start", "StartLbl, where there is no room"));
        if (StartLbl->Width() <= english) {
            StartLbl->SetLeft(DescribedLeft);
            return;
        }
    }
    StartLbl->SetLeft(std::max(leftmost, right - StartLbl->Width()));
}

void TForm1::StaticText1Click(TObject*)
{
    ShellExecuteA(Handle(), "open", CreditUrl().toUtf8().constData(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::StartBtnClick(TObject* Sender)
{
    if (guards.Starting()) {
        guards.StartDuringRace();     // the running race (or its set-up) returns first, then the fresh one runs
        ResetBtnClick(Sender);
        return;
    }
    {
        TRaceGuards::TStart start(guards);
        do {
            ResetBtnClick(Sender);
            if (!guards.StartWaiting() && guards.MayStart())
                RunRace();
        } while (start.TakeWaitingStart());
    }
    if (!waitingLapPath.isEmpty() && guards.MayStart())     // a lap opened during the race, now it has ended
        UseFriendLap(std::exchange(waitingLapPath, QString()));
}

void TForm1::ResetBtnClick(TObject*)
{
    guards.Reset();
    SetTag(1);
    racePause->End();
    bestNotice->Hide();
    Application->ProcessMessages();
    Head->SetLeft(HeadHome.X);
    Head->SetTop(HeadHome.Y);
    Body->SetLeft(BodyHome.X);
    Body->SetTop(BodyHome.Y);
    TurnStep = 0;
    SpeedStep = 0;
    Heading = HalfPi;
    VBar->SetPosition(0);
    AngleBar->SetPosition(0);
    RaceClock->Stop();
    RaceClock->SetTimeHMS(0, 0, 0);
    ghostRace->Hide();
    DistanceLbl->SetCaption(GameText("TForm1", "0 pixels traveled"));
    MsgLbl->SetCaption("");
    Application->ProcessMessages();
}

void TForm1::RunRace()
{
    const TRaceGuards::TRace thisRace(guards);
    ghostRace->Prepare(Ghosts, Records ? &Records->Laps() : nullptr, BugSizeGrp->ItemIndex(), GhostWanted());
    ghostRace->PrepareFriend(friendLap && friendLap->Lap.BugSize == BugSizeGrp->ItemIndex() ? &friendLap->Path : nullptr);
    FlashCourse();
    RaceClock->SetTimeHMS(0, 0, 0);
    if (!thisRace.MayGoOn())
        return;     // restarted or closed while the flash's queued messages were served
    TRaceState race = RaceAtStart();
    TDateTime LastTime = Now();
    SetTag(0);
    RaceClock->Start();
    Announce(MsgLbl, GameText("TForm1", "Race started"));
    racePause->Begin(RaceClock, MsgLbl);
    const auto pauseEnds = qScopeGuard([this] { racePause->End(); });
    if (gamepad)
        gamepad->RaceBegins();
    ghostRace->Begin(Body->Width(), Head->Width());
    std::optional<TLap> lap;
    while (Tag() == 0 && thisRace.MayGoOn()) {
        SleepServingMessages(PassPauseMs);
        if (gamepad)
            gamepad->Pass();
        if (racePause->Holds(LastTime)) {
            Application->ProcessMessages();
            continue;
        }
        VBar->SetPosition(VBar->Position() + SpeedStep);
        AngleBar->SetPosition(AngleBar->Position() + TurnStep);
        if (Tag() != 0)
            break;
        const TDateTime t = Now();
        const long double dt = SecondsBetween(LastTime, t);
        LastTime = t;
        const TPassResult pass = RunPass(race, dt);
        if (pass.Finished)
            lap = FinishRace(pass, race.Distance);
        if (!pass.LeftPlayArea)
            PlaceBug(race);
        if (Tag() == 0 || lap)
            ghostRace->Pass(dt, race.Bug, pass.Finished);
        Application->ProcessMessages();
    }
    if (lap && Records)     // after the last pass: the files are written outside the race
        KeepLap(*lap);
}

void TForm1::KeepLap(const TLap& Lap)
{
    const TGhostPath path = ghostRace->RecordedPath();
    const TKept kept = KeepFinishedLap(*Records, Ghosts, Lap, path);
    if (kept == TKept::BestWithPath && GhostWanted() && Lap.BugSize == BugSizeGrp->ItemIndex())
        ghostRace->ReplayFromNow(Lap, path);
    else if (kept != TKept::Lap)
        ghostRace->ForgetReplay();
}

// Pass steps 4 to 12 on the model: the move, the captions, the beeps and the bounces' sliders.
TPassResult TForm1::RunPass(TRaceState& Race, long double Seconds)
{
    const int speed = VBar->Position(), turn = AngleBar->Position();
    Race.Heading = Heading;
    const TPassResult pass = RacePass(Race, speed, turn, CourseNow(), Seconds);
    Heading = Race.Heading;
    VLabel->SetCaption(GameText("TForm1", "Speed=%1").arg(IntToStr(speed)));
    ALabel->SetCaption(GameText("TForm1", "Turn angle=%1, Direction=%2")
                           .arg(IntToStr(turn), Format("%5.0f", {DisplayDirection(Heading)})));
    for (int b = 0; b < pass.Bounces(); ++b)
        MessageBeep(0);
    if (pass.Bounces() != 0) {
        VBar->SetPosition(pass.Speed);
        AngleBar->SetPosition(0);
        TurnStep = 0;
        SpeedStep = 0;
        if (gamepad)
            gamepad->Contact();
    }
    return pass;
}

// The End line: the clock stops, the result is shown, and the lap is returned unless a Reset came in meanwhile.
std::optional<TLap> TForm1::FinishRace(const TPassResult& Pass, long double Distance)
{
    const unsigned resetsAtFinish = guards.Resets();
    SetTag(1);
    racePause->End();
    RaceClock->Stop();
    if (const std::optional<double> penalised = PenalisedTime(RaceClock->currenttime(), Pass.AllGatesPassed)) {
        RaceClock->setStarttime(*penalised);
        MsgLbl->SetCaption(GameText("TForm1", "Missed a gate, 10 minute penalty"));
    } else {
        MsgLbl->SetCaption(GameText("TForm1", "Finished!"));
    }
    if (guards.Resets() != resetsAtFinish)     // the penalty's clock update serves messages: a Reset there ended it
        return std::nullopt;
    const TLap lap = FinishedLap(LapMoment(Now()).toStdString(), BugSizeGrp->ItemIndex(), RaceClock->currenttime(),
                                 Distance, !Pass.AllGatesPassed);
    const QStringList notice = FinishNotice(lap);
    if (!notice.isEmpty())
        bestNotice->Show(RaceClock, *MsgLbl->Font(), notice);
    Announce(MsgLbl);     // said with the time and the distance this pass ends with
    return lap;
}

void TForm1::PlaceBug(const TRaceState& Race)
{
    const TBugState& bug = Race.Bug;
    Body->SetLeft(Round(bug.BodyX - bug.BodyRadius));
    Body->SetTop(Round(bug.BodyY - bug.BodyRadius));
    Head->SetLeft(Round(bug.HeadX - bug.HeadRadius));
    Head->SetTop(Round(bug.HeadY - bug.HeadRadius));
    const String distance = Format("%6.0f", {Race.Distance});
    DistanceLbl->SetCaption(GameText("TForm1", "%1 pixels traveled", nullptr, distance.trimmed().toInt()).arg(distance));
}

void TForm1::FormContextPopup(TObject*, TPoint MousePos, bool& Handled)
{
    const QPoint at = Handle()->mapToGlobal(QPoint(MousePos.X, MousePos.Y));
    if (racePause->Pausable()) {
        Handled = true;
        racePause->Pause();     // before the menu's own loop: no pass runs while it is open
        PopupRaceMenu(Handle(), at, *racePause, Settings, gamepad && gamepad->CanRumble());
    } else if (!guards.Starting() && (Records || Settings)) {    // never during the start flash
        Handled = true;
        TLapItems laps;
        if (Records)
            laps.ExportBestLap = [this] { ExportBestLap(BugSizeGrp->ItemIndex()); };
        laps.RaceFriendLap = [this] { RaceFriendLapChosen(); };
        laps.BestLaps = BestLapsExtras();
        PopupGameMenu(Handle(), at, Records, Ghosts, Settings, gamepad && gamepad->CanRumble(), laps);
        if (Records && Records->Laps().empty())
            ghostRace->Hide();     // the best laps forgotten: the last race's ghost has no lap left
    }
}

TRaceState TForm1::RaceAtStart() const
{
    TRaceState race;
    race.Heading = Heading;
    TBugState& bug = race.Bug;
    const TPoint body = CenterOf(Body), head = CenterOf(Head);
    bug.BodyX = body.X;
    bug.BodyY = body.Y;
    bug.HeadX = head.X;
    bug.HeadY = head.Y;
    bug.BugLength = std::sqrt((bug.BodyX - bug.HeadX) * (bug.BodyX - bug.HeadX) + (bug.BodyY - bug.HeadY) * (bug.BodyY - bug.HeadY));
    for (int g = 0; g < GateCount; ++g)
        race.Gates[g] = {GateOf(CourseShapes, g), false};
    bug.BodyRadius = Body->Width() / 2.0L;
    bug.HeadRadius = Head->Width() / 2.0L;
    return race;
}

TRaceCourse TForm1::CourseNow() const
{
    TRaceCourse course;
    for (int i = 1; i <= PostCount; ++i)
        course.Posts[i - 1] = {ShapeCenters[i], CourseShapes[i]->Width()};
    course.BodyWidth = Body->Width();
    course.HeadWidth = Head->Width();
    const TRect r = ClientRect();
    course.Left = r.Left;
    course.Top = r.Top;
    course.Right = r.Right;
    course.Bottom = r.Bottom - StaticText1->Height();
    return course;
}

// A window manager's frame is known only once the window is mapped, after the first layout: a frame that
// appeared or changed since is no change of size, so the base size takes it on.
void TForm1::AdoptFrame()
{
    const int frameWidth = Width() - ClientWidth(), frameHeight = Height() - ClientHeight();
    BaseWidth += frameWidth - baseFrameWidth;
    BaseHeight += frameHeight - baseFrameHeight;
    baseFrameWidth = frameWidth;
    baseFrameHeight = frameHeight;
}

// The one factor of the layout, against the size FormCreate recorded; never below the smallest client area's,
// which a display without a window manager does not enforce.
long double TForm1::LayoutScale() const
{
    const int width = std::max(Width(), MinClientWidth + Width() - ClientWidth());
    const int height = std::max(Height(), MinClientHeight + Height() - ClientHeight());
    return std::min((long double)width / BaseWidth, (long double)height / BaseHeight);
}

void TForm1::RecordBaseSize()
{
    BaseWidth = Width();
    BaseHeight = Height();
    baseFrameWidth = BaseWidth - ClientWidth();
    baseFrameHeight = BaseHeight - ClientHeight();
}

void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    if (racePause->KeyDown(Key, Shift))
        return;
    switch (Key) {
    case vk::Up: TurnStep = 0; SpeedStep = 1; Key = 0; break;
    case vk::Down: TurnStep = 0; SpeedStep = -1; Key = 0; break;
    case vk::Left: TurnStep = -1; SpeedStep = 0; Key = 0; break;
    case vk::Right: TurnStep = 1; SpeedStep = 0; Key = 0; break;
    case vk::Z:
    case vk::Clear: TurnStep = 0; AngleBar->SetPosition(0); Key = 0; break;
    default: break;
    }
}

void TForm1::FormKeyUp(TObject*, WORD& Key, TShiftState)
{
    SpeedStep = 0;
    TurnStep = 0;
    Key = 0;
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    SetTag(1);
    guards.Close();
    CanClose = true;
}

void TForm1::FormPaint(TObject*)
{
    TCanvas& canvas = *Canvas();
    canvas.Pen.Width = LinePenWidth;
    canvas.Pen.Color = EraseMode ? Color() : clBlack;
    if (Flashing) {
        canvas.Brush.Style = bsClear;
        canvas.Ellipse(TrackRect.Left, TrackRect.Top, TrackRect.Right, TrackRect.Bottom);
    }
    const TSegment endLine = GateOf(CourseShapes, EndGate);
    canvas.MoveTo(endLine.P1.X, endLine.P1.Y);
    canvas.LineTo(endLine.P2.X, endLine.P2.Y);
    ghostRace->Paint(canvas);     // under the posts and the bug, which the form paints after this
    bestNotice->Paint(canvas);
}

void TForm1::FlashCourse()
{
    Flashing = true;
    for (int i = 0; i < FlashBlinks; ++i) {
        EraseMode = false;
        Repaint();
        Sleep(FlashPauseMs);
        EraseMode = true;
        Repaint();
        Sleep(FlashPauseMs);
    }
    Flashing = false;
    EraseMode = false;
    Repaint();
    Invalidate();
}

void TForm1::FormResize(TObject* Sender)
{
    EraseMode = true;
    Repaint();
    EraseMode = false;
    ResetBtnClick(Sender);
    // Mended: each layout starts from the design, not from the last one, whose compounding never brought the course
    // back to a size it had shown before.
    AdoptFrame();
    const long double a = LayoutScale();
    ghostRace->SetScale(a);
    BodyDesign.Top = ScaledPosition(BodyDesignPlace.Y, a);
    BodyDesign.Left = ScaledPosition(BodyDesignPlace.X, a);
    HeadDesign.Top = ScaledPosition(HeadDesignPlace.Y, a);
    HeadDesign.Left = ScaledPosition(HeadDesignPlace.X, a);
    for (int i = 1; i <= PostCount; ++i) {
        TShape* post = CourseShapes[i];
        const TRect& design = PostDesign[i];
        post->SetWidth(ScaledSide(design.Right, a));
        post->SetHeight(ScaledSide(design.Bottom, a));
        post->SetTop(ScaledPosition(design.Top, a));
        post->SetLeft(ScaledPosition(design.Left, a));
        ShapeCenters[i] = CenterOf(post);
    }
    StartLbl->SetTop(Shape1->Top() + Shape1->Height() + 5);
    PlaceStartLabel(Shape1->Left());
    EndLbl->SetTop(Shape9->Top() + Shape9->Height() + 5);
    EndLbl->SetLeft(Shape9->Left());
    BugSizeGrpClick(Sender);
    RaceClock->SetLeft(Shape3->Left() + Shape3->Width() / 2 - RaceClock->Width() / 2);
    RaceClock->SetTop(Shape1->Top());
    DistanceLbl->SetLeft(RaceClock->Left());
    DistanceLbl->SetTop(RaceClock->Top() + RaceClock->Height() + 10);
    TrackRect = OvalThroughGates();
    Repaint();
    HeadHome = {Head->Left(), Head->Top()};
    BodyHome = {Body->Left(), Body->Top()};
    ResetBtnClick(Sender);
}
