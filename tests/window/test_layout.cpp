// SPDX-License-Identifier: MIT
#include <set>
#include <QtTest>
#include "game_support.h"
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include "described_layout.h"

namespace {
// Checks the game window against its description: properties, control geometry, fonts, colours,
// order, and how sliders, memo and radio buttons react to input. Each test builds its own
// GameWindow, so a changed caption, slider or handler cannot leak into the next test or data row.
// The expected values come from the table returned by Described(), shared by the per-control and
// order tests, and from literals written in the tests. Functions ending in _data supply rows to
// the test of the same name, which Qt runs once per row.
constexpr TColor PostGreen = 65408;
// Packed with blue in the high byte: 221 * 65536 + 255 * 256 + 255, which is why the memo's
// palette is later compared with QColor(255, 255, 221).
constexpr TColor MemoYellow = 14548991;

// Compared character for character with the memo, so the odd spelling, doubled spaces and trailing
// blanks are part of the expected text and must not be tidied.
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
// One length per entry of MemoLines, trailing blanks included; the three zeros are the blank
// lines. Because the lengths are written out separately, trimming a blank in both the memo and
// MemoLines still fails.
const int MemoLengths[] = {40, 44, 41, 37, 40, 35, 0, 39, 40, 41, 41, 42, 38, 20, 0, 36, 37, 37, 6, 0, 40};

// The first cast that succeeds decides the name, so a class derived from one tested earlier would
// be reported under the earlier name. A null pointer or an unlisted class gives "?", which then
// shows up in the comparison with the described kind.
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
}

// The window and its controls as described: settings, bounds, texts, faces, order and the controls' own behaviour.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void window();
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
    void sliderClamping_data();
    void sliderClamping();
    void radioGroupClicksOnlyOnChange();
};

