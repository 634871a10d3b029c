// SPDX-License-Identifier: MIT
#include <QLockFile>
#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QScopeGuard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "GhostFiles.h"
#include "LapChart.h"
#include "RecordStore.h"
#include "RecordsDialog.h"
#include "U_Tarnwick2.h"
#include "game_support.h"
#include "popups.h"
#include "test_files.h"

namespace {
// Races on a shown form with a fake clock and checks which laps reach the records file, then what
// the right-click menu and its dialogs show and delete. The form's store and ghost files belong to
// the fixture and work on one temporary folder. reload makes both anew from that folder, so a test
// that calls it after a race reads what was saved and not what was in memory. cleanup closes the
// form and then requires that no warning was gathered.
constexpr long double HalfPi = ExtendedPi / 2;
const QString ShowText = QString::fromUtf8("Best laps…");
const QString ForgetText = QString::fromUtf8("Forget best laps…");
const QString ExportText = QString::fromUtf8("Export best lap…");
const QString FriendText = QString::fromUtf8("Race a friend's lap…");


}

class BestLapsTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    // Null until init opens a form. It stands above driver, which is given it, because members are
    // built in the order they are declared.
    TForm1* f = nullptr;
    QTemporaryDir dir;
    // Owned here and lent to the form as plain pointers, so the store and the ghost files must
    // outlive the form's use of them; cleanup closes the form while both still exist.
    std::unique_ptr<TRecordStore> store;
    std::unique_ptr<TGhostFiles> ghosts;
    QStringList warnings;
    RaceDriver driver{fakes.Clock, f};

    // Sets up one pass of the race, to be called from OnPass. Seconds is the whole time the pass
    // is to cover.
    void setPass(long double Heading, int Speed, double Seconds)
    {
        f->Heading = Heading;
        f->VBar->SetPosition(Speed);
        f->AngleBar->SetPosition(0);
        // The pass adds 0.01 s of its own, so 0.25 advances the clock by 0.24 here; at a speed of
        // 100 that makes 25 pixels.
        fakes.Clock.Advance(Seconds - 0.01);
    }
    QStringList rightClick(QPoint P, const QString& Choose = {}) { return RightClickMenu(f->Handle(), P, Choose); }
    void reload()
    {
        store = std::make_unique<TRecordStore>(dir.path(), [this](const QString& Line) { warnings << Line; });
        store->Load();
        ghosts = std::make_unique<TGhostFiles>(dir.path(), [this](const QString& Line) { warnings << Line; });
        // The old objects are gone by now, so the form must get the new addresses before it runs
        // again.
        f->Records = store.get();
        f->Ghosts = ghosts.get();
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // The folder serves all the tests, so the last one's laps must go before reload reads the
        // file.
        QFile::remove(dir.filePath("records.json"));
        warnings.clear();
        // The hook left by the last test refers to that test's local variables, which no longer
        // exist.
        driver.OnPass = nullptr;
        QVERIFY(OpenShownGame(f));
        reload();
    }
    void cleanup()
    {
        // Closed before the check, since a failing QCOMPARE returns and would leave the form open
        // for the next test.
        CloseGame(fakes, f);
        QCOMPARE(warnings, QStringList());
    }

    void penaltyLap();
    void cleanLap();
    void notALap_data();
    void notALap();
    void menuWhere_data();
    void menuWhere();
    void menuNotDuringARace();
    void dialogShowsTheBest();
    void dialogRanksEachBugSize();
    void dialogSaysWhyLapsAreNotKept_data();
    void dialogSaysWhyLapsAreNotKept();
    void forget_data();
    void forget();
    void dialogReadWithTheKeyboard();
};

