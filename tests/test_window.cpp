/*
 * Runs the game's main form in Qt Test and checks what a player can see and do: stored layout,
 * fonts, icon, painting, focus, keyboard, credit link, window placement and error boxes. Tables of
 * expected values at the top feed the layout and memo checks. A test that needs the form builds
 * its own Game, which installs fake services first and then creates the form, so no state passes
 * between tests. Input goes in through QTest events on the real Qt widgets, and results are read
 * from the form's controls and from what the fakes recorded. Tests that depend on exposure or
 * focus must call Show or Activate first and stop if that fails.
 */
#include <set>
#include <QDirIterator>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include "U_Tarnwick2.h"
#include "application.h"
#include "game_support.h"
#include "sysutils.h"

namespace {
// A TColor keeps red in its lowest byte, then green, then blue. 65408 is 0x00FF80, so red is 128,
// green 255 and blue 0.
constexpr TColor PostGreen = 65408;
// 14548991 is 0xDDFFFF, which splits into red 255, green 255 and blue 221. controls() checks the
// same colour again on the Qt side as QColor(255, 255, 221).
constexpr TColor MemoYellow = 14548991;

// Expected design values of one control. The name does double duty: it is the tag of the test row
// and the key for FindComponent, so it has to match the component's own name exactly. KindOf()
// must be able to return the kind.
struct Row {
    const char* name;
    const char* kind;
    int left, top, width, height;     // a label sizes itself: only its left and top are stored as given
    const char* text;
    const char* face;
    // Compared with Font()->PixelHeight(), so this is a height in pixels and not a point size.
    int pixels;
    TFontStyles style;
    // Compared just for controls that are a TWinControl, with Panel1 left out. The TShape and
    // TLabel rows carry -1.
    int tabOrder;
};

// The window's controls in creation order.
const Row Layout[] = {
    {"Head", "TShape", 516, 327, 35, 35, "", "MS Sans Serif", 14, 0, -1},
    {"Label11", "TLabel", 39, 20, 53, 20, "Speed", "MS Sans Serif", 17, fsBold, -1},
    {"Label1", "TLabel", 10, 63, 88, 20, "Turn Angle", "MS Sans Serif", 17, fsBold, -1},
    {"VLabel", "TLabel", 305, 30, 71, 16, "0 pixels/sec", "MS Sans Serif", 14, 0, -1},
    {"ALabel", "TLabel", 305, 59, 61, 16, "0 degrees", "MS Sans Serif", 14, 0, -1},
    {"Body", "TShape", 499, 346, 70, 70, "", "MS Sans Serif", 14, 0, -1},
    {"Shape4", "TShape", 761, 135, 19, 20, "", "MS Sans Serif", 14, 0, -1},
    {"Shape3", "TShape", 761, 20, 19, 19, "", "MS Sans Serif", 14, 0, -1},
    {"Shape8", "TShape", 790, 645, 20, 20, "", "MS Sans Serif", 14, 0, -1},
    {"Shape7", "TShape", 790, 529, 20, 20, "", "MS Sans Serif", 14, 0, -1},
    {"Shape9", "TShape", 465, 414, 20, 19, "", "MS Sans Serif", 14, 0, -1},
    {"Shape10", "TShape", 583, 414, 20, 19, "", "MS Sans Serif", 14, 0, -1},
    {"StartLbl", "TLabel", 455, 354, 33, 16, "Start", "MS Sans Serif", 15, fsBold, -1},
    {"EndLbl", "TLabel", 455, 433, 28, 16, "End", "MS Sans Serif", 15, fsBold, -1},
    {"Shape1", "TShape", 465, 335, 20, 19, "", "MS Sans Serif", 14, 0, -1},
    {"Shape2", "TShape", 583, 335, 20, 19, "", "MS Sans Serif", 14, 0, -1},
    {"Shape5", "TShape", 958, 335, 19, 19, "", "MS Sans Serif", 14, 0, -1},
    {"Shape6", "TShape", 1076, 335, 19, 19, "", "MS Sans Serif", 14, 0, -1},
    {"DistanceLbl", "TLabel", 662, 394, 92, 32, "0 Pixels", "MS Sans Serif", 27, 0, -1},
    {"MsgLbl", "TLabel", 24, 600, 39, 29, "Msg", "Comic Sans MS", 20, fsBold, -1},
    {"ResetBtn", "TButton", 156, 562, 119, 31, "Reset", "MS Sans Serif", 15, fsBold, 0},
    {"VBar", "TTrackBar", 108, 17, 185, 31, "", "MS Sans Serif", 14, 0, 1},
    {"AngleBar", "TTrackBar", 108, 58, 185, 31, "", "MS Sans Serif", 14, 0, 2},
    {"Memo1", "TMemo", 10, 104, 351, 441, "", "Arial", 17, fsBold, 3},
    {"StartBtn", "TButton", 18, 562, 119, 31, "Start", "MS Sans Serif", 15, fsBold, 4},
    {"Panel1", "TPanel", 662, 325, 228, 50, "", "MS Sans Serif", 14, 0, 5},
    {"StaticText1", "TStaticText", 0, 761, 1468, 23, CreditText, "Arial", 17, fsUnderline, 6},
    {"BugSizeGrp", "TRadioGroup", 24, 648, 337, 73, "Bug Size", "Aria;", 17, 0, 7},
};

// Kept character for character, spelling and trailing blanks included, because memoLines()
// compares whole strings. A change to the form's text has to be repeated here and in MemoLengths.
const char* const MemoLines[] = {
    "Use arrow keys or drag sliders above to ",
    "control speed and direction of the \"bug\".   ",
    "If the arrows keys on the numeric keypad ",
    "are used, the \"5\" key can be used to ",
    "returnthe  turn angle to zero.  The \"Z\" ",
    "also resets the turn angle to zero.",
    "",
    "To \"race\", pass through the Start gate ",
    "and the other 3 gates (without touching ",
    "them!) in a clockwise direction and back ",
    "to the End line in the shortest possible ",
    "time and/or distance.   (My record is 19  ",
    "seconds and 1370 pixels traveled on a ",
    "1024 x 768 screen.).",
    "",
    "Version 2 add the  \"Bug Size\" group ",
    "below which sets difficulty level by ",
    "controling bug clearance thorugh the ",
    "gates.",
    "",
    "Click the \"Start\" button below to begin.",
};
const int MemoLengths[] = {40, 44, 41, 37, 40, 35, 0, 39, 40, 41, 41, 42, 38, 20, 0, 36, 37, 37, 6, 0, 40};

// Maps a control to the kind string used in Layout by trying one dynamic_cast after another, so
// the first match wins. A control of another type gives "?", which equals no kind in the table and
// makes the comparison in controls() fail.
QString KindOf(const TControl* c)
{
    if (dynamic_cast<const TShape*>(c)) return "TShape";
    if (dynamic_cast<const TLabel*>(c)) return "TLabel";
    if (dynamic_cast<const TButton*>(c)) return "TButton";
    if (dynamic_cast<const TTrackBar*>(c)) return "TTrackBar";
    if (dynamic_cast<const TMemo*>(c)) return "TMemo";
    if (dynamic_cast<const TPanel*>(c)) return "TPanel";
    if (dynamic_cast<const TStaticText*>(c)) return "TStaticText";
    if (dynamic_cast<const TRadioGroup*>(c)) return "TRadioGroup";
    return "?";
}

// Fixture that owns the form and the fake services for one test. Members are built in declaration
// order, so the fakes are in place before the TForm1 constructor runs. The destructor body deletes
// the form before the members are destroyed, so the fakes also outlive it. Keep fakes declared
// above f.
struct Game {
    ScopedFakes fakes;
    TForm1* f = new TForm1(nullptr);
    ~Game() { delete f; }
    // Returns false if the window is not exposed before Qt's wait times out. Callers wrap it in
    // QVERIFY, which ends the test there instead of letting it go on with a window that was never
    // painted.
    bool Show()
    {
        f->Show();
        return QTest::qWaitForWindowExposed(f->Handle());
    }
    // Shows the window and also makes it the active one. QApplication::focusWidget() and the focus
    // checks built on it need an active window; Show() alone does not ensure that.
    bool Activate()
    {
        if (!Show())
            return false;
        f->Handle()->activateWindow();
        return QTest::qWaitForWindowActive(f->Handle());
    }
    // Gives null when the component found is not a TWinControl, since dynamic_cast returns null
    // both for a failed cast and for a null argument.
    TWinControl* Focusable(const QString& Name) const
    {
        return dynamic_cast<TWinControl*>(f->FindComponent(Name));
    }
    // Finds the Qt widget that holds the keyboard focus when the named control has it. For the
    // radio group that is the checked item's button and not the surrounding box. The result of
    // Focusable() is dereferenced directly, so Name must be that of a windowed control on the
    // form.
    QWidget* FocusTarget(const QString& Name) const
    {
        if (Name == "BugSizeGrp")
            return f->BugSizeGrp->ItemButton(f->BugSizeGrp->ItemIndex());
        return Focusable(Name)->Handle();
    }
};
}

