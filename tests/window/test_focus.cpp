// SPDX-License-Identifier: MIT
#include <QtTest>
#include "game_support.h"
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include "application.h"

// Focus and keys: the first focus, the arrows' routing, releases wherever the focus went, buttons from the keyboard.
class TestFocus : public QObject {
    Q_OBJECT
private slots:
    // Nothing sets the focus here, so the widget found is the one the window chose itself.
    // Activate must succeed first, because QApplication::focusWidget() answers only for an active
    // window.
    void firstFocusIsResetBtn();
    // Qt Test runs the _data slot first and then the slot of the same name once for each row, so
    // the two names must stay in step.
    void keyboardRouting_data();
    void keyboardRouting();
    void releaseReachesTheWindowWhereverTheFocusWent_data();
    void releaseReachesTheWindowWhereverTheFocusWent();
    void buttonsFromTheKeyboard_data();
    void buttonsFromTheKeyboard();
    void focusedButtonShowsTheFocusFrame();
};

void TestFocus::firstFocusIsResetBtn()
{
    GameWindow g;
    QVERIFY(g.Activate());
    QCOMPARE(QApplication::focusWidget(), g.f->ResetBtn->Handle());
}

// The rows fall into two groups. From the buttons and StaticText1 an arrow moves the focus and
// steers nothing. From VBar, AngleBar and Memo1 the focus stays and the arrow steers: Up is speed
// 1, Down speed -1, Right turn 1, Left turn -1.
void TestFocus::keyboardRouting_data()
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

// Press and release are sent separately, so the steering can be read while the key is down and
// again once it is up.
void TestFocus::keyboardRouting()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, moveTo);
    QFETCH(int, turn);
    QFETCH(int, speed);

    GameWindow g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int downs = 0, ups = 0;
    // The form's own handlers are copied before they are replaced. The wrappers count a call and
    // pass it on, so the form still reacts to the key while the test counts.
    const TKeyEvent down = f->OnKeyDown, up = f->OnKeyUp;
    f->OnKeyDown = [&](TObject* s, WORD& k, TShiftState sh) { ++downs; down(s, k, sh); };
    f->OnKeyUp = [&](TObject* s, WORD& k, TShiftState sh) { ++ups; up(s, k, sh); };

    QWidget* start = g.FocusTarget(focus);
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // Arrow keys in a group of radio buttons usually check another item too, so the selection is
    // noted before the key and compared after it.
    const int groupIndex = f->BugSizeGrp->ItemIndex();

    QTest::keyPress(start, Qt::Key(key));
    if (moveTo.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(downs, 1);
        // For "VBar left" this expects TurnStep -1 and SpeedStep 0 while the key is held, and 0
        // for both after the release.
        QCOMPARE(f->TurnStep, turn);
        QCOMPARE(f->SpeedStep, speed);
        // The window consumed the key: the slider's thumb did not move by itself.
        QCOMPARE(f->VBar->Position(), 0);
        QCOMPARE(f->AngleBar->Position(), 0);
        // The Qt slider is read besides the form's Position, so a move that only one of the two
        // noticed still fails the test.
        QCOMPARE(f->VBar->Widget()->value(), 0);
        QCOMPARE(f->AngleBar->Widget()->value(), 0);
        QTest::keyRelease(start, Qt::Key(key));
        QCOMPARE(ups, 1);
        QCOMPARE(f->TurnStep, 0);
        QCOMPARE(f->SpeedStep, 0);
    } else {
        QVERIFY(QApplication::focusWidget() != start);
        // Inside the group the focus sits on one of its radio buttons, so the parent of the
        // focused widget is compared with the group.
        if (moveTo == "BugSizeGrp")
            QCOMPARE(QApplication::focusWidget()->parentWidget(), f->BugSizeGrp->Handle());
        else if (moveTo != "*")
            QCOMPARE(QApplication::focusWidget(), g.FocusTarget(moveTo));
        // A key that moves the focus must not reach the window's key handler as well, or one press
        // would both move and steer.
        QCOMPARE(downs, 0);
        QCOMPARE(f->TurnStep, 0);
        QCOMPARE(f->SpeedStep, 0);
        QCOMPARE(f->BugSizeGrp->ItemIndex(), groupIndex);
        // The index and the checked state of the Qt button are separate, so both must show that
        // passing the focus in selected nothing.
        QVERIFY(f->BugSizeGrp->ItemButton(groupIndex)->isChecked());
    }
    QCOMPARE(f->VBar->Position(), 0);
    QCOMPARE(f->AngleBar->Position(), 0);
}

// Each row presses an arrow where it steers and lets it come up elsewhere. If the window missed
// that release, the steering would go on with no key down.
void TestFocus::releaseReachesTheWindowWhereverTheFocusWent_data()
{
    QTest::addColumn<QString>("from");     // takes arrows: the press steers
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");       // where the focus is when the key comes up
    QTest::addColumn<bool>("byClick");     // a click on it, else the program, moved the focus

    QTest::newRow("Memo1 to StartBtn") << "Memo1" << int(Qt::Key_Up) << "StartBtn" << false;
    QTest::newRow("VBar to ResetBtn") << "VBar" << int(Qt::Key_Left) << "ResetBtn" << false;
    // The click lands on the item that is already checked, so the index is still 0 at the end, as
    // the test expects of every row.
    QTest::newRow("Memo1, the checked item clicked") << "Memo1" << int(Qt::Key_Up) << "BugSizeGrp" << true;
    QTest::newRow("AngleBar to BugSizeGrp") << "AngleBar" << int(Qt::Key_Down) << "BugSizeGrp" << false;
    QTest::newRow("Memo1, the credit line clicked") << "Memo1" << int(Qt::Key_Up) << "StaticText1" << true;
    QTest::newRow("VBar to StaticText1") << "VBar" << int(Qt::Key_Right) << "StaticText1" << false;
}

