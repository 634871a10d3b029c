// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <qpa/qwindowsysteminterface.h>

#include "GameShortcuts.h"
#include "RecordStore.h"
#include "application.h"
#include "U_Tarnwick2.h"
#include "WindowAssets.h"
#include "game_support.h"

namespace {
// What was open when the event loop next ran: the popup menu's item texts and shortcuts, or a modal dialog's
// name. Both are closed at once.
struct Opened {
    // Each item text is followed by a semicolon, so a menu holding only Pause reads "Pause;". An
    // empty string means that no menu item was seen.
    QString Menu, Dialog;
    QList<QKeySequence> MenuShortcuts;
    // Stays true until an item has a shortcut that the menu hides, so it is true as well when no
    // menu opened. A test must also look at Menu or MenuShortcuts.
    bool ShortcutsShown = true;

    // Call this before the key or event under test: a menu or dialog may run its own event loop,
    // and then only a timer already waiting can look at it and close it. The timer holds this
    // object's address, so the event loop must run before the object goes out of scope. It fires
    // once; what opens later is neither noted nor closed.
    void WatchOnce()
    {
        QTimer::singleShot(0, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) {
                    Menu += a->text() + ";";
                    MenuShortcuts << a->shortcut();
                    ShortcutsShown = ShortcutsShown && (a->shortcut().isEmpty() || a->isShortcutVisibleInContextMenu());
                }
                menu->close();
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Dialog = modal->objectName();
                modal->close();
            }
        });
    }
};

// Easy, Harder, Expert: 0.8, 0.9 and 1.0 times the 70-pixel design body.
constexpr int BodyWidthOf[] = {56, 63, 70};
}

// Drives the game window by keyboard alone, apart from the clicks that set up a starting choice.
// Each test gets a new form from init, which also wraps two of its event handlers with counters,
// and the fakes record what the game would open or report. Tests send keys to the focused widget
// and then compare the form's state, the fakes and the counters. The fakes and the temporary
// directory last for the whole run, so init empties the fakes' lists each time.
class KeyboardTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    QTemporaryDir dir;
    // The form only holds a raw pointer to this store, so the store has to outlive the form's use
    // of it.
    std::unique_ptr<TRecordStore> store;
    int groupClicks = 0;
    int keyDowns = 0;

    // Null when no widget of the application has the focus. Read it again after each key, since
    // the key may have moved the focus.
    QWidget* focus() const { return QApplication::focusWidget(); }
    QWidget* item(int Index) const { return f->BugSizeGrp->ItemButton(Index); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        fakes.Shell.Opened.clear();
        fakes.Errors.Boxes.clear();
        f = new TForm1(nullptr);
        Application->ClearTerminated();
        store = std::make_unique<TRecordStore>(dir.path(), [](const QString&) {});
        store->Load();
        f->Records = store.get();
        groupClicks = keyDowns = 0;
        // The original handler is copied before it is replaced. The wrapper counts and then calls
        // that copy, so the game behaves as usual; calling through the form's property instead
        // would make the wrapper call itself.
        const TNotifyEvent click = f->BugSizeGrp->OnClick;
        f->BugSizeGrp->OnClick = [this, click](TObject* s) { ++groupClicks; click(s); };
        const TKeyEvent down = f->OnKeyDown;
        f->OnKeyDown = [this, down](TObject* s, WORD& k, TShiftState sh) { ++keyDowns; down(s, k, sh); };
        QVERIFY(ActivateGame(f));
    }
    void cleanup()
    {
        // The window is closed first, while the store that its Records points to still exists. The
        // terminated flag is cleared last, so that a test which closed the game does not affect
        // the next one.
        CloseGame(fakes, f);
        store.reset();
        Application->ClearTerminated();
    }

    void bugSizeArrows_data();
    void bugSizeArrows();
    void bugSizeArrowReleaseStopsTheSteps();
    void tabCycle_data();
    void tabCycle();
    void everyTabStopShowsItsFocus();
    void creditLineKeys_data();
    void creditLineKeys();
    void shortcuts_data();
    void shortcuts();
    void shortcutsDuringTheFlash_data();
    void shortcutsDuringTheFlash();
    void menuShowsItsShortcuts();
    void ctrlHInTheOpenMenu();
    void menuKeyAsTheDisplaySendsIt_data();
    void menuKeyAsTheDisplaySendsIt();
};

void KeyboardTest::menuKeyAsTheDisplaySendsIt_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<bool>("pointerOnBackground");     // else on the focused control
    QTest::newRow("memo") << "Memo1" << false;     // a text box has a menu of its own for such requests
    QTest::newRow("Reset") << "ResetBtn" << false;
    QTest::newRow("Reset, pointer on the background") << "ResetBtn" << true;
    QTest::newRow("slider, pointer on the background") << "VBar" << true;
}