// Qt Test runs the private slots in declaration order. A slot named like a test with _data added
// fills a table first, and the test then runs once for each row, reading it with QFETCH. A failed
// QCOMPARE or QVERIFY returns from the current function, so later lines may rely on earlier
// checks.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void window();
    void windowIconAsTheToolkitsOwn_data();
    void windowIconAsTheToolkitsOwn();
    void wholeWindowPaints_data();
    void wholeWindowPaints();
    void controls_data();
    void controls();
    void creationOrder();
    void firstLayout();
    void memoLines();
    void memoIsReadOnlyButSelectable();
    void labelsSizeToTheirText();
    void drawnFaces_data();
    void drawnFaces();
    void turnAngleClearsItsSlider();
    void creditLineStaysAtTheBottom();
    void sliderClamping_data();
    void sliderClamping();
    void radioGroupClicksOnlyOnChange();
    void creditClickOpensThePage();
    void creditClickDuringARace();
    void firstFocusIsResetBtn();
    void keyboardRouting_data();
    void keyboardRouting();
    void releaseReachesTheWindowWhereverTheFocusWent_data();
    void releaseReachesTheWindowWhereverTheFocusWent();
    void buttonsFromTheKeyboard_data();
    void buttonsFromTheKeyboard();
    void focusedButtonShowsTheFocusFrame();
    void centeredOrigin_data();
    void centeredOrigin();
    void centredWithItsFrame();
    void handlerExceptionIsShown_data();
    void handlerExceptionIsShown();
};