void BestLapsTest::penaltyLap()
{
    // The index of the chosen size is what the lap must carry as BugSize, so a choice other than
    // the first is made.
    f->BugSizeGrp->SetItemIndex(1);
    driver.OnPass = [&](int n) {
        if (n == 1)
            setPass(HalfPi, -100, 0.25);     // tail first over the End line at once
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    // From here on the lap is the one read back from the file.
    reload();
    QCOMPARE(store->Laps().size(), size_t(1));
    const TLap lap = store->Laps()[0];
    QCOMPARE(lap.BugSize, 1);
    QVERIFY(lap.Penalty);
    QCOMPARE(lap.Distance, 25);
    QCOMPARE(QString::fromStdString(ClockText(lap.TimeMs)), f->RaceClock->Caption());
    // The clock's time is a part of a day, turned into milliseconds here. The caption above
    // compares whole seconds; this compares the lap to the millisecond.
    QCOMPARE(lap.TimeMs, std::llrint(f->RaceClock->currenttime() * 86400000.0));
    // The moment it ended, in the released format's local time to the second, as tests/data/records-v1.json has it.
    const QDateTime ended = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(std::llround(fakes.Clock.Time * 86400000.0));
    QCOMPARE(ended.date(), QDate(2026, 12, 22));
    QCOMPARE(QString::fromStdString(lap.When), ended.toString("yyyy-MM-ddTHH:mm:ss"));
    // The penalty adds ten minutes to the race clock but not to the time of day, so the lap still
    // ends within the minute after noon.
    QVERIFY(QRegularExpression("^2026-12-22T12:00:\\d\\d$").match(QString::fromStdString(lap.When)).hasMatch());
}

void BestLapsTest::cleanLap()
{
    // Jumps from gate to gate clockwise, the last one over the End line, each in one pass.
    Point at = EasyHome;
    driver.OnPass = [&](int n) {
        CleanLapPass(f, fakes.Clock, at, n, 12.345);     // standing at home first: a lap of some seconds and milliseconds
        // The tick is called directly, without waiting for a timer to fire.
        if (n == 5)
            f->RaceClock->TimerTick(nullptr);
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
    reload();
    QCOMPARE(store->Laps().size(), size_t(1));
    const TLap lap = store->Laps()[0];
    QCOMPARE(lap.BugSize, 0);
    QVERIFY(!lap.Penalty);
    // The caption may be padded in front, as in "  1370 pixels traveled"; skipping empty parts
    // makes the first section the number.
    QCOMPARE(QString::number(lap.Distance), f->DistanceLbl->Caption().section(' ', 0, 0, QString::SectionSkipEmpty));
    QCOMPARE(QString::fromStdString(ClockText(lap.TimeMs)), f->RaceClock->Caption());
}

void BestLapsTest::notALap_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Reset") << "reset";
    QTest::newRow("Start again") << "start";
    QTest::newRow("a new size of the window") << "resize";
    // Here the lap does reach the End line, and the reset comes while the finish is still being
    // dealt with.
    QTest::newRow("Reset served while the penalty is put on the clock") << "reset at the finish";
}

void BestLapsTest::notALap()
{
    QFETCH(QString, how);
    // The pass count begins again at 1 with a new race, so races tells the first one, which is
    // disturbed in pass 3, from one begun by that disturbance.
    int races = 0;
    driver.OnPass = [&](int n) {
        if (n == 1)
            ++races;
        if (n == 3 && races == 1) {
            if (how == "reset")
                f->ResetBtnClick(f->ResetBtn);
            if (how == "start")
                f->StartBtnClick(f->StartBtn);
            if (how == "resize")
                f->SetClientSize(f->ClientWidth() + 40, f->ClientHeight() + 20);
        } else if (n == 3) {
            // A later race is ended in its third pass, before it can finish a lap of its own;
            // without this the driver would go on running.
            f->SetTag(1);
        }
        if (n == 2)
            setPass(HalfPi, -100, 0.05);     // on the way to the End line
        if (n == 1 && how == "reset at the finish") {
            setPass(HalfPi, -100, 0.25);     // tail first over the End line at once
            // Queued and not called here, so the reset runs when events are next served, after
            // this pass has been set up.
            QMetaObject::invokeMethod(qApp, [this] { f->ResetBtnClick(f->ResetBtn); }, Qt::QueuedConnection);
        }
    };
    driver.Run();
    QVERIFY(store->Laps().empty());
    // init removed the file, so its absence shows that nothing was written, where the line above
    // looks at the store in memory.
    QVERIFY(!QFile::exists(dir.filePath("records.json")));
}

void BestLapsTest::menuWhere_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("offered");
    // The points are places in the form as it opens, so moving a control on the form means moving
    // its point here.
    QTest::newRow("the background") << QPoint(700, 200) << true;
    QTest::newRow("a label") << QPoint(54, 73) << true;
    QTest::newRow("a post") << QPoint(967, 344) << true;
    QTest::newRow("the bug") << QPoint(534, 381) << true;
    QTest::newRow("the Start button") << QPoint(77, 577) << false;
    QTest::newRow("the speed slider") << QPoint(200, 32) << false;
    QTest::newRow("the race clock") << QPoint(776, 350) << false;
    QTest::newRow("the memo") << QPoint(185, 324) << false;
    QTest::newRow("the credit line") << QPoint(734, 772) << false;
    QTest::newRow("the Bug Size group") << QPoint(190, 684) << false;
}