void KeyboardTest::menuKeyAsTheDisplaySendsIt()
{
    // X11 and Wayland send the Menu key as a keyboard request for a context menu first, then as the key itself:
    // one menu opens, the game's, from any control and wherever the pointer stands.
    QFETCH(QString, focusOn);
    QFETCH(bool, pointerOnBackground);
    static_cast<TWinControl*>(f->FindComponent(focusOn))->SetFocus();
    QWidget* target = focus();
    QVERIFY(target);
    // The request carries the pointer's place; 700, 600 is open course between MsgLbl and the bottom gate.
    const QPoint at = pointerOnBackground ? target->mapFrom(f->Handle(), QPoint(700, 600)) : target->rect().center();
    // Two separate records tell which of the two events opened the menu: the first must stay
    // empty, the second must hold the game's menu.
    Opened fromRequest, fromKey;
    fromRequest.WatchOnce();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    // Lets the first watcher fire before the key is sent. Left waiting, it would take the menu
    // that the key opens, and fromKey would stay empty.
    QCoreApplication::processEvents();
    QCOMPARE(fromRequest.Menu, QString());
    fromKey.WatchOnce();
    QTest::keyClick(target, Qt::Key_Menu);
    QCoreApplication::processEvents();
    QVERIFY2(fromKey.Menu.startsWith("Best laps"), qPrintable("the Menu key opened: " + fromKey.Menu));
}

void KeyboardTest::ctrlHInTheOpenMenu()
{
    // The key the menu shows beside Best laps works while the menu is open; whatever is open then is closed.
    f->Memo1->SetFocus();
    QString dialog;
    // A QVERIFY that fails inside a lambda leaves only the lambda. The flag lets the test body see
    // whether the key press was reached at all.
    bool pressed = false, menuUnderDialog = false;
    QTimer::singleShot(0, [&] {
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Queued before Ctrl+H is pressed, because the dialog may hold up keyClick until something
        // closes it. If no dialog came, the other branch closes the menu, so the test fails on the
        // dialog's name and does not hang. The QPointer turns null if the menu is deleted in the
        // meantime.
        QTimer::singleShot(0, [&, menu] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialog = modal->objectName();
                menuUnderDialog = QApplication::activePopupWidget() || (menu && menu->isVisible());
                modal->close();
            } else if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                m->close();
            }
        });
        pressed = true;
        QTest::keyClick(menu, Qt::Key_H, Qt::ControlModifier);
    });
    // The result is read straight after this call, so both timers have to run inside it, while the
    // menu is open.
    QTest::keyClick(focus(), Qt::Key_Menu);
    QVERIFY(pressed);
    QCOMPARE(dialog, QString("bestLapsDialog"));
    QVERIFY2(!menuUnderDialog, "Ctrl+H showed the best laps with the menu still open: the menu closes first");
}

void KeyboardTest::bugSizeArrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const struct { const char* name; int key; int step; } keys[] = {
        {"Right", Qt::Key_Right, 1}, {"Down", Qt::Key_Down, 1}, {"Left", Qt::Key_Left, -1}, {"Up", Qt::Key_Up, -1}};
    const char* names[] = {"Easy", "Harder", "Expert"};
    // Makes twelve rows, with the choice wrapping at both ends. Adding 3 keeps the remainder from
    // going negative: Left from Easy gives (0 - 1 + 3) % 3 = 2, Expert, and Right from Expert
    // gives (2 + 1 + 3) % 3 = 0, Easy.
    for (int from = 0; from < 3; ++from)
        for (const auto& k : keys)
            QTest::addRow("%s %s", names[from], k.name) << from << k.key << (from + k.step + 3) % 3;
}

void KeyboardTest::bugSizeArrows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QTest::mouseClick(item(from), Qt::LeftButton);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), from);
    QCOMPARE(focus(), item(from));
    // The mouse click above may have counted too; from here on the counters see only the arrow
    // key.
    groupClicks = keyDowns = 0;

    // Press and release are sent apart, to show that the choice, the focus and the body width have
    // all changed on the press.
    QTest::keyPress(item(from), Qt::Key(key));
    QCOMPARE(f->BugSizeGrp->ItemIndex(), to);
    QCOMPARE(focus(), item(to));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(static_cast<QRadioButton*>(item(i))->isChecked(), i == to);
    QCOMPARE(groupClicks, 1);
    QCOMPARE(f->Body->Width(), BodyWidthOf[to]);
    // The arrow must not reach the form's OnKeyDown, where it would steer: the turn and speed
    // steps stay at 0.
    QCOMPARE(keyDowns, 0);
    QCOMPARE(f->TurnStep, 0);
    QCOMPARE(f->SpeedStep, 0);
    // The release goes to the newly focused button, as it would with a real keyboard, and must not
    // count as a second click or move the choice again.
    QTest::keyRelease(item(to), Qt::Key(key));
    QCOMPARE(groupClicks, 1);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), to);
}