// Checks the form's own properties before it is shown, then the parts that exist after showing:
// icons, window flags and handlers.
void TestWindow::window()
{
    Game g;
    TForm1* f = g.f;
    QCOMPARE(f->Caption(), QString("Tarnwick  Version 2.0"));
    QCOMPARE(f->Handle()->windowTitle(), QString("Tarnwick  Version 2.0"));
    QCOMPARE(f->ClientWidth(), 1468);
    QCOMPARE(f->ClientHeight(), 784);
    QCOMPARE(f->Color(), clBtnFace);
    QCOMPARE(f->Font()->Name(), QString("MS Sans Serif"));
    QCOMPARE(f->Font()->PixelHeight(), 14);
    QCOMPARE(f->Font()->Style(), TFontStyles(0));
    QCOMPARE(f->Font()->Color(), clWindowText);
    QVERIFY(f->KeyPreview());
    QCOMPARE(f->Position(), poScreenCenter);
    QCOMPARE(f->Tag(), 0);
    // The window, and the application for its dialogs and message boxes, carry every size of the rendered
    // set, set just after the first paint; the program's own icon resource stays 32 x 32.
    QVERIFY(g.Show());
    // The icon arrives through the event loop some time after exposure, so the test polls for the
    // attribute. Reading the icon straight after Show() could still find none.
    QTRY_VERIFY(f->Handle()->testAttribute(Qt::WA_SetWindowIcon));
    QMessageBox parentless;
    for (const QIcon& icon : {f->Handle()->windowIcon(), QApplication::windowIcon(), parentless.windowIcon()}) {
        // A set ignores the order and repetition of sizes. An image that is not square is entered
        // as -1, which is not in the expected set and so fails the comparison.
        std::set<int> iconSizes;
        for (const QSize& size : icon.availableSizes())
            iconSizes.insert(size.width() == size.height() ? size.width() : -1);
        QCOMPARE(iconSizes, (std::set<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    }
    QCOMPARE(QImage(":/ICON/MAINICON").size(), QSize(32, 32));
    const Qt::WindowFlags flags = f->Handle()->windowFlags();
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    // Equal minimum and maximum sizes would pin the window to one size, so a difference here means
    // that the user can resize it.
    QVERIFY(f->Handle()->minimumSize() != f->Handle()->maximumSize());
    QVERIFY(f->OnCreate && f->OnResize && f->OnPaint && f->OnKeyDown && f->OnKeyUp && f->OnCloseQuery);
}

// The rows cover an exact size, the top size, a size that has to be scaled, a size above the set
// and the modes other than Normal. For 40 the nearest larger image is 48; for 20 it is 22.
void TestWindow::windowIconAsTheToolkitsOwn_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("a size of the set") << 16 << QIcon::Normal;
    QTest::newRow("the largest") << 256 << QIcon::Normal;
    QTest::newRow("between two sizes: the larger one scaled down") << 40 << QIcon::Normal;
    QTest::newRow("beyond the set: the largest as it is") << 300 << QIcon::Normal;
    QTest::newRow("active") << 32 << QIcon::Active;
    QTest::newRow("disabled") << 32 << QIcon::Disabled;
    QTest::newRow("selected, scaled") << 20 << QIcon::Selected;
}

// Builds a plain QIcon from the files under :/icons and compares it with WindowIcon() in three
// ways: the list of sizes, the size chosen for a request and the resulting pixels.
void TestWindow::windowIconAsTheToolkitsOwn()
{
    // The icon decoded on request hands out what the toolkit's own engine makes of the same files.
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const QIcon ours = WindowIcon();
    QIcon toolkits;
    QDirIterator files(":/icons", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        toolkits.addFile(files.next());
    QCOMPARE(ours.availableSizes(), toolkits.availableSizes());
    QCOMPARE(ours.actualSize(QSize(size, size), mode), toolkits.actualSize(QSize(size, size), mode));
    const QImage expected = toolkits.pixmap(size, mode).toImage();
    // Two null images compare equal, so without this check an empty :/icons folder would let the
    // pixel comparison pass with nothing compared.
    QVERIFY(!expected.isNull());
    QCOMPARE(ours.pixmap(size, mode).toImage(), expected);
}

// The two rows differ in timing: Repaint is expected to paint before it returns, while Invalidate
// leaves the paint to the event loop.
void TestWindow::wholeWindowPaints_data()
{
    QTest::addColumn<bool>("now");
    QTest::newRow("Repaint") << true;
    QTest::newRow("Invalidate") << false;
}

void TestWindow::wholeWindowPaints()
{
    // Every part of the window is painted, the memo's opaque text area too: the toolkit then sends the
    // window to the display as one image, without copying it into a buffer that would stay.
    QFETCH(bool, now);
    Game g;
    QVERIFY(g.Show());
    QWidget* text = g.f->Memo1->Widget()->viewport();
    QTRY_VERIFY(!g.f->Handle()->windowIcon().isNull());     // the first paint and what it queued are done
    // Drains what is still queued, so that a paint left over from showing the window is not
    // counted by the recorder installed below.
    QCoreApplication::processEvents();
    // Adds up the regions of the paint events that reach the watched widget. It returns false so
    // that each event still goes on to the widget and painting happens as usual. Being declared
    // after g, it is destroyed first, and Qt then drops the filter by itself.
    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } recorder;
    text->installEventFilter(&recorder);
    // After Repaint there is no waiting, so a paint that was merely queued leaves the region empty
    // and fails the final comparison. After Invalidate the test has to let events run until
    // something was painted.
    if (now) {
        g.f->Repaint();
    } else {
        g.f->Invalidate();
        QTRY_VERIFY(!recorder.painted.isEmpty());
    }
    // Equality with the full rectangle is stricter than "something was painted": a partial update
    // of the text area fails as well.
    QCOMPARE(recorder.painted, QRegion(text->rect()));
}

// Passes the index into Layout instead of the values, and uses the control's name as the tag, so a
// failure names the control at once.
void TestWindow::controls_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Layout)); ++i)
        QTest::newRow(Layout[i].name) << i;
}