void TestFocus::releaseReachesTheWindowWhereverTheFocusWent()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(bool, byClick);

    GameWindow g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int ups = 0;
    const TKeyEvent up = f->OnKeyUp;
    f->OnKeyUp = [&](TObject* s, WORD& k, TShiftState sh) { ++ups; up(s, k, sh); };

    g.FocusTarget(from)->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(g.FocusTarget(from), Qt::Key(key));
    // Without this check the zeros at the end would prove nothing, as a press that never steered
    // would pass too. Up and Down change one step, Left and Right the other, so either will do.
    QVERIFY(f->SpeedStep != 0 || f->TurnStep != 0);
    if (byClick)
        QTest::mouseClick(g.FocusTarget(to), Qt::LeftButton);
    else
        g.FocusTarget(to)->setFocus(Qt::OtherFocusReason);
    // The release goes to whatever has the focus now, as from a real keyboard, and not to the
    // widget named in the row: a click need not give that widget the focus.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyRelease(focus, Qt::Key(key));
    // Exactly one: the release is neither lost on the way nor delivered twice.
    QCOMPARE(ups, 1);
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), 0);
}

// Four Tabs lead from ResetBtn to StartBtn. In each row one of starts and resets is 1 and the
// other 0, and the test picks its button by that.
void TestFocus::buttonsFromTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");         // from ResetBtn, which has the focus first
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");        // the keyboard repeats the press before the release
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("resets");

    QTest::newRow("Space on StartBtn") << 4 << int(Qt::Key_Space) << false << 1 << 0;
    QTest::newRow("Return on StartBtn") << 4 << int(Qt::Key_Return) << false << 1 << 0;
    // Qt has two codes for this key, Key_Return on the main block and Key_Enter on the keypad, so
    // both need a row.
    QTest::newRow("keypad Enter on StartBtn") << 4 << int(Qt::Key_Enter) << false << 1 << 0;
    QTest::newRow("Space held on StartBtn") << 4 << int(Qt::Key_Space) << true << 1 << 0;
    QTest::newRow("Return held on StartBtn") << 4 << int(Qt::Key_Return) << true << 1 << 0;
    QTest::newRow("Space on ResetBtn") << 0 << int(Qt::Key_Space) << false << 0 << 1;
    QTest::newRow("Return on ResetBtn") << 0 << int(Qt::Key_Return) << false << 0 << 1;
}

void TestFocus::buttonsFromTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(int, starts);
    QFETCH(int, resets);

    GameWindow g;
    QVERIFY(g.Activate());
    TForm1* f = g.f;
    int started = 0, reset = 0;
    const TNotifyEvent start = f->StartBtn->OnClick, resetClick = f->ResetBtn->OnClick;
    f->StartBtn->OnClick = [&](TObject* s) { ++started; start(s); };
    f->ResetBtn->OnClick = [&](TObject* s) { ++reset; resetClick(s); };
    // The key under test has to start the race, so the driver is only installed here, not run. It
    // stops the race on its first pass, which lets the key press return.
    RaceDriver driver(g.fakes.Clock, g.f);
    driver.OnPass = [&](int) { driver.Stop(); };
    driver.Install();

    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TButton* button = starts ? f->StartBtn : f->ResetBtn;
    QCOMPARE(QApplication::focusWidget(), button->Handle());
    // Position and step start away from 0, so the zeros checked at the end can only come from the
    // button's work.
    f->VBar->SetPosition(40);
    f->SpeedStep = 1;
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyPress(button->Handle(), Qt::Key(key), keypad);
    if (held) {
        // The last argument marks the event as an auto-repeat, which is what a held key sends. It
        // must not count as a second click.
        QKeyEvent again(QEvent::KeyPress, key, keypad, QString(), true);
        QApplication::sendEvent(button->Handle(), &again);
    }
    QTest::keyRelease(button->Handle(), Qt::Key(key), keypad);

    QCOMPARE(started, starts);
    QCOMPARE(reset, resets);
    // Clicks and races are counted apart: a click on StartBtn must give one race, a click on
    // ResetBtn none.
    QCOMPARE(driver.Races, starts);
    QCOMPARE(f->VBar->Position(), 0);
    QCOMPARE(f->SpeedStep, 0);
    QVERIFY2(!button->Widget()->isDown(), "the button stays down");
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

void TestFocus::focusedButtonShowsTheFocusFrame()
{
    GameWindow g;
    QVERIFY(g.Activate());
    const auto look = [](TButton* b) { return b->Handle()->grab().toImage(); };
    // Both pictures are taken before any Tab, with ResetBtn focused and StartBtn not. After four
    // Tabs the roles are swapped, so each button must look different from its own earlier picture.
    const QImage resetFocused = look(g.f->ResetBtn), startPlain = look(g.f->StartBtn);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.f->StartBtn->Handle());
    QVERIFY2(look(g.f->ResetBtn) != resetFocused, "the first focus shows no frame");
    QVERIFY2(look(g.f->StartBtn) != startPlain, "the focus Tab gave shows no frame");
}

QTEST_MAIN(TestFocus)
#include "test_focus.moc"