void TestLayout::window()
{
    GameWindow g;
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
    // Polls instead of checking once, because the icon arrives only after the first paint, which
    // can come after Show() has returned.
    QTRY_VERIFY(f->Handle()->testAttribute(Qt::WA_SetWindowIcon));
    // With no parent to take an icon from, this box shows what a message box gets from the
    // application alone.
    QMessageBox parentless;
    for (const QIcon& icon : {f->Handle()->windowIcon(), QApplication::windowIcon(), parentless.windowIcon()}) {
        std::set<int> iconSizes;
        // A set drops repeated sizes and ignores their order. A size that is not square goes in as
        // -1, which the expected set lacks, so it fails the comparison.
        for (const QSize& size : icon.availableSizes())
            iconSizes.insert(size.width() == size.height() ? size.width() : -1);
        QCOMPARE(iconSizes, (std::set<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    }
    QCOMPARE(QImage(":/ICON/MAINICON").size(), QSize(32, 32));
    const Qt::WindowFlags flags = f->Handle()->windowFlags();
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    // Equal minimum and maximum sizes would pin the window to one size, so this checks that the
    // user can still resize it.
    QVERIFY(f->Handle()->minimumSize() != f->Handle()->maximumSize());
    QVERIFY(f->OnCreate && f->OnResize && f->OnPaint && f->OnKeyDown && f->OnKeyUp && f->OnCloseQuery);
}

void TestLayout::controls_data()
{
    QTest::addColumn<int>("row");
    // Rows carry just an index into the described controls, so the column stays a plain int; the
    // control's name labels the row in the test output.
    for (int i = 0; i < int(Described().Controls.size()); ++i)
        QTest::newRow(qPrintable(Described().Controls[i].Name)) << i;
}

// Checks one described control: first what all kinds share, then the branch for its own kind.
// Bounds are compared in different ways: Head and Body through their kept design rectangles, whose
// last two values are width and height; labels by top left corner only, since their size follows
// the text; the rest as left, top, right and bottom.
void TestLayout::controls()
{
    QFETCH(int, row);
    const DescribedControl& r = Described().Controls[row];
    GameWindow g;
    TForm1* f = g.f;
    const QString name = r.Name;

    // The described "Panel1" exists in the window as RaceClock and cannot be found by that name,
    // so it is fetched through the member. The checks on name, tab order and font below leave it
    // out for the same reason.
    TControl* c = name == "Panel1" ? f->RaceClock : dynamic_cast<TControl*>(f->FindComponent(name));
    // A failed QVERIFY returns from the test, so nothing below dereferences a null control.
    QVERIFY(c);
    QCOMPARE(c->Parent(), f);
    QCOMPARE(KindOf(c), QString(r.Kind));
    if (name == "Panel1") {
        QVERIFY(!f->Panel1);
        QVERIFY(!f->FindComponent("Panel1"));
    } else {
        QCOMPARE(c->Name(), name);
    }

    // FormCreate sized the bug; the stored bounds are kept as its design geometry.
    if (name == "Head")
        QCOMPARE(f->HeadDesign, (TRect{r.Left, r.Top, r.Width, r.Height}));
    else if (name == "Body")
        QCOMPARE(f->BodyDesign, (TRect{r.Left, r.Top, r.Width, r.Height}));
    else if (KindOf(c) == "TLabel")
        QCOMPARE((QPoint(c->Left(), c->Top())), QPoint(r.Left, r.Top));
    else
        QCOMPARE(c->BoundsRect(), (TRect{r.Left, r.Top, r.Left + r.Width, r.Top + r.Height}));
    // Only windowed controls have a Qt widget of their own. Its geometry must agree with the
    // control's stored bounds, so a change that updates one without the other is caught here.
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        QCOMPARE(w->Handle()->parentWidget(), f->Handle());
        QCOMPARE(w->Handle()->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height()));
        if (name != "Panel1")
            QCOMPARE(w->TabOrder(), r.TabOrder);
    }

    if (name != "Panel1") {
        QCOMPARE(c->Font()->Name(), QString(r.Face));
        QCOMPARE(c->Font()->PixelHeight(), r.Pixels);
        QCOMPARE(c->Font()->Style(), r.Style);
        QCOMPARE(c->Font()->Color(), name == "StaticText1" ? clBlue : clWindowText);
        if (KindOf(c) != "TShape")
            QCOMPARE(c->Caption(), QString(r.Text));
    }

    if (auto* s = dynamic_cast<TShape*>(c)) {
        // The two bug shapes are red inside and out; every other described shape is expected to be
        // green with a black outline.
        const bool bug = name == "Head" || name == "Body";
        QCOMPARE(s->Shape(), stCircle);
        QCOMPARE(s->Brush()->Color, bug ? clRed : PostGreen);
        QCOMPARE(s->Pen()->Color, bug ? clRed : clBlack);
        QCOMPARE(s->Pen()->Width, 1);
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        QCOMPARE(b->Widget()->text(), QString(r.Text));
        QVERIFY(b->OnClick);
    } else if (auto* t = dynamic_cast<TTrackBar*>(c)) {
        QCOMPARE(t->Min(), name == "VBar" ? -100 : -90);
        QCOMPARE(t->Max(), name == "VBar" ? 100 : 90);
        QCOMPARE(t->Position(), 0);
        auto* slider = t->Widget();
        // Both bars lie horizontally, VBar included, whatever its name suggests.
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
        // Wrapping at the widget's width goes with the two hidden scroll bars: a long line folds
        // and does not run out of sight.
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    } else if (auto* s = dynamic_cast<TStaticText*>(c)) {
        auto* label = s->Widget();
        QCOMPARE(label->text(), QString(CreditText));
        // Tested as a bit because the alignment value can also hold a vertical flag, which
        // equality would trip over.
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->font().underline());
        QCOMPARE(s->Align(), alBottom);
        QVERIFY(s->OnClick);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
        QCOMPARE(group->Items(), (QStringList{"Easy", "Harder", "Expert"}));
        QCOMPARE(group->ItemIndex(), 0);
        // The cast relies on the group laying out its buttons in a QGridLayout; getItemPosition
        // exists only there.
        auto* grid = static_cast<QGridLayout*>(group->Handle()->layout());
        for (int i = 0; i < 3; ++i) {
            auto* button = group->ItemButton(i);
            QCOMPARE(button->text(), group->Items()[i]);
            QCOMPARE(button->isChecked(), i == 0);
            int gridRow, column, rowSpan, columnSpan;
            // The spans are fetched because the call requires them. Only row and column are
            // checked: button i sits in row 0, column i, so the three choices form one line.
            grid->getItemPosition(grid->indexOf(button), &gridRow, &column, &rowSpan, &columnSpan);
            QCOMPARE(gridRow, 0);
            QCOMPARE(column, i);
        }
        QVERIFY(group->OnClick);
    }
}