// Compares one control with its row in Layout: identity, bounds, font and text first, then the
// properties of its kind. The form is created but not shown, because showing it moves some
// controls, as firstLayout() checks.
void TestWindow::controls()
{
    QFETCH(int, row);
    const Row& r = Layout[row];
    Game g;
    TForm1* f = g.f;
    const QString name = r.name;

    // The Panel1 row describes the place and size of RaceClock, which sits where the panel would
    // be. The form must have no component called Panel1, so that row is reached through the
    // RaceClock member, and its name, font and tab order are not compared.
    TControl* c = name == "Panel1" ? f->RaceClock : dynamic_cast<TControl*>(f->FindComponent(name));
    QVERIFY(c);
    QCOMPARE(c->Parent(), f);
    QCOMPARE(KindOf(c), QString(r.kind));
    if (name == "Panel1") {
        QVERIFY(!f->Panel1);
        QVERIFY(!f->FindComponent("Panel1"));
    } else {
        QCOMPARE(c->Name(), name);
    }

    // FormCreate sized the bug; the stored bounds are kept as its design geometry.
    if (name == "Head")
        QCOMPARE(f->HeadDesign, (TRect{r.left, r.top, r.width, r.height}));
    else if (name == "Body")
        QCOMPARE(f->BodyDesign, (TRect{r.left, r.top, r.width, r.height}));
    else if (KindOf(c) == "TLabel")
        QCOMPARE((QPoint(c->Left(), c->Top())), QPoint(r.left, r.top));
    else
        QCOMPARE(c->BoundsRect(), (TRect{r.left, r.top, r.left + r.width, r.top + r.height}));
    // A windowed control has a real Qt widget. It must be a direct child of the form's widget and
    // have the same geometry as the control reports, or clicks and drawing would land in different
    // places.
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        QCOMPARE(w->Handle()->parentWidget(), f->Handle());
        QCOMPARE(w->Handle()->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height()));
        if (name != "Panel1")
            QCOMPARE(w->TabOrder(), r.tabOrder);
    }

    if (name != "Panel1") {
        QCOMPARE(c->Font()->Name(), QString(r.face));
        QCOMPARE(c->Font()->PixelHeight(), r.pixels);
        QCOMPARE(c->Font()->Style(), r.style);
        QCOMPARE(c->Font()->Color(), name == "StaticText1" ? clBlue : clWindowText);
        if (KindOf(c) != "TShape")
            QCOMPARE(c->Caption(), QString(r.text));
    }

    // Checks by type what the table has no column for. Labels and the clock have no branch here,
    // since the checks above cover them.
    if (auto* s = dynamic_cast<TShape*>(c)) {
        const bool bug = name == "Head" || name == "Body";
        QCOMPARE(s->Shape(), stCircle);
        QCOMPARE(s->Brush()->Color, bug ? clRed : PostGreen);
        QCOMPARE(s->Pen()->Color, bug ? clRed : clBlack);
        QCOMPARE(s->Pen()->Width, 1);
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        QCOMPARE(b->Widget()->text(), QString(r.text));
        QVERIFY(b->OnClick);
    } else if (auto* t = dynamic_cast<TTrackBar*>(c)) {
        // The speed slider runs from -100 to 100 and the angle slider from -90 to 90, both resting
        // at 0. The same range has to be set on the QSlider, because the user drags that one.
        QCOMPARE(t->Min(), name == "VBar" ? -100 : -90);
        QCOMPARE(t->Max(), name == "VBar" ? 100 : 90);
        QCOMPARE(t->Position(), 0);
        auto* slider = t->Widget();
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), t->Min());
        QCOMPARE(slider->maximum(), t->Max());
        QCOMPARE(slider->value(), 0);
        QVERIFY(!t->OnClick);
    } else if (auto* m = dynamic_cast<TMemo*>(c)) {
        auto* edit = m->Widget();
        QCOMPARE(m->Color(), MemoYellow);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 221));
        QVERIFY(m->ReadOnly());
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    } else if (auto* s = dynamic_cast<TStaticText*>(c)) {
        auto* label = s->Widget();
        QCOMPARE(label->text(), QString(CreditText));
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->font().underline());
        QCOMPARE(s->Align(), alBottom);
        QVERIFY(s->OnClick);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
        QCOMPARE(group->Items(), (QStringList{"Easy", "Harder", "Expert"}));
        QCOMPARE(group->ItemIndex(), 0);
        // The cast relies on the group laying out its buttons in a QGridLayout. All three items
        // must sit in row 0, with the item index as the column, which puts them side by side.
        auto* grid = static_cast<QGridLayout*>(group->Handle()->layout());
        for (int i = 0; i < 3; ++i) {
            auto* button = group->ItemButton(i);
            QCOMPARE(button->text(), group->Items()[i]);
            QCOMPARE(button->isChecked(), i == 0);
            int gridRow, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(button), &gridRow, &column, &rowSpan, &columnSpan);
            QCOMPARE(gridRow, 0);
            QCOMPARE(column, i);
        }
        QVERIFY(group->OnClick);
    }
}

// Compares names in order and leaves out the clock on both sides. The size check at the end then
// brings it back in: Layout has 28 rows, so 27 names plus one clock must make up Controls().
void TestWindow::creationOrder()
{
    Game g;
    QStringList expected, actual;
    for (const Row& r : Layout)
        if (QString(r.name) != "Panel1")
            expected << r.name;
    for (TControl* c : g.f->Controls())
        if (c != g.f->RaceClock)
            actual << c->Name();
    QCOMPARE(actual, expected);
    QCOMPARE(g.f->Controls().size(), std::size(Layout));
}

// Pins where controls stand once the window has been shown, which differs from the stored layout.
// StartLbl goes from (455, 354) to (465, 359), and the clock from (662, 325) to (656, 335) while
// keeping its 228 x 50 size.
void TestWindow::firstLayout()
{
    Game g;
    QVERIFY(g.Show());
    QCOMPARE(QPoint(g.f->StartLbl->Left(), g.f->StartLbl->Top()), QPoint(465, 359));
    QCOMPARE(QPoint(g.f->EndLbl->Left(), g.f->EndLbl->Top()), QPoint(465, 438));
    QCOMPARE(QPoint(g.f->DistanceLbl->Left(), g.f->DistanceLbl->Top()), QPoint(656, 395));
    QCOMPARE(g.f->RaceClock->BoundsRect(), (TRect{656, 335, 656 + 228, 335 + 50}));
    QCOMPARE(g.f->StaticText1->BoundsRect(), (TRect{0, 761, 1468, 784}));
    QCOMPARE(g.f->BugSizeGrp->ItemIndex(), 0);
    QCOMPARE(g.f->VBar->Position(), 0);
    QCOMPARE(g.f->AngleBar->Position(), 0);
    QVERIFY(g.f->BugSizeGrp->ItemButton(0)->isChecked());
}

void TestWindow::memoLines()
{
    Game g;
    const QStringList lines = g.f->Memo1->Lines();
    // Must stay ahead of the loop: a wrong count ends the test here, before lines[i] could be read
    // past the end.
    QCOMPARE(lines.size(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(lines[i], QString(MemoLines[i]));
        QCOMPARE(int(lines[i].size()), MemoLengths[i]);
    }
}

// Types a letter and the three editing keys and expects the text to stay as it was, then checks
// that selecting still works.
void TestWindow::memoIsReadOnlyButSelectable()
{
    Game g;
    QVERIFY(g.Activate());
    auto* edit = g.f->Memo1->Widget();
    const QString before = edit->toPlainText();
    g.f->Memo1->SetFocus();
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->toPlainText(), before);
    QVERIFY(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Select-all must cover the whole text. selectedText() puts a paragraph separator where
    // toPlainText() has a newline, one character for one, so the sizes agree although the strings
    // differ.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->textCursor().selectedText().size(), before.size());
}

// Follows one label through a long and a short caption. Width follows the text, height stays
// because both captions take one line, and the top left corner stays at the stored (24, 600).
void TestWindow::labelsSizeToTheirText()
{
    Game g;
    TLabel* l = g.f->MsgLbl;
    const int height = l->Height();
    QVERIFY(l->Width() > 0 && height > 0);
    l->SetCaption("Missed a gate, 10 minute penalty");
    const int wide = l->Width();
    QVERIFY(wide > 200);
    QCOMPARE(l->Height(), height);
    l->SetCaption("Finished!");
    QVERIFY(l->Width() < wide);
    QCOMPARE(QPoint(l->Left(), l->Top()), QPoint(24, 600));
}

// The expected families have to be installed on the machine that runs the tests; otherwise
// fontconfig resolves to another face and the rows fail.
void TestWindow::drawnFaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    // The installed look-alikes of the stored faces, not whatever fontconfig falls back to.
    QTest::newRow("Turn Angle label, MS Sans Serif") << "Label1" << "Liberation Sans";
    QTest::newRow("instructions, Arial") << "Memo1" << "Liberation Sans";
    QTest::newRow("race clock") << "RaceClock" << "Liberation Sans";
    QTest::newRow("message, Comic Sans MS") << "MsgLbl" << "Comic Neue";
}

