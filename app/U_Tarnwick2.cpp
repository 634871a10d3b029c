/*
 * Drives a bug over a course of posts against the clock. A start resets the board, flashes the
 * course and then runs a loop that reads the time, moves the bug, tests posts, edges and gates,
 * and serves messages at the end of a pass. Key handlers touch mainly the steps that the loop adds
 * to the speed and angle bars, so input takes effect on the next pass. The tag, the race serial
 * and the closing flag tell the loop to end. Design positions are recorded before any scaling, and
 * a resize rescales them and resets the board.
 */
#include "U_Tarnwick2.h"
#include "RaceModel.h"
#include <cmath>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QUrl>
#include "application.h"
#include "os.h"
#include "sysutils.h"

const char* const CreditText = "Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.";

String CreditUrl()
{
    // The home page is installed as share/tarnwick/index.html beside bin/; the build tree mirrors that share/.
    const QString page = QCoreApplication::applicationDirPath() + "/../" + HomePage;
    // cleanPath folds the step upwards as text, so /usr/bin/../share becomes /usr/share. The
    // encoded URL is plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::fromLocalFile(QDir::cleanPath(page)).toEncoded());
}

QIcon WindowIcon()
{
    QIcon icon;
    // Each PNG below the resource folder adds one size to the icon, and Qt picks the nearest when
    // it draws; with none found the icon is null.
    QDirIterator sizes(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

TForm1* Form1 = nullptr;

namespace {
constexpr long double HalfPi = ExtendedPi / 2;
constexpr long double PenaltyDays = 10.0L / 1440;    // ten minutes, added in extended precision
constexpr DWORD PassPauseMs = 10;
constexpr DWORD FlashPauseMs = 250;

// 2.5 becomes 2 and 3.5 becomes 4 in the default rounding mode.
int Round(long double x) { return int(std::llrintl(x)); }       // halves to the even neighbour
int Trunc(long double x) { return int(std::truncl(x)); }

TPoint CenterOf(const TControl* c) { return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2}; }

// From the middle of the first post's right edge to the middle of the second post's left edge:
// the line a race must cross, and the End line that is drawn.
TSegment GateBetween(const TControl* A, const TControl* B)
{
    return {{A->Left() + A->Width(), A->Top() + A->Height() / 2}, {B->Left(), B->Top() + B->Height() / 2}};
}

// Moves a position by half the change of scale, while sizes take the full factor: at a = 1.5 a
// post at 100 with width 40 goes to 125 with width 60.
int ScaledPosition(int p, long double a) { return p + Round((a - 1) * p / 2); }
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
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
    // Binds a member function to this form; the handler keeps the bare pointer, so it must not be
    // called after the form is gone.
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
    Handle()->setWindowIcon(WindowIcon());
    // Loaded after the controls and handlers are registered, so that the names in the resource can
    // be matched to them.
    LoadFromResource("TForm1");
}

void TForm1::FormCreate(TObject* Sender)
{
    SetDoubleBuffered(true);
    // Right and Bottom hold the width and height here, not edges. Both rectangles must be taken
    // before BugSizeGrpClick below, which computes the bug from them.
    BodyDesign = {Body->Left(), Body->Top(), Body->Width(), Body->Height()};
    HeadDesign = {Head->Left(), Head->Top(), Head->Width(), Head->Height()};
    BugSizeGrpClick(Sender);
    // Slot 0 is empty so that an index equals the shape's number. Posts 2g+1 and 2g+2 form gate g,
    // a pairing RunRace relies on; 9 and 10 carry the End line.
    CourseShapes = {nullptr, Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9, Shape10, Body, Head};
    for (int i = 1; i <= 12; ++i)
        ShapeCenters[i] = CenterOf(CourseShapes[i]);
    RecordBaseSize();
    Flashing = false;
    RaceClock = TCountDown::CreateOnPanel(Panel1);
    delete Panel1;
    // The panel is gone once the clock has been created from it, so the pointer is cleared rather
    // than left dangling.
    Panel1 = nullptr;
    RaceClock->setRunmode(Countup);
    RaceClock->setAnalogClock(false);
    RaceClock->SetTimeHMS(0, 0, 0);
    RaceClock->setNosound(true);
    StaticText1->SetCaption(CreditText);
}

// Sizes the bug from its design rectangles, not from its present size, so repeated clicks do not
// add up. The first choice gives 0.8 of the design size and the third 1.0. The resulting places
// become the homes to which ResetBtnClick returns the bug.
void TForm1::BugSizeGrpClick(TObject*)
{
    const long double f = (BugSizeGrp->ItemIndex() + 8) / 10.0L;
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

void TForm1::StaticText1Click(TObject*)
{
    ShellExecuteA(Handle(), "open", CreditUrl().toUtf8().constData(), nullptr, nullptr, SW_SHOWNORMAL);
}

// A race serves messages, so a second click can arrive while this method is still on the stack.
// The inner call leaves a request and returns; the outer loop then starts the new race, so races
// do not nest.
void TForm1::StartBtnClick(TObject* Sender)
{
    if (starting) {
        // A Start served inside the running race (or its set-up): that race returns first, then this one runs.
        ++raceSerial;
        startPending = true;
        ResetBtnClick(Sender);
        return;
    }
    starting = true;
    // Clears the flag on every way out, an exception included; left set, it would turn all later
    // clicks into requests that nobody serves.
    struct StartingGuard {
        bool& flag;
        ~StartingGuard() { flag = false; }
    } startingGuard{starting};
    do {
        startPending = false;
        ResetBtnClick(Sender);
        // The reset serves messages too, so a click or a close may have come in during it; a new
        // click goes round again for a fresh reset.
        if (!startPending && !Application->Terminated() && !closing)
            RunRace();
    } while (startPending && !Application->Terminated() && !closing);
}

void TForm1::ResetBtnClick(TObject*)
{
    // Stops a running race first. When the reset is served inside that race, the loop sees the tag
    // after this returns and does not draw over the home positions.
    SetTag(1);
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
    DistanceLbl->SetCaption("0 pixels traveled");
    MsgLbl->SetCaption("");
    Application->ProcessMessages();
}

// Zero counts as positive, so a bounce at standstill still gets a direction.
int TForm1::Sign(long double x) const
{
    return x >= 0 ? 1 : -1;
}

// A race compares its own serial with the current one, so it can tell that a newer start has
// replaced it even if the tag has been cleared again.
bool TForm1::RaceMayRun(unsigned Serial) const
{
    return Serial == raceSerial && !closing && !Application->Terminated();
}

void TForm1::RunRace()
{
    const unsigned serial = ++raceSerial;
    ++raceDepth;
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } depthGuard{raceDepth};

    FlashCourse();
    RaceClock->SetTimeHMS(0, 0, 0);
    if (!RaceMayRun(serial))
        return;     // restarted or closed while the flash's queued messages were served
    long double Distance = 0;
    TBugState Bug;
    const TPoint body = CenterOf(Body), head = CenterOf(Head);
    Bug.BodyX = body.X;
    Bug.BodyY = body.Y;
    Bug.HeadX = head.X;
    Bug.HeadY = head.Y;
    Bug.BugLength = std::sqrt((Bug.BodyX - Bug.HeadX) * (Bug.BodyX - Bug.HeadX) + (Bug.BodyY - Bug.HeadY) * (Bug.BodyY - Bug.HeadY));
    std::array<TGate, 5> Gates;
    // Gate 0 lies between posts 1 and 2, gate 4 between posts 9 and 10.
    for (int g = 0; g <= 4; ++g) {
        Gates[g].Segment = GateBetween(CourseShapes[2 * g + 1], CourseShapes[2 * g + 2]);
        Gates[g].Crossed = false;
    }
    Bug.BodyRadius = Body->Width() / 2.0L;
    Bug.HeadRadius = Head->Width() / 2.0L;
    // Taken after the flash, whose pauses would otherwise count as driving time in the first step.
    TDateTime LastTime = Now();
    SetTag(0);
    RaceClock->Start();

    // Takes back the last move and sends the bug the other way at speed 2: a speed of 5 becomes
    // -2, and -3 becomes 2. The key steps are cleared so that a held key does not at once work
    // against the bounce.
    auto BounceBack = [&] {
        VBar->SetPosition(-2 * Sign(VBar->Position()));
        AngleBar->SetPosition(0);
        UndoMove(Bug);
        TurnStep = 0;
        SpeedStep = 0;
    };

    std::array<TPost, 10> posts;
    while (Tag() == 0 && RaceMayRun(serial)) {
        Sleep(PassPauseMs);
        VBar->SetPosition(VBar->Position() + SpeedStep);
        AngleBar->SetPosition(AngleBar->Position() + TurnStep);
        if (Tag() != 0)
            break;
        const TDateTime t = Now();
        // Times are in days, so the factor gives seconds. Measuring the real interval keeps the
        // bug's pace independent of how long a pass takes.
        const long double dt = ((long double)t - (long double)LastTime) * 86400;
        LastTime = t;
        MoveBug(Bug, Heading, VBar->Position(), AngleBar->Position(), Body->Width(), dt);
        // Reverse driving adds to the distance as well, and a step that a bounce takes back below
        // stays counted.
        Distance = Distance + std::fabs(Bug.Step);
        VLabel->SetCaption("Speed=" + IntToStr(VBar->Position()));
        ALabel->SetCaption("Turn angle=" + IntToStr(AngleBar->Position()) + ", Direction="
                           + Format("%5.0f", {DisplayDirection(Heading)}));

        for (int i = 1; i <= 10; ++i)
            posts[i - 1] = {ShapeCenters[i], CourseShapes[i]->Width()};
        if (TouchedPost(Bug, Body->Width(), Head->Width(), posts.data(), int(posts.size())) != 0) {
            MessageBeep(0);
            BounceBack();
        }

        const TRect R = ClientRect();
        // The strip at the bottom that holds the credit line is not part of the play area.
        if (!InsidePlayArea(Bug, R.Left, R.Top, R.Right, R.Bottom - StaticText1->Height())) {
            MessageBeep(0);
            BounceBack();
        } else {
            // A gate counts when the line between head and body cuts it. The flag stays set for
            // the race, and gates 0 to 3 may be crossed in any order.
            const TSegment axis = BugAxis(Bug);
            for (int g = 0; g <= 4; ++g) {
                if (!SegmentsIntersect(Gates[g].Segment, axis))
                    continue;
                Gates[g].Crossed = true;
                // The End line is tested last, so another gate cut in the same pass still counts.
                // The tag ends the loop, but the rest of this pass draws the final position.
                if (g == 4) {
                    SetTag(1);
                    RaceClock->Stop();
                    if (Gates[0].Crossed && Gates[1].Crossed && Gates[2].Crossed && Gates[3].Crossed) {
                        MsgLbl->SetCaption("Finished!");
                    } else {
                        // The penalty goes on top of the stopped time: 0:03:20 becomes 0:13:20.
                        RaceClock->setStarttime(TDateTime(RaceClock->currenttime() + PenaltyDays));
                        MsgLbl->SetCaption("Missed a gate, 10 minute penalty");
                    }
                }
            }
            // The exact centre stays in Bug and is rounded just for drawing, so steps smaller than
            // a pixel add up instead of being lost.
            Body->SetLeft(Round(Bug.BodyX - Bug.BodyRadius));
            Body->SetTop(Round(Bug.BodyY - Bug.BodyRadius));
            Head->SetLeft(Round(Bug.HeadX - Bug.HeadRadius));
            Head->SetTop(Round(Bug.HeadY - Bug.HeadRadius));
            DistanceLbl->SetCaption(Format("%6.0f pixels traveled", {Distance}));
        }
        // Keys, Reset, Start, a resize and a close are served here; the loop condition then
        // decides whether the race goes on.
        Application->ProcessMessages();
    }
}

// The frame is the difference between outer and client size. FormResize adds it to the new client
// size to compare like with like.
void TForm1::RecordBaseSize()
{
    BaseWidth = Width();
    BaseHeight = Height();
    baseFrameWidth = BaseWidth - ClientWidth();
    baseFrameHeight = BaseHeight - ClientHeight();
}

// A key sets a step that the race adds once a pass until a key is released. Speed and turn exclude
// each other: the later key clears the other's step. Key = 0 marks the key as used.
void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState)
{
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

// Clears the steps, not the bars, so the bug keeps its speed and turn angle after the release.
void TForm1::FormKeyUp(TObject*, WORD& Key, TShiftState)
{
    SpeedStep = 0;
    TurnStep = 0;
    Key = 0;
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    SetTag(1);
    // Unlike the tag, which a new race clears, this flag stays set and also stops StartBtnClick
    // from starting another race.
    closing = true;
    CanClose = true;
}

void TForm1::FormPaint(TObject*)
{
    TCanvas& canvas = *Canvas();
    canvas.Pen.Width = 3;
    // Drawing the same lines in the form's own colour wipes them out.
    canvas.Pen.Color = EraseMode ? Color() : clBlack;
    if (Flashing) {
        canvas.Brush.Style = bsClear;
        canvas.Ellipse(TrackRect.Left, TrackRect.Top, TrackRect.Right, TrackRect.Bottom);
    }
    const TSegment endLine = GateBetween(CourseShapes[9], CourseShapes[10]);
    canvas.MoveTo(endLine.P1.X, endLine.P1.Y);
    canvas.LineTo(endLine.P2.X, endLine.P2.Y);
}

// Shows and wipes the ellipse three times, 250 ms each, about 1.5 seconds in all. The last repaint
// brings back the End line in black without the ellipse.
void TForm1::FlashCourse()
{
    Flashing = true;
    for (int i = 0; i < 3; ++i) {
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
    // Wipes the End line while the posts still stand at their old places, then the reset stops any
    // race before they move.
    EraseMode = true;
    Repaint();
    EraseMode = false;
    ResetBtnClick(Sender);
    // The frame is known only once the window is shown: its appearance alone is no change of size.
    const long double a = std::min((long double)(ClientWidth() + baseFrameWidth) / BaseWidth,
                                   (long double)(ClientHeight() + baseFrameHeight) / BaseHeight);
    // Only the bug's places are scaled; its size stays a matter of BugSizeGrpClick, called below
    // once these are updated.
    BodyDesign.Top = ScaledPosition(BodyDesign.Top, a);
    BodyDesign.Left = ScaledPosition(BodyDesign.Left, a);
    HeadDesign.Top = ScaledPosition(HeadDesign.Top, a);
    HeadDesign.Left = ScaledPosition(HeadDesign.Left, a);
    for (int i = 1; i <= 10; ++i) {
        TShape* post = CourseShapes[i];
        post->SetWidth(Round(post->Width() * a));
        post->SetHeight(Round(post->Height() * a));
        post->SetTop(ScaledPosition(post->Top(), a));
        post->SetLeft(ScaledPosition(post->Left(), a));
        ShapeCenters[i] = CenterOf(post);
    }
    StartLbl->SetTop(Shape1->Top() + Shape1->Height() + 5);
    StartLbl->SetLeft(Shape1->Left());
    EndLbl->SetTop(Shape9->Top() + Shape9->Height() + 5);
    EndLbl->SetLeft(Shape9->Left());
    BugSizeGrpClick(Sender);
    RaceClock->SetLeft(Shape3->Left() + Shape3->Width() / 2 - RaceClock->Width() / 2);
    RaceClock->SetTop(Shape1->Top());
    DistanceLbl->SetLeft(RaceClock->Left());
    DistanceLbl->SetTop(RaceClock->Top() + RaceClock->Height() + 10);
    // Each side of the ellipse runs through the middle of a pair of posts. With Shape1 at 20, 20
    // wide, and Shape2 at 100, Left is 20 + (100 + 20 - 20) / 2 = 70, halfway between 20 and 120.
    TrackRect.Left = Shape1->Left() + (Shape2->Left() + Shape1->Width() - Shape1->Left()) / 2;
    TrackRect.Top = Shape3->Top() + (Shape4->Top() + Shape3->Height() - Shape3->Top()) / 2;
    TrackRect.Right = Shape5->Left() + (Shape6->Left() + Shape5->Width() - Shape5->Left()) / 2;
    TrackRect.Bottom = Shape7->Top() + (Shape8->Top() + Shape7->Height() - Shape7->Top()) / 2;
    // The next resize is measured against this size, since the posts and design places have now
    // been scaled to it.
    RecordBaseSize();
    Repaint();
    HeadHome = {Head->Left(), Head->Top()};
    BodyHome = {Body->Left(), Body->Top()};
    ResetBtnClick(Sender);
}