void BestLapsTest::menuWhere()
{
    QFETCH(QPoint, at);
    QFETCH(bool, offered);
    const QStringList menu = rightClick(at);
    QCOMPARE(menu.contains(ShowText), offered);
    // The whole menu in its order: a new entry must be added here and at the end of
    // menuNotDuringARace.
    if (offered)
        QCOMPARE(menu, (QStringList{ShowText, ForgetText, ExportText, FriendText}));
}

void BestLapsTest::menuNotDuringARace()
{
    // The flash offers no menu at all; the race only its pause.
    QStringList flashing{"not asked"}, during{"not asked"};
    driver.OnFlash = [&](int n) {
        if (n == 2)
            flashing = rightClick(QPoint(700, 200), ShowText);
    };
    driver.OnPass = [&](int n) {
        if (n == 2) {
            during = rightClick(QPoint(700, 200), ShowText);
            // Ends the race so that Run returns.
            f->SetTag(1);
        }
    };
    driver.Run();
    // init clears OnPass but not this hook, which refers to a variable of this test.
    driver.OnFlash = nullptr;
    QCOMPARE(flashing, QStringList());
    QCOMPARE(during, QStringList{"Pause (checked)"});     // the open menu has paused the race
    QCOMPARE(rightClick(QPoint(700, 200)), (QStringList{ShowText, ForgetText, ExportText, FriendText}));
}

void BestLapsTest::dialogShowsTheBest()
{
    store->Add({"2026-12-22T16:30:00", 0, 601000, 25, true});
    store->Add({"2026-12-22T16:35:00", 2, 19500, 1370, false});
    std::vector<QStringList> rows;
    QString title;
    // Set before the right click, which does not return while the dialog is open. The timer fires
    // inside the dialog's own event loop, reads the table and closes it. If no dialog is up by
    // then, the title stays empty and the test fails.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        const auto* table = dialog->findChild<QTableWidget*>();
        for (int r = 0; table && r < table->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c)
                row << table->item(r, c)->text();
            rows.push_back(row);
        }
        dialog->reject();
    });
    rightClick(QPoint(700, 200), ShowText);
    QCOMPARE(title, QString("Best laps"));
    // The penalty lap counts in Easy's last two columns but gives no best, hence the dashes.
    // Expert's 19500 ms shows as 00:19, cut to the second and not rounded up.
    QCOMPARE(rows, (std::vector<QStringList>{{"Easy", "-", "-", "-", "1", "1"},
                                             {"Harder", "-", "-", "-", "0", "0"},
                                             {"Expert", "00:19", "1370", "1370", "1", "0"}}));
}

void BestLapsTest::dialogSaysWhyLapsAreNotKept_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text");     // %1: the records file
    QTest::newRow("kept") << "kept" << "Kept in %1";
    QTest::newRow("no home") << "no home" << "Laps are not being kept: there is no home folder to keep the best laps in (";
    QTest::newRow("another copy holds the lock")
        << "held" << "Laps are not being kept: 1 of this run's laps is not saved: another copy of the game holds %1.lock.";
}

void BestLapsTest::dialogSaysWhyLapsAreNotKept()
{
    QFETCH(QString, situation);
    QFETCH(QString, text);
    QStringList said;
    // Its messages go to a list of this test's own, as cleanup would fail on any that reached
    // warnings. An empty folder name stands for having no home.
    TRecordStore other(situation == "no home" ? QString() : dir.path(), [&](const QString& Line) { said << Line; });
    other.Load();
    // Taken after Load and in every row, but only the "held" row adds a lap, so only there does
    // the lock keep something from being saved.
    OtherCopysLock lock(dir.filePath("records.json.lock"));
    if (situation == "held") {
        QVERIFY(lock.Held());
        other.Add({"2026-12-22T16:30:00", 0, 40000, 1500, false});
    }
    std::unique_ptr<QDialog> dialog(NewBestLapsDialog(f->Handle(), other));
    const auto* where = dialog->findChild<QLabel*>("lapsKept");
    QVERIFY(where);
    // Filled in only where there is a %1, since QString's arg prints a warning when it finds no
    // place for its argument.
    const QString expected = text.contains("%1") ? text.arg(dir.filePath("records.json")) : text;
    // Only the beginning is compared, because the sentence may go on with details that differ from
    // one machine to another.
    QVERIFY2(where->text().startsWith(expected), qPrintable(where->text()));
}