// The face Qt resolves for the font a control is drawn with.
void TestWindow::drawnFaces()
{
    QFETCH(QString, control);
    QFETCH(QString, face);
    Game g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    QFont drawn;
    if (control == "Memo1")
        drawn = f->Memo1->Handle()->font();
    else if (control == "RaceClock")
        drawn = f->RaceClock->Font()->ToQFont();
    else
        drawn = (control == "Label1" ? f->Label1 : f->MsgLbl)->Font()->ToQFont();
    // QFont::family() would just return the name that was asked for. QFontInfo reports the font
    // that was matched, which is what appears on the screen.
    QCOMPARE(QFontInfo(drawn).family(), face);
}

void TestWindow::turnAngleClearsItsSlider()
{
    Game g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    // Measures the caption with the font that is actually drawn. The label starts at 10 and the
    // slider at 108, so the text has to be narrower than 98 pixels.
    const int width = QFontMetrics(f->Label1->Font()->ToQFont()).horizontalAdvance(f->Label1->Caption());
    QCOMPARE(f->AngleBar->Left(), 108);
    QVERIFY2(f->Label1->Left() + width < f->AngleBar->Left(), qPrintable(QString("ends at %1").arg(f->Label1->Left() + width)));
}

// Resizes the client area and expects the credit line to span the new width and keep its 23 pixel
// height: 600 - 23 gives the top, 577.
void TestWindow::creditLineStaysAtTheBottom()
{
    Game g;
    QVERIFY(g.Show());
    g.f->SetClientSize(1000, 600);
    QTRY_COMPARE(g.f->ClientWidth(), 1000);
    QCOMPARE(g.f->StaticText1->BoundsRect(), (TRect{0, 577, 1000, 600}));
    QCOMPARE(g.f->StaticText1->Handle()->geometry(), QRect(0, 577, 1000, 23));
}

// Covers values just outside each end, one far outside, one exactly on the limit and one inside
// the range that must come back unchanged.
void TestWindow::sliderClamping_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("VBar 101") << "VBar" << 101 << 100;
    QTest::newRow("VBar -101") << "VBar" << -101 << -100;
    QTest::newRow("VBar 100") << "VBar" << 100 << 100;
    QTest::newRow("VBar -37") << "VBar" << -37 << -37;
    QTest::newRow("AngleBar -91") << "AngleBar" << -91 << -90;
    QTest::newRow("AngleBar 91") << "AngleBar" << 91 << 90;
    QTest::newRow("AngleBar 1000") << "AngleBar" << 1000 << 90;
}