// Compares the names of the form's controls, in order, with the description. Panel1 and RaceClock
// are left out of the two lists because their names differ, so a swap involving the clock goes
// unnoticed here; the final size comparison still counts it.
void TestLayout::creationOrder()
{
    GameWindow g;
    QStringList expected, actual;
    for (const DescribedControl& r : Described().Controls)
        if (r.Name != "Panel1")
            expected << r.Name;
    for (TControl* c : g.f->Controls())
        if (c != g.f->RaceClock)
            actual << c->Name();
    QCOMPARE(actual, expected);
    QCOMPARE(g.f->Controls().size(), Described().Controls.size());
}

void TestLayout::firstLayout()
{
    GameWindow g;
    QVERIFY(g.Show());
    QCOMPARE(QPoint(g.f->StartLbl->Left(), g.f->StartLbl->Top()), QPoint(465, 359));
    QCOMPARE(QPoint(g.f->EndLbl->Left(), g.f->EndLbl->Top()), QPoint(465, 438));
    QCOMPARE(QPoint(g.f->DistanceLbl->Left(), g.f->DistanceLbl->Top()), QPoint(656, 395));
    // TRect takes right and bottom, not width and height: 656 + 228 = 884 and 335 + 50 = 385.
    QCOMPARE(g.f->RaceClock->BoundsRect(), (TRect{656, 335, 656 + 228, 335 + 50}));
    // Spans the full client width of 1468 and ends at the client height of 784, leaving a strip
    // 784 - 761 = 23 pixels high.
    QCOMPARE(g.f->StaticText1->BoundsRect(), (TRect{0, 761, 1468, 784}));
    QCOMPARE(g.f->BugSizeGrp->ItemIndex(), 0);
    QCOMPARE(g.f->VBar->Position(), 0);
    QCOMPARE(g.f->AngleBar->Position(), 0);
    QVERIFY(g.f->BugSizeGrp->ItemButton(0)->isChecked());
}