void KeyboardTest::bugSizeArrowReleaseStopsTheSteps()
{
    // A key's release reaches the window wherever the focus went, also after an arrow in the group.
    f->Memo1->SetFocus();
    QTest::keyPress(focus(), Qt::Key_Up);
    QCOMPARE(f->SpeedStep, 1);
    // Moves the focus while Up is still held; no release of Up is ever sent. The speed step can
    // therefore only return to 0 through the release of Right.
    item(0)->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(focus(), Qt::Key_Right);
    QTest::keyRelease(focus(), Qt::Key_Right);
    QCOMPARE(f->SpeedStep, 0);
    QCOMPARE(f->BugSizeGrp->ItemIndex(), 1);
}

void KeyboardTest::tabCycle_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("back");
    QTest::newRow("Tab, Easy checked") << 0 << false;
    QTest::newRow("Tab, Expert checked") << 2 << false;
    QTest::newRow("Shift+Tab, Harder checked") << 1 << true;
}

void KeyboardTest::tabCycle()
{
    QFETCH(int, checked);
    QFETCH(bool, back);
    // The group counts as one stop, its checked button, so the expected cycle depends on this
    // choice.
    f->BugSizeGrp->SetItemIndex(checked);
    f->ResetBtn->SetFocus();
    // The tab order of the stored layout; the clock is no stop and neither is the window itself.
    QList<QWidget*> cycle{f->ResetBtn->Handle(), f->VBar->Handle(), f->AngleBar->Handle(), f->Memo1->Handle(),
                          f->StartBtn->Handle(), f->StaticText1->Handle(), item(checked)};
    // Reset stays in front because the walk starts there; only the other six stops are turned
    // round for Shift+Tab.
    if (back)
        std::reverse(cycle.begin() + 1, cycle.end());
    // Runs one step past the last index: with seven stops, i = 7 gives cycle[0], which checks that
    // the walk closes at Reset.
    for (int i = 1; i <= cycle.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(focus(), cycle[i % cycle.size()]);
    }
    QCOMPARE(f->BugSizeGrp->ItemIndex(), checked);
    // Neither setting the index in code nor tabbing through the group may fire OnClick.
    QCOMPARE(groupClicks, 0);
}

void KeyboardTest::everyTabStopShowsItsFocus()
{
    f->ResetBtn->SetFocus();
    QList<QWidget*> stops;
    QList<QImage> focused;
    // Walks with Tab until the first stop comes round again, taking a picture of each stop while
    // it has the focus. The limit of 20 ends the loop if the focus never gets back.
    do {
        stops << focus();
        focused << focus()->grab().toImage();
        QTest::keyClick(focus(), Qt::Key_Tab);
    } while (focus() != stops.front() && stops.size() < 20);
    QCOMPARE(stops.size(), 7);
    for (int i = 0; i < stops.size(); ++i) {
        QVERIFY2(stops[i] != f->Handle(), "the window itself is a Tab stop");
        // Giving the focus to the next stop takes it from this one, so the second picture shows
        // the same widget unfocused. Equal pictures mean that the user could not see where the
        // focus is.
        stops[(i + 1) % stops.size()]->setFocus(Qt::TabFocusReason);
        QVERIFY2(stops[i]->grab().toImage() != focused[i], qPrintable(stops[i]->metaObject()->className()
                                                                       + QString(" shows no focus")));
    }
}

void KeyboardTest::creditLineKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Return held") << int(Qt::Key_Return) << true;
}

void KeyboardTest::creditLineKeys()
{
    QFETCH(int, key);
    QFETCH(bool, held);
    f->StartBtn->SetFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), f->StaticText1->Handle());
    QTest::keyPress(focus(), Qt::Key(key));
    if (held) {
        // The last argument marks the event as an auto-repeat, which is what a held key sends
        // after its first press.
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focus(), &again);
    }
    QTest::keyRelease(focus(), Qt::Key(key));
    // Compares the whole list, so a second opening from the repeat or the release would fail as
    // well.
    QCOMPARE(fakes.Shell.Opened, std::vector<String>{CreditUrl()});
    QCOMPARE(focus(), f->StaticText1->Handle());
}