void TestWindow::sliderClamping()
{
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(int, stored);
    Game g;
    auto* t = static_cast<TTrackBar*>(g.f->FindComponent(bar));
    t->SetPosition(value);
    QCOMPARE(t->Position(), stored);
    QCOMPARE(t->Widget()->value(), stored);
    // The user's own moves of the thumb reach the stored position.
    auto* slider = t->Widget();
    // Steps towards zero, because a step outwards from a limit would be clamped and move nothing.
    // From 100 the slider goes to 99, from -90 to -89 and from -37 to -36, so the difference is 1
    // in each row.
    slider->triggerAction(stored > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(t->Position(), slider->value());
    QCOMPARE(qAbs(t->Position() - stored), 1);
}

void TestWindow::radioGroupClicksOnlyOnChange()
{
    Game g;
    QVERIFY(g.Show());
    TRadioGroup* group = g.f->BugSizeGrp;
    int clicks = 0;
    // The original handler is copied before it is replaced, so the wrapper can count a click and
    // still let the form resize the bug. A QCOMPARE that fails inside the lambda leaves just the
    // lambda, but the test is still marked as failed.
    const TNotifyEvent original = group->OnClick;
    group->OnClick = [&](TObject* Sender) {
        ++clicks;
        QCOMPARE(Sender, static_cast<TObject*>(group));
        original(Sender);
    };
    const int easyBody = g.f->Body->Width();

    // The first item is already checked, so clicking it changes nothing and must not fire OnClick.
    // The count then goes 1 for item 2, stays 1 for a second click on it, and reaches 3 after
    // items 1 and 0.
    QTest::mouseClick(group->ItemButton(0), Qt::LeftButton);
    QCOMPARE(clicks, 0);
    QCOMPARE(group->ItemIndex(), 0);

    QTest::mouseClick(group->ItemButton(2), Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(group->ItemIndex(), 2);
    QVERIFY(g.f->Body->Width() > easyBody);
    QVERIFY(group->ItemButton(2)->isChecked());

    QTest::mouseClick(group->ItemButton(2), Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QTest::mouseClick(group->ItemButton(1), Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(group->ItemIndex(), 1);
    QTest::mouseClick(group->ItemButton(0), Qt::LeftButton);
    QCOMPARE(clicks, 3);
    QCOMPARE(g.f->Body->Width(), easyBody);
}

// Clicks the credit line and checks both the address handed to the fake shell and that nothing
// else in the game reacted: no sound, no sleep, no move of the bug, no running clock and no
// message.
void TestWindow::creditClickOpensThePage()
{
    Game g;
    QVERIFY(g.Show());
    // Lets work queued by showing the window finish before the bug's bounds and the click count
    // are noted; a late change would otherwise be blamed on the click.
    for (int i = 0; i < 3; ++i)
        Application->ProcessMessages();
    const TRect body = g.f->Body->BoundsRect();
    const int clicks = g.fakes.Sound.Clicks;
    QTest::mouseClick(g.f->StaticText1->Handle(), Qt::LeftButton);
    QCOMPARE(g.fakes.Shell.Opened, std::vector<String>{CreditUrl()});
    // The home page beside the build tree, as the installed program finds it beside bin/.
    const QUrl page(CreditUrl(), QUrl::StrictMode);
    QVERIFY2(page.isValid() && page.isLocalFile(), qPrintable(CreditUrl()));
    // The path is relative to the folder of the test program. cleanPath() removes the "..", so a
    // program in /b/bin would expect /b/share/tarnwick/index.html.
    QCOMPARE(page.toLocalFile(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tarnwick/index.html"));
    QFile html(page.toLocalFile());
    QVERIFY2(html.open(QIODevice::ReadOnly), qPrintable(page.toLocalFile()));
    QVERIFY(html.readAll().contains("<title>Tarnwick"));
    QVERIFY(g.fakes.Errors.Boxes.empty());
    QCOMPARE(g.fakes.Sound.Clicks, clicks);
    QCOMPARE(g.fakes.Sound.Beeps, 0);
    QCOMPARE(g.fakes.Clock.Sleeps, 0);
    QCOMPARE(g.f->Body->BoundsRect(), body);
    QVERIFY(!g.f->RaceClock->running());
    QCOMPARE(g.f->MsgLbl->Caption(), QString());

    // A failing shell is not reported.
    struct NoBrowser : IShell {
        bool Open(const String&) override { return false; }
    } noBrowser;
    CurrentServices().Shell = &noBrowser;
    QTest::mouseClick(g.f->StaticText1->Handle(), Qt::LeftButton);
    // The fake has to be put back before noBrowser goes out of scope, as the service table holds a
    // bare pointer. It must be valid again when ~Game deletes the form.
    CurrentServices().Shell = &g.fakes.Shell;
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

// Clicks the credit line in the middle of a race and checks that the page opens once while the
// clock keeps running. The driver calls OnPass with the number of the current pass, and that is
// where the test steps in.
void TestWindow::creditClickDuringARace()
{
    Game g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    QLabel* credit = f->StaticText1->Widget();
    const QPointF at(credit->width() / 2.0, credit->height() / 2.0);
    std::size_t openedDuringRace = 0;
    bool runningAfterClick = false;
    RaceDriver driver(g.fakes.Clock, f);
    driver.OnPass = [&](int passes) {
        if (passes == 5) {
            // Served by the race loop's own message pumping.
            QCoreApplication::postEvent(credit, new QMouseEvent(QEvent::MouseButtonPress, at, credit->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(credit, new QMouseEvent(QEvent::MouseButtonRelease, at, credit->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        } else if (passes == 30) {
            openedDuringRace = g.fakes.Shell.Opened.size();
            runningAfterClick = f->RaceClock->running();
            f->ResetBtnClick(f);
        }
    };
    driver.Run([&] { QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton); });
    QCOMPARE(driver.Pass, 30);
    QCOMPARE(openedDuringRace, std::size_t(1));
    QVERIFY(runningAfterClick);
    QCOMPARE(g.fakes.Shell.Opened, std::vector<String>{CreditUrl()});
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

// ResetBtn has tab order 0, so it should receive the focus when the window becomes active.
void TestWindow::firstFocusIsResetBtn()
{
    Game g;
    QVERIFY(g.Activate());
    QCOMPARE(QApplication::focusWidget(), g.f->ResetBtn->Handle());
}

// Arrow keys have two meanings. On a button or the credit line they move the focus along the tab
// order: from StartBtn (4), Right goes to StaticText1 (6) and Left to Memo1 (3). On a slider or
// the memo they steer, and the axis depends on the key, not on which slider has the focus: Up on
// AngleBar still gives speed 1.
void TestWindow::keyboardRouting_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("moveTo");     // empty: the focus stays and the key reaches the window
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("speed");

    QTest::newRow("StartBtn right") << "StartBtn" << int(Qt::Key_Right) << "StaticText1" << 0 << 0;
    QTest::newRow("StartBtn down") << "StartBtn" << int(Qt::Key_Down) << "StaticText1" << 0 << 0;
    QTest::newRow("StaticText1 right") << "StaticText1" << int(Qt::Key_Right) << "BugSizeGrp" << 0 << 0;
    QTest::newRow("StartBtn left") << "StartBtn" << int(Qt::Key_Left) << "Memo1" << 0 << 0;
    QTest::newRow("StartBtn up") << "StartBtn" << int(Qt::Key_Up) << "Memo1" << 0 << 0;
    QTest::newRow("ResetBtn right") << "ResetBtn" << int(Qt::Key_Right) << "VBar" << 0 << 0;
    QTest::newRow("VBar up") << "VBar" << int(Qt::Key_Up) << "" << 0 << 1;
    QTest::newRow("VBar down") << "VBar" << int(Qt::Key_Down) << "" << 0 << -1;
    QTest::newRow("VBar left") << "VBar" << int(Qt::Key_Left) << "" << -1 << 0;
    QTest::newRow("VBar right") << "VBar" << int(Qt::Key_Right) << "" << 1 << 0;
    QTest::newRow("AngleBar right") << "AngleBar" << int(Qt::Key_Right) << "" << 1 << 0;
    QTest::newRow("AngleBar up") << "AngleBar" << int(Qt::Key_Up) << "" << 0 << 1;
    QTest::newRow("Memo1 left") << "Memo1" << int(Qt::Key_Left) << "" << -1 << 0;
    QTest::newRow("Memo1 down") << "Memo1" << int(Qt::Key_Down) << "" << 0 << -1;
}

void TestWindow::keyboardRouting()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, moveTo);
    QFETCH(int, turn);
    QFETCH(int, speed);

    Game g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int downs = 0, ups = 0;
    // Copies of the form's handlers. The lambdas below must call these copies; calling through
    // f->OnKeyDown would call the lambda itself again without end.
    const TKeyEvent down = f->OnKeyDown, up = f->OnKeyUp;
    f->OnKeyDown = [&](TObject* s, WORD& k, TShiftState sh) { ++downs; down(s, k, sh); };
    f->OnKeyUp = [&](TObject* s, WORD& k, TShiftState sh) { ++ups; up(s, k, sh); };

    QWidget* start = g.FocusTarget(focus);
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    const int groupIndex = f->BugSizeGrp->ItemIndex();

    QTest::keyPress(start, Qt::Key(key));
    // With the focus unchanged, the key must reach the form once and set a step, and the release
    // must clear it. With the focus moved, the form's handler must not have run at all, and no
    // step may be set.
    if (moveTo.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(downs, 1);
        QCOMPARE(f->TurnStep, turn);
        QCOMPARE(f->SpeedStep, speed);
        // The window consumed the key: the slider's thumb did not move by itself.
        QCOMPARE(f->VBar->Position(), 0);
        QCOMPARE(f->AngleBar->Position(), 0);
        QCOMPARE(f->VBar->Widget()->value(), 0);
        QCOMPARE(f->AngleBar->Widget()->value(), 0);
        QTest::keyRelease(start, Qt::Key(key));
        QCOMPARE(ups, 1);
        QCOMPARE(f->TurnStep, 0);
        QCOMPARE(f->SpeedStep, 0);
    } else {
        QVERIFY(QApplication::focusWidget() != start);
        // Any item of the group is accepted as the new focus, but the checked item must stay the
        // same: arriving by arrow key must not change the bug size.
        if (moveTo == "BugSizeGrp")
            QCOMPARE(QApplication::focusWidget()->parentWidget(), f->BugSizeGrp->Handle());
        else if (moveTo != "*")
            QCOMPARE(QApplication::focusWidget(), g.FocusTarget(moveTo));
        QCOMPARE(downs, 0);
        QCOMPARE(f->TurnStep, 0);
        QCOMPARE(f->SpeedStep, 0);
        QCOMPARE(f->BugSizeGrp->ItemIndex(), groupIndex);
        QVERIFY(f->BugSizeGrp->ItemButton(groupIndex)->isChecked());
    }
    QCOMPARE(f->VBar->Position(), 0);
    QCOMPARE(f->AngleBar->Position(), 0);
}

// Each row presses an arrow on a control that steers and releases it on one that does not. If the
// release got lost on the way, the bug would keep turning or changing speed.
void TestWindow::releaseReachesTheWindowWhereverTheFocusWent_data()
{
    QTest::addColumn<QString>("from");     // takes arrows: the press steers
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");       // where the focus is when the key comes up
    QTest::addColumn<bool>("byClick");     // a click on it, else the program, moved the focus

    QTest::newRow("Memo1 to StartBtn") << "Memo1" << int(Qt::Key_Up) << "StartBtn" << false;
    QTest::newRow("VBar to ResetBtn") << "VBar" << int(Qt::Key_Left) << "ResetBtn" << false;
    QTest::newRow("Memo1, the checked item clicked") << "Memo1" << int(Qt::Key_Up) << "BugSizeGrp" << true;
    QTest::newRow("AngleBar to BugSizeGrp") << "AngleBar" << int(Qt::Key_Down) << "BugSizeGrp" << false;
    QTest::newRow("Memo1, the credit line clicked") << "Memo1" << int(Qt::Key_Up) << "StaticText1" << true;
    QTest::newRow("VBar to StaticText1") << "VBar" << int(Qt::Key_Right) << "StaticText1" << false;
}

void TestWindow::releaseReachesTheWindowWhereverTheFocusWent()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(bool, byClick);

    Game g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int ups = 0;
    const TKeyEvent up = f->OnKeyUp;
    f->OnKeyUp = [&](TObject* s, WORD& k, TShiftState sh) { ++ups; up(s, k, sh); };

    g.FocusTarget(from)->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(g.FocusTarget(from), Qt::Key(key));
    // Makes sure that the press did steer. Without it, the zero steps checked at the end would
    // prove nothing.
    QVERIFY(f->SpeedStep != 0 || f->TurnStep != 0);
    if (byClick)
        QTest::mouseClick(g.FocusTarget(to), Qt::LeftButton);
    else
        g.FocusTarget(to)->setFocus(Qt::OtherFocusReason);
    // The release goes to whatever widget has the focus now, as a real keyboard would send it. It
    // must reach the form exactly once and leave the focus where it is.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyRelease(focus, Qt::Key(key));
    QCOMPARE(ups, 1);
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), 0);
}

// The tab counts follow the tab order: four steps lead from ResetBtn over VBar, AngleBar and Memo1
// to StartBtn. The held rows expect a single start in spite of the repeated press.
void TestWindow::buttonsFromTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");         // from ResetBtn, which has the focus first
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");        // the keyboard repeats the press before the release
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("resets");

    QTest::newRow("Space on StartBtn") << 4 << int(Qt::Key_Space) << false << 1 << 0;
    QTest::newRow("Return on StartBtn") << 4 << int(Qt::Key_Return) << false << 1 << 0;
    QTest::newRow("keypad Enter on StartBtn") << 4 << int(Qt::Key_Enter) << false << 1 << 0;
    QTest::newRow("Space held on StartBtn") << 4 << int(Qt::Key_Space) << true << 1 << 0;
    QTest::newRow("Return held on StartBtn") << 4 << int(Qt::Key_Return) << true << 1 << 0;
    QTest::newRow("Space on ResetBtn") << 0 << int(Qt::Key_Space) << false << 0 << 1;
    QTest::newRow("Return on ResetBtn") << 0 << int(Qt::Key_Return) << false << 0 << 1;
}

void TestWindow::buttonsFromTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(int, starts);
    QFETCH(int, resets);

    Game g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int started = 0, reset = 0;
    const TNotifyEvent start = f->StartBtn->OnClick, resetClick = f->ResetBtn->OnClick;
    f->StartBtn->OnClick = [&](TObject* s) { ++started; start(s); };
    f->ResetBtn->OnClick = [&](TObject* s) { ++reset; resetClick(s); };
    RaceDriver driver(g.fakes.Clock, g.f);
    // Stops a race on its first pass. The driver must be installed before the key is pressed,
    // since the race runs inside the button's click handler.
    driver.OnPass = [&](int) { driver.Stop(); };
    driver.Install();

    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TButton* button = starts ? f->StartBtn : f->ResetBtn;
    QCOMPARE(QApplication::focusWidget(), button->Handle());
    // Gives the slider and the speed step values other than zero, so that the zeros checked below
    // show that the click cleared them.
    f->VBar->SetPosition(40);
    f->SpeedStep = 1;
    // Qt marks the Enter key of the numeric pad with KeypadModifier, unlike the main Return key,
    // so the simulated event carries it too.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyPress(button->Handle(), Qt::Key(key), keypad);
    if (held) {
        // The last argument marks the event as an auto-repeat, which is how Qt reports a key that
        // is held down.
        QKeyEvent again(QEvent::KeyPress, key, keypad, QString(), true);
        QApplication::sendEvent(button->Handle(), &again);
    }
    QTest::keyRelease(button->Handle(), Qt::Key(key), keypad);

    QCOMPARE(started, starts);
    QCOMPARE(reset, resets);
    QCOMPARE(driver.Races, starts);
    QCOMPARE(f->VBar->Position(), 0);
    QCOMPARE(f->SpeedStep, 0);
    QVERIFY2(!button->Widget()->isDown(), "the button stays down");
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

// Compares pictures of both buttons before and after the focus moves from ResetBtn to StartBtn.
// Each must change, whatever the style draws as its frame.
void TestWindow::focusedButtonShowsTheFocusFrame()
{
    Game g;
    QVERIFY(g.Activate());
    const auto look = [](TButton* b) { return b->Handle()->grab().toImage(); };
    const QImage resetFocused = look(g.f->ResetBtn), startPlain = look(g.f->StartBtn);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.f->StartBtn->Handle());
    QVERIFY2(look(g.f->ResetBtn) != resetFocused, "the first focus shows no frame");
    QVERIFY2(look(g.f->StartBtn) != startPlain, "the focus Tab gave shows no frame");
}

// Half of the leftover space, rounded down and never below zero. For 1920 x 1080 that is (1920 -
// 1486) / 2 = 217 and (1080 - 829) / 2 = 125.5, taken as 125. A screen of 1024 is narrower than
// the window, so the left edge stays at 0 and the title bar within reach.
void TestWindow::centeredOrigin_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("large") << QSize(1920, 1080) << QPoint(217, 125);
    QTest::newRow("odd leftover") << QSize(1921, 1082) << QPoint(217, 126);
    QTest::newRow("narrow") << QSize(1024, 1080) << QPoint(0, 125);
    QTest::newRow("low") << QSize(1920, 768) << QPoint(217, 0);
    QTest::newRow("small") << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("exact") << QSize(1486, 829) << QPoint(0, 0);
}

void TestWindow::centeredOrigin()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, origin);
    const TPoint p = TForm::CenteredOrigin(screen.width(), screen.height(), 1486, 829);
    QCOMPARE(QPoint(p.X, p.Y), origin);
}