void TestLayout::memoLines()
{
    GameWindow g;
    const QStringList lines = g.f->Memo1->Lines();
    // Must come before the loop: on a different count the test returns here, so the indexing below
    // stays within all three lists.
    QCOMPARE(lines.size(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(lines[i], QString(MemoLines[i]));
        QCOMPARE(int(lines[i].size()), MemoLengths[i]);
    }
}

void TestLayout::memoIsReadOnlyButSelectable()
{
    GameWindow g;
    QVERIFY(g.Activate());
    auto* edit = g.f->Memo1->Widget();
    const QString before = edit->toPlainText();
    g.f->Memo1->SetFocus();
    // Each of these four keys would alter an editable text in its own way: insert, delete
    // backwards, delete forwards, split a line.
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->toPlainText(), before);
    QVERIFY(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Only sizes are compared because selectedText() separates lines with U+2029 where
    // toPlainText() uses a newline; both are one character, so equal sizes mean everything was
    // selected.
    QCOMPARE(edit->textCursor().selectedText().size(), before.size());
}

// Sets a long caption and then a short one: the width must follow the text both ways, while the
// height and the top left corner stay put.
void TestLayout::labelsSizeToTheirText()
{
    GameWindow g;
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

void TestLayout::drawnFaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    // The installed look-alikes of the stored faces, not whatever fontconfig falls back to.
    QTest::newRow("Turn Angle label, MS Sans Serif") << "Label1" << "Liberation Sans";
    QTest::newRow("instructions, Arial") << "Memo1" << "Liberation Sans";
    QTest::newRow("race clock") << "RaceClock" << "Liberation Sans";
    QTest::newRow("message, Comic Sans MS") << "MsgLbl" << "Comic Neue";
    QTest::newRow("Bug Size group, Aria;") << "BugSizeGrp" << "Liberation Sans";
}

void TestLayout::drawnFaces()
{
    QFETCH(QString, control);
    QFETCH(QString, face);
    GameWindow g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    QFont drawn;
    // A new row in drawnFaces_data needs a branch here, since any name not listed ends up testing
    // MsgLbl.
    if (control == "Memo1")
        drawn = f->Memo1->Handle()->font();
    else if (control == "BugSizeGrp")
        drawn = f->BugSizeGrp->Handle()->font();
    else if (control == "RaceClock")
        drawn = f->RaceClock->Font()->ToQFont();
    else
        drawn = (control == "Label1" ? f->Label1 : f->MsgLbl)->Font()->ToQFont();
    // QFontInfo reports the font actually matched, while QFont::family() would just repeat the
    // requested name. The test therefore depends on the fonts installed on the machine.
    QCOMPARE(QFontInfo(drawn).family(), face);
}

void TestLayout::turnAngleClearsItsSlider()
{
    GameWindow g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    // Measures the caption in the font really used for drawing, since a substitute face can be
    // wider than the stored one and run under the slider at 108.
    const int width = QFontMetrics(f->Label1->Font()->ToQFont()).horizontalAdvance(f->Label1->Caption());
    QCOMPARE(f->AngleBar->Left(), 108);
    QVERIFY2(f->Label1->Left() + width < f->AngleBar->Left(), qPrintable(QString("ends at %1").arg(f->Label1->Left() + width)));
}

void TestLayout::sliderClamping_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // Rows cover one step past a limit, far past it (1000 becomes 90), exactly on it, and inside
    // the range, where -37 must come through unchanged.
    QTest::newRow("VBar 101") << "VBar" << 101 << 100;
    QTest::newRow("VBar -101") << "VBar" << -101 << -100;
    QTest::newRow("VBar 100") << "VBar" << 100 << 100;
    QTest::newRow("VBar -37") << "VBar" << -37 << -37;
    QTest::newRow("AngleBar -91") << "AngleBar" << -91 << -90;
    QTest::newRow("AngleBar 91") << "AngleBar" << 91 << 90;
    QTest::newRow("AngleBar 1000") << "AngleBar" << 1000 << 90;
}

void TestLayout::sliderClamping()
{
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(int, stored);
    GameWindow g;
    // The unchecked cast means every name in the "bar" column has to be that of an existing track
    // bar.
    auto* t = static_cast<TTrackBar*>(g.f->FindComponent(bar));
    t->SetPosition(value);
    QCOMPARE(t->Position(), stored);
    QCOMPARE(t->Widget()->value(), stored);
    // The user's own moves of the thumb reach the stored position.
    auto* slider = t->Widget();
    // Steps towards zero so that there is always room to move, even from a limit: 100 goes to 99,
    // -90 to -89 and -37 to -36. Stepping outwards from a limit would change nothing and fail the
    // last check.
    slider->triggerAction(stored > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(t->Position(), slider->value());
    QCOMPARE(qAbs(t->Position() - stored), 1);
}

// Clicks buttons 0, 2, 2, 1, 0 in turn and expects the running count 0, 1, 1, 2, 3: clicking the
// button already chosen must not raise OnClick.
void TestLayout::radioGroupClicksOnlyOnChange()
{
    GameWindow g;
    QVERIFY(g.Show());
    TRadioGroup* group = g.f->BugSizeGrp;
    int clicks = 0;
    // Copied before the handler is replaced, so that the counting wrapper can still call it; the
    // Body width checks below depend on the real handler running.
    const TNotifyEvent original = group->OnClick;
    group->OnClick = [&](TObject* Sender) {
        ++clicks;
        // Inside the lambda a failed comparison returns from the lambda only: the test is marked
        // as failed, the original handler is skipped, and the clicks below carry on.
        QCOMPARE(Sender, static_cast<TObject*>(group));
        original(Sender);
    };
    const int easyBody = g.f->Body->Width();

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
    // Back on the first choice, the body must have exactly its starting width, so resizing may not
    // build on the previous size.
    QCOMPARE(g.f->Body->Width(), easyBody);
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