void KeyboardTest::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<bool>("inRace");
    QTest::addColumn<bool>("opensPage");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("menu");
    const QKeySequence f1(Qt::Key_F1), quit(Qt::CTRL | Qt::Key_Q), laps(Qt::CTRL | Qt::Key_H);
    const QKeySequence menuKey(Qt::Key_Menu), shiftF10(Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("F1 on the memo") << f1 << "Memo1" << false << true << false << "" << false;
    QTest::newRow("F1 in a race") << f1 << "Memo1" << true << true << false << "" << false;
    QTest::newRow("Ctrl+Q on Start") << quit << "StartBtn" << false << false << true << "" << false;
    QTest::newRow("Ctrl+Q in a race") << quit << "AngleBar" << true << false << true << "" << false;
    QTest::newRow("Ctrl+H on the slider") << laps << "VBar" << false << false << false << "bestLapsDialog" << false;
    QTest::newRow("Ctrl+H in a race") << laps << "VBar" << true << false << false << "" << false;
    QTest::newRow("Menu on the memo") << menuKey << "Memo1" << false << false << false << "" << true;
    QTest::newRow("Menu on Reset") << menuKey << "ResetBtn" << false << false << false << "" << true;
    QTest::newRow("Menu in a race") << menuKey << "Memo1" << true << false << false << "" << true;     // Pause
    QTest::newRow("Shift+F10 on the credit line") << shiftF10 << "StaticText1" << false << false << false << "" << true;
    QTest::newRow("Shift+F10 in a race") << shiftF10 << "StartBtn" << true << false << false << "" << true;
}

void KeyboardTest::shortcuts()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, focusOn);
    QFETCH(bool, inRace);
    QFETCH(bool, opensPage);
    QFETCH(bool, closes);
    QFETCH(QString, dialog);
    QFETCH(bool, menu);
    static_cast<TWinControl*>(f->FindComponent(focusOn))->SetFocus();
    QWidget* target = focus();
    QVERIFY(target);
    Opened opened;
    // Used both with and without a race. The watcher is set first, and processEvents lets it fire
    // even if the key opened nothing, so it never outlives the record it writes to.
    const auto press = [&] {
        opened.WatchOnce();
        QTest::keySequence(target, key);
        QCoreApplication::processEvents();
    };
    // The key comes on pass 5, well inside the race, and 15 more passes follow to show that the
    // race goes on.
    constexpr int PressAt = 5, Passes = 20;
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int n) {
        if (n == PressAt)
            press();
        if (n == Passes)
            driver.Stop();
    };
    if (inRace)
        driver.Run();
    else
        press();

    // The expected flag doubles as a count: false is 0 pages, true exactly 1.
    QCOMPARE(fakes.Shell.Opened.size(), size_t(opensPage));
    QCOMPARE(!f->Handle()->isVisible(), closes);
    QCOMPARE(opened.Dialog, dialog);
    QCOMPARE(!opened.Menu.isEmpty(), menu);
    if (menu && inRace)
        QCOMPARE(opened.Menu, QString("Pause;"));     // the race's own menu
    if (inRace)
        QCOMPARE(driver.Pass, closes ? PressAt : Passes);     // closing ends the race; the others leave it running
    QVERIFY(fakes.Errors.Boxes.empty());
}

void KeyboardTest::shortcutsDuringTheFlash_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("opensPage");
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << true;
    QTest::newRow("Ctrl+H") << QKeySequence(Qt::CTRL | Qt::Key_H) << false;
    QTest::newRow("Menu") << QKeySequence(Qt::Key_Menu) << false;
}

void KeyboardTest::shortcutsDuringTheFlash()
{
    // Pressed during the flash, the key waits in the queue until the flash ends; the race is running by then.
    QFETCH(QKeySequence, key);
    QFETCH(bool, opensPage);
    f->Memo1->SetFocus();
    Opened opened;
    RaceDriver driver(fakes.Clock, f);
    // Asynchronous delivery puts both key events in the window system's queue, as a real key press
    // would be. QTest's key functions would deliver them at once, in the middle of the flash.
    driver.OnFlash = [&](int n) {
        if (n == 3) {
            opened.WatchOnce();
            QWindow* window = f->Handle()->windowHandle();
            const int code = key[0].key();
            const Qt::KeyboardModifiers mods = key[0].keyboardModifiers();
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, code, mods);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease, code, mods);
        }
    };
    driver.OnPass = [&](int n) {
        if (n == 10)
            driver.Stop();
    };
    driver.Run();
    // The outcome is that of a key pressed in a race: F1 still opens its page, while Ctrl+H shows
    // no dialog.
    QCOMPARE(fakes.Shell.Opened.size(), size_t(opensPage));
    QCOMPARE(opened.Dialog, QString());
    QCOMPARE(opened.Menu, QString());
    QCOMPARE(driver.Pass, 10);
}

void KeyboardTest::menuShowsItsShortcuts()
{
    f->Memo1->SetFocus();
    Opened opened;
    opened.WatchOnce();
    QTest::keyClick(focus(), Qt::Key_Menu);
    QVERIFY(opened.Menu.startsWith(QString::fromUtf8("Best laps…;")));
    // With an empty list, value(0) gives an empty sequence, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(opened.MenuShortcuts.value(0), QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(opened.ShortcutsShown);
}

QTEST_MAIN(KeyboardTest)
#include "test_withoutmouse.moc"