void TestWindow::centredWithItsFrame()
{
    // The frame appears once the window is shown (offscreen frames it by a few pixels, as a window manager
    // does): the framed window is centred, not the client area.
    Game g;
    QVERIFY(g.Show());
    QWidget* w = g.f->Handle();
    // Until the frame is known, frameGeometry() equals the bare window and the comparison below
    // would test the wrong size.
    QTRY_VERIFY(w->frameGeometry().size() != w->size());
    const QRect screen = w->screen()->geometry();
    const TPoint placed = TForm::CenteredOrigin(screen.width(), screen.height(), g.f->Width(), g.f->Height());
    // CenteredOrigin() counts from the screen's own corner, so the screen's position is added. The
    // move may take effect after showing, hence the polling.
    QTRY_COMPARE(w->frameGeometry().topLeft(), screen.topLeft() + QPoint(placed.X, placed.Y));
}

void TestWindow::handlerExceptionIsShown_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("paint") << "paint";
    QTest::newRow("button click") << "button";
    QTest::newRow("radio group click") << "group";
    QTest::newRow("timer tick") << "timer";
}

// Throws from one handler per row and expects exactly one error box with the exception's text,
// titled like the application. The paths differ, since painting, clicks and timer ticks each enter
// the handler from another place in the event loop.
void TestWindow::handlerExceptionIsShown()
{
    QFETCH(QString, where);
    Game g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    auto boom = [](TObject*) { throw Exception("boom"); };
    if (where == "paint") {
        const TNotifyEvent paint = f->OnPaint;
        f->OnPaint = boom;
        f->Repaint();
        // The original handler goes back at once. Otherwise the Repaint at the end of the test
        // would throw again and a second box would spoil the count.
        f->OnPaint = paint;
    } else if (where == "button") {
        // Throws a standard exception where the other rows throw Exception, so both types have to
        // end up in an error box.
        f->StartBtn->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
        QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton);
    } else if (where == "group") {
        f->BugSizeGrp->OnClick = boom;
        QTest::mouseClick(f->BugSizeGrp->ItemButton(1), Qt::LeftButton);
        // The new item stays selected although the handler threw.
        QCOMPARE(f->BugSizeGrp->ItemIndex(), 1);
    } else {
        f->RaceClock->setRunmode(CountDown);
        f->RaceClock->onexpires = boom;
        f->RaceClock->Start();
        // Moves the fake clock only; the tick itself comes from the event loop, so the test waits
        // up to five seconds for the box to appear.
        g.fakes.Clock.Advance(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!g.fakes.Errors.Boxes.empty(), 5000);
    }
    QCOMPARE(g.fakes.Errors.Boxes.size(), std::size_t(1));
    QCOMPARE(g.fakes.Errors.Boxes[0].Title, QString("test_window"));
    QCOMPARE(g.fakes.Errors.Boxes[0].Message, QString("boom"));
    QCOMPARE(Application->Title(), QString("test_window"));

    // The program goes on: the window still serves its events.
    f->Repaint();
    QTest::mouseClick(f->StaticText1->Handle(), Qt::LeftButton);
    QCOMPARE(g.fakes.Shell.Opened.size(), std::size_t(1));
    QCOMPARE(g.fakes.Errors.Boxes.size(), std::size_t(1));
}

// Supplies main() with a QApplication. The moc file is included after it because TestWindow, a
// Q_OBJECT class, is declared in this source and not in a header.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