void BestLapsTest::dialogRanksEachBugSize()
{
    // Added out of order on purpose: the fastest comes fourth, and the lap of 1480 pixels is
    // slower than the one of 1500, so a table ranked by distance or by age would show.
    store->Add({"2026-12-22T16:30:00", 0, 40000, 1500, false});
    store->Add({"2026-12-22T16:31:00", 0, 45000, 1480, false});
    store->Add({"2026-12-22T16:32:00", 0, 601000, 25, true});
    store->Add({"2026-12-22T16:33:00", 0, 31000, 1400, false});
    store->Add({"2026-12-22T16:34:00", 2, 19500, 1370, true});
    std::unique_ptr<QDialog> dialog(NewBestLapsDialog(f->Handle(), *store));
    auto* tabs = dialog->findChild<QTabWidget*>("lapTabs");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}), (QStringList{"Easy", "Harder", "Expert"}));
    // Reads a tab's table down to the first row without an item, so blank rows do not count as
    // laps. A missing table gives no rows.
    auto rowsOf = [&](int Tab) {
        std::vector<QStringList> rows;
        const auto* table = tabs->widget(Tab)->findChild<QTableWidget*>("rankedLaps");
        for (int r = 0; table && r < table->rowCount() && table->item(r, 0); ++r)
            rows.push_back({table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text(),
                            table->item(r, 3)->text()});
        return rows;
    };
    QCOMPARE(rowsOf(0), (std::vector<QStringList>{{"1", "00:31.000", "1400", "2026-12-22 16:33:00"},
                                                  {"2", "00:40.000", "1500", "2026-12-22 16:30:00"},
                                                  {"3", "00:45.000", "1480", "2026-12-22 16:31:00"}}));
    // Expert has one lap, with a penalty: it takes no rank and is counted below the table instead.
    QCOMPARE(rowsOf(2), std::vector<QStringList>{});
    QCOMPARE(tabs->widget(0)->findChild<QLabel*>("penaltyLaps")->text(), QString("Laps with penalty: 1"));
    QCOMPARE(tabs->widget(2)->findChild<QLabel*>("penaltyLaps")->text(), QString("Laps with penalty: 1"));

    // Easy's chart: three clean laps on a time axis from 31 s (bottom) to 45 s (top); the best so far stays at
    // 40 s over the second lap and falls to 31 s at the third.
    dialog->show();
    auto* chart = tabs->widget(0)->findChild<TLapChart*>("progressChart");
    QVERIFY(chart);
    const QImage picture = chart->grab().toImage();
    const QRect plot = chart->PlotArea();
    // The row of pixels for a time: 31000 gives the bottom edge and 45000 the top, 14000 ms apart,
    // and 40000 lies 9/14 of the way up. The subtraction is there because y grows downwards.
    const auto level = [&](long long Ms) { return plot.bottom() - (plot.height() - 1) * (Ms - 31000) / 14000.0; };
    // Three laps spread evenly: lap 0 at the left edge, lap 1 in the middle, lap 2 at the right
    // edge.
    const auto column = [&](int Lap) { return plot.left() + (plot.width() - 1) * Lap / 2.0; };
    // Looks at the nine pixels round the point, since rounding may put a line one pixel off; the
    // colour itself must match exactly.
    const auto colourNear = [&](double X, double Y, QRgb Colour) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.pixel(int(std::lround(X)) + dx, int(std::lround(Y)) + dy) == Colour)
                    return true;
        return false;
    };
    QVERIFY(colourNear(column(1), level(45000), TLapChart::LapColor));     // the second lap's dot
    QVERIFY(colourNear((column(0) + column(1)) / 2, level(40000), TLapChart::BestColor));
    QVERIFY(colourNear((column(1) + column(2)) / 2, level(40000), TLapChart::BestColor));
    // The drop from 40 s to 31 s, looked for halfway down. A second look three pixels to the left
    // allows for a line drawn just inside the edge.
    QVERIFY(colourNear(column(2) - 3, (level(40000) + level(31000)) / 2, TLapChart::BestColor) ||
            colourNear(column(2), (level(40000) + level(31000)) / 2, TLapChart::BestColor));
    // The best must not reach 31 s before the third lap, as it would if the new value were drawn
    // back to the lap before.
    QVERIFY(!colourNear((column(1) + column(2)) / 2, level(31000), TLapChart::BestColor));
}

void BestLapsTest::forget_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");     // clicked, where no key is pressed
    // Zero means that no key is pressed and the button in answer is clicked.
    QTest::addColumn<int>("key");
    QTest::addColumn<size_t>("left");
    QTest::newRow("confirmed") << QMessageBox::Yes << 0 << size_t(0);
    QTest::newRow("declined") << QMessageBox::No << 0 << size_t(1);
    // Forgetting cannot be undone: the answer Return gives, the default, keeps the laps, as Escape does.
    QTest::newRow("Return: the default answer keeps them") << QMessageBox::NoButton << int(Qt::Key_Return) << size_t(1);
    QTest::newRow("Escape keeps them") << QMessageBox::NoButton << int(Qt::Key_Escape) << size_t(1);
}

void BestLapsTest::forget()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, key);
    QFETCH(size_t, left);
    const TLap best{"2026-12-22T16:35:00", 2, 19500, 1370, false};
    store->Add(best);
    TGhostPath path;
    path.Add({0, 499, 346, 516, 327});
    // Saved through a passing object on the same folder, so the file is there for the form's own
    // ghost files to find.
    QVERIFY(TGhostFiles(dir.path(), [](const QString&) {}).Save(store->Laps()[0], path));
    bool asked = false;
    // The question blocks rightClick until it is answered, so the answer is arranged beforehand
    // and given from the box's own event loop.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            box->button(answer)->click();
    });
    rightClick(QPoint(700, 200), ForgetText);
    // Without this the rows that keep the lap would pass even if no question came up.
    QVERIFY(asked);
    QCOMPARE(store->Laps().size(), left);
    // The count is checked in memory first and then again from the file, so laps removed from one
    // alone are caught.
    reload();
    QCOMPARE(store->Laps().size(), left);
    QCOMPARE(QFile::exists(ghosts->Path(best)), left > 0);     // the best lap's path goes with it
}

// Each table is a Tab stop, read-only, read cell by cell with its column's header; the chart says what it shows.
void BestLapsTest::dialogReadWithTheKeyboard()
{
    store->Add({"2026-12-22T16:30:00", 0, 40000, 1500, false});
    store->Add({"2026-12-22T16:33:00", 0, 31000, 1400, false});
    std::unique_ptr<QDialog> dialog(NewBestLapsDialog(f->Handle(), *store));
    dialog->show();
    // The walk below skips widgets that are not visible, so the dialog must be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* best = dialog->findChild<QTableWidget*>("bestLaps");
    auto* ranked = dialog->findChild<QTabWidget*>("lapTabs")->widget(0)->findChild<QTableWidget*>("rankedLaps");
    QList<QWidget*> stops;
    QWidget* w = dialog.get();
    // The focus chain is a ring: it starts after the dialog and ends on coming back to it. It also
    // holds widgets on hidden tabs and ones that Tab passes by, so both are filtered out.
    do {
        w = w->nextInFocusChain();
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    } while (w != dialog.get());
    QVERIFY2(stops.contains(best), "the best laps' table is no Tab stop");
    QVERIFY2(stops.contains(ranked), "the ranked laps' table is no Tab stop");
    QCOMPARE(ranked->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!ranked->tabKeyNavigation());     // Tab goes on to the next control

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(ranked);
    QVERIFY(table && table->tableInterface());
    // Row 0, column 1: the time of the fastest lap, the 31000 ms one, though it was added second.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1);
    QVERIFY(cell && cell->tableCellInterface());
    QCOMPARE(cell->text(QAccessible::Name), QString("00:31.000"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    // A guard and not a last line, since a QCOMPARE that fails below returns early and the headers
    // must be freed then too.
    const auto freeHeaders = qScopeGuard([&] {     // the toolkit hands them over unregistered
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    });
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers[0]->text(QAccessible::Name), QString("Time"));
    QCOMPARE(cell->state().editable, false);

    auto* chart = dialog->findChild<QTabWidget*>("lapTabs")->widget(0)->findChild<TLapChart*>("progressChart");
    QCOMPARE(chart->accessibleDescription(), QString("Best so far: 00:31.000; laps without penalty: 2"));
    // Harder has no laps here, so its chart must say so in words instead of giving a best time.
    auto* none = dialog->findChild<QTabWidget*>("lapTabs")->widget(1)->findChild<TLapChart*>("progressChart");
    QCOMPARE(none->accessibleDescription(), QString("No lap without penalty yet"));
}

QTEST_MAIN(BestLapsTest)
#include "test_bestlaps.moc"
