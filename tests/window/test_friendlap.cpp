// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QAccessible>
#include <QLabel>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>

#include "BestNotice.h"
#include "Ghost.h"
#include "GhostFiles.h"
#include "LapFile.h"
#include "LapSharing.h"
#include "PlayerSettings.h"
#include "RecordStore.h"
#include "RecordsDialog.h"
#include "U_Tarnwick2.h"
#include "game_support.h"
#include "popups.h"
#include "test_files.h"

namespace {
constexpr QRgb FriendBlue = 0xFF60A0E0;     // TGhost::FriendOutlineColor as the screen shows it
// Both colours carry the alpha FF, because Count compares whole pixels, alpha included.
constexpr QRgb OwnOutline = 0xFFE8A0A0;

// Easy's bug at home, then 100 px up in a second, then 100 px right in another: a friend's lap of 20 s.
TLapFile FriendsLap(const QString& Player = "Maria", int BugSize = 0, long long TimeMs = 20000)
{
    // TimeMs is what the lap claims and is independent of the path below, which ends at 2000 ms.
    // Tests can therefore set any time without touching the places.
    TLapFile lap{{"2026-12-31T18:04:05", BugSize, TimeMs, 1400, false}, Player, {}};
    // The first number is the time in ms, the next two the top left of the body. The last pair
    // keeps a fixed distance from it, 14 right and 17 up, in all three places.
    lap.Path.Add({0, 504, 346, 518, 329});
    lap.Path.Add({1000, 504, 246, 518, 229});
    lap.Path.Add({2000, 604, 246, 618, 229});
    return lap;
}

// The picture is read from the screen, not drawn afresh by the widget, so it holds what the player
// would see. The conversion gives the pixel format that the colour constants are written in.
QImage OnScreen(TForm1* f)
{
    QWidget* w = f->Handle();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Only exact matches count; a pixel blended with its background at an edge does not.
int Count(const QImage& I, QRgb Colour)
{
    int n = 0;
    for (int y = 0; y < I.height(); ++y)
        for (int x = 0; x < I.width(); ++x)
            n += I.pixel(x, y) == Colour;
    return n;
}

// Looks through the window's direct accessible children for the first status bar. With no
// interface or no such child it gives a text that no expected ending matches, so the caller's
// check fails and prints it.
QString StatusDescription(QWidget* Window)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window);
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface* c = window->child(i); c && c->role() == QAccessible::StatusBar)
            return c->text(QAccessible::Description);
    return "<no status>";
}

// Maps each file name to its contents, hidden files included, subfolders not. Comparing two
// snapshots thus shows a file that was added, removed or changed.
QMap<QString, QByteArray> Snapshot(const QString& Folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(Folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = Contents(QDir(Folder).filePath(name));
    return files;
}
}

// One object serves all the tests. init gives each test, and each data row, a newly opened game
// with its own store and ghosts; the folders, the driver and the hooks are shared and have to be
// put back.
class FriendLapTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    QTemporaryDir dir;        // the player's data folder
    QTemporaryDir friends;    // where the lap files come from
    std::unique_ptr<TRecordStore> store;
    std::unique_ptr<TGhostFiles> ghosts;
    // Has to stay below fakes and f, which it is built from: members are initialised in the order
    // of their declaration. The window itself is opened only in init.
    RaceDriver driver{fakes.Clock, f};
    TLapDialogs saved;
    QStringList warned;
    int namesAsked = 0;
    // The SavePath hook reads this when it is called, so a test can change it between two exports.
    QString savePath;
    TDateTime raceStart = 0;

    // Laps written under the default name share one path, so a test that needs two files at once
    // must name them.
    QString fileOf(const TLapFile& Lap, const QString& Name = "maria.tarnwick-lap")
    {
        const QString path = friends.filePath(Name);
        Write(path, TLapFiles::Bytes(Lap));
        return path;
    }
    // TDateTime counts days, and a day has 86400000 ms. The time is set from raceStart and not
    // added to the last one, so passes may jump; startsTheClock must have been called before the
    // run.
    void passAt(double Ms) { fakes.Clock.Time = raceStart + Ms / 86400000.0; }
    void startsTheClock()
    {
        // Notes the fake clock at pause FlashPauses of the flash, which is the zero that passAt
        // counts from.
        driver.OnFlash = [this](int Pause) {
            if (Pause == FlashPauses)
                raceStart = fakes.Clock.Time;
        };
    }
    // The clean Easy lap of the tests, the same on the fake clock each time; the lap it left.
    TLap cleanLap()
    {
        Point at = EasyHome;
        // A flash hook left from an earlier run would move raceStart, so it is taken out first.
        driver.OnFlash = nullptr;
        driver.OnPass = [&](int n) {
            CleanLapPass(f, fakes.Clock, at, n, 12.345);
            // The race clock's timer is ticked by hand on pass 9, so the tick falls on the same
            // pass in each run.
            if (n == 9)
                f->RaceClock->TimerTick(nullptr);
        };
        driver.Run();
        // The newest lap in the store, or an empty one if the run kept none; comparing that with a
        // real lap then fails.
        return store->Laps().empty() ? TLap{} : store->Laps().back();
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid() && friends.isValid());
        // The folder outlives a single test, so the files of the one before are removed.
        // Subfolders are not touched.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
        QVERIFY(OpenShownGame(f));
        // QFAIL returns only from this lambda: the test is marked as failed, but the code that
        // reported the line goes on.
        const auto fail = [](const QString& Line) { QFAIL(qPrintable(Line)); };
        store = std::make_unique<TRecordStore>(dir.path(), fail);
        store->Load();
        ghosts = std::make_unique<TGhostFiles>(dir.path(), fail);
        // The form gets plain pointers while the fixture owns the objects. A test that replaces
        // store must set f->Records again.
        f->Records = store.get();
        f->Ghosts = ghosts.get();
        // Must come before the hooks below are set, since cleanup puts this copy back.
        saved = LapDialogs();
        warned.clear();
        namesAsked = 0;
        // The friends folder is not emptied between tests. A name for each test function keeps an
        // earlier export from being taken for this one's.
        savePath = friends.filePath(QString("exported-%1.tarnwick-lap").arg(QTest::currentTestFunction()));
        LapDialogs().Warn = [this](QWidget*, const QString&, const QString& Message) { warned << Message; };
        LapDialogs().AskName = [this](QWidget*) -> std::optional<QString> {
            ++namesAsked;
            return QString("Maria");
        };
        LapDialogs().SavePath = [this](QWidget*, const QString&) { return savePath; };
        // Hooks often refer to a test's local variables, so none may survive into the next test.
        driver.OnPass = nullptr;
        driver.OnFlash = nullptr;
    }
    void cleanup()
    {
        CloseGame(fakes, f);
        LapDialogs() = saved;
    }

    void openedBetweenRacesRacesAtOnce()
    {
        // A Harder lap: the Bug Size becomes Harder at once, and its ghost runs beside the player's own best.
        TLapFile harder = FriendsLap("Maria", 1);
        f->OpenFriendLap(fileOf(harder));
        QCOMPARE(warned, QStringList());
        QVERIFY(f->FriendLap());
        QCOMPARE(f->FriendLap()->Player, QString("Maria"));
        QCOMPARE(f->BugSizeGrp->ItemIndex(), 1);
        QCOMPARE(f->Body->Width(), 63);     // Harder: 0.9 of the design's 70 px
        f->RaceTheGhost = true;
        const TLap own{"2026-12-22T16:30:00", 1, 30000, 1500, false};
        store->Add(own);
        TGhostPath standing;
        // A path of a single place keeps the player's own ghost standing at 500, 600 however late
        // it is.
        standing.Add({0, 500, 600, 510, 590});
        QVERIFY(ghosts->Save(own, standing));
        QList<QRect> bodies;
        QImage at1500;
        startsTheClock();
        driver.OnPass = [&](int n) {
            // A pass sees what was drawn for the time set in the pass before. Pass 1 sets 0 ms,
            // pass 2 reads that box and sets 500, pass 3 sets 1500 and pass 4 reads the last box,
            // so three boxes are collected.
            if (n > 1)
                bodies << f->FriendGhostView().BodyBox().value_or(QRect());
            if (n == 4)
                at1500 = OnScreen(f);
            if (n > 3) {
                driver.Stop();
                return;
            }
            passAt(QList<double>{0, 500, 1500}[n - 1]);
        };
        driver.Run();
        // Its own places, in the Harder bug's size; the player's own ghost where its path stands.
        QCOMPARE(bodies, (QList<QRect>{{504, 346, 63, 63}, {504, 296, 63, 63}, {554, 246, 63, 63}}));
        QCOMPARE(f->GhostView().BodyBox(), std::optional<QRect>(QRect(500, 600, 63, 63)));
        QVERIFY(Count(at1500, FriendBlue) > 100);
        QVERIFY(Count(at1500, OwnOutline) > 100);
        QCOMPARE(store->Laps().size(), size_t(1));     // racing it kept nothing
    }

    // Opening the lap selects its own size, 2. The player then goes back to 0, with the click
    // handler called by hand, and the friend's ghost must not appear.
    void onlyItsBugSizeRacesIt()
    {
        f->OpenFriendLap(fileOf(FriendsLap("Maria", 2)));
        f->BugSizeGrp->SetItemIndex(0);
        f->BugSizeGrpClick(f->BugSizeGrp);
        driver.OnPass = [&](int n) {
            if (n > 3)
                driver.Stop();
        };
        driver.Run();
        QVERIFY(!f->FriendGhostView().BodyBox());
    }

    void comparedAtTheFinish_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<long long>("ahead");     // ms the friend's lap took more than the lap the course makes
        QTest::addColumn<bool>("keptFaster");     // the player has a faster lap already: no new best
        QTest::addColumn<QStringList>("notice");
        QTest::newRow("faster, a new best") << "Maria" << 1300LL << false
                                            << QStringList{"New best!", "1.3 s faster than Maria's lap"};
        // Tenths are cut off, not rounded: 1399 ms gives 1.3 s. Below a tenth the thousandths are
        // shown, so 42 ms gives 0.042 s and not 0.0 s.
        QTest::newRow("faster, not a best") << "Maria" << 1399LL << true << QStringList{"1.3 s faster than Maria's lap"};
        QTest::newRow("slower") << "Maria" << -2000LL << true << QStringList{"2.0 s slower than Maria's lap"};
        QTest::newRow("below a tenth") << "Maria" << 42LL << true << QStringList{"0.042 s faster than Maria's lap"};
        QTest::newRow("as fast") << "Maria" << 0LL << true << QStringList{"As fast as Maria's lap"};
        QTest::newRow("no name") << "" << 1300LL << true << QStringList{"1.3 s faster than the friend's lap"};
        QTest::newRow("a name of markup") << "<b>Jo</b>" << -100LL << true << QStringList{"0.1 s slower than <b>Jo</b>'s lap"};
    }
    void comparedAtTheFinish()
    {
        QFETCH(QString, player);
        QFETCH(long long, ahead);
        QFETCH(bool, keptFaster);
        QFETCH(QStringList, notice);
        // The first run only measures the course. The friend's time is built from it, so the rows
        // can state margins instead of absolute times.
        const TLap reference = cleanLap();
        // A second store keeps the measuring run out of the records; otherwise the same time again
        // could not be a new best.
        store = std::make_unique<TRecordStore>(dir.path() + "/again", [](const QString&) {});
        store->Load();
        f->Records = store.get();
        // A lap one second faster is already there, so the run is no best and the comparison is
        // the only line of the notice.
        if (keptFaster)
            store->Add({"2026-12-22T16:30:00", 0, reference.TimeMs - 1000, 100, false});
        f->OpenFriendLap(fileOf(FriendsLap(player, 0, reference.TimeMs + ahead)));
        QVERIFY(f->FriendLap());
        const TLap lap = cleanLap();
        // The margins of the table hold only if both runs take exactly the same time.
        QCOMPARE(lap.TimeMs, reference.TimeMs);
        QCOMPARE(f->BestNotice().Lines(), notice);
        QCOMPARE(f->MsgLbl->Caption(), String("Finished!"));
        // The status ends with the same lines joined by commas, for example ", New best!, 1.3 s
        // faster than Maria's lap".
        QVERIFY2(StatusDescription(f->Handle()).endsWith(", " + notice.join(", ")), qPrintable(StatusDescription(f->Handle())));
    }

    void openedDuringARaceWaitsForItsEnd_data()
    {
        QTest::addColumn<bool>("inTheFlash");
        QTest::newRow("during the start flash") << true;
        QTest::newRow("during the race") << false;
    }
    void openedDuringARaceWaitsForItsEnd()
    {
        QFETCH(bool, inTheFlash);
        const QString path = fileOf(FriendsLap("Maria", 2));
        bool unchanged = true;
        driver.OnFlash = [&](int Pause) {
            if (inTheFlash && Pause == 2)
                f->OpenFriendLap(path);
        };
        driver.OnPass = [&](int n) {
            if (!inTheFlash && n == 3)
                f->OpenFriendLap(path);
            // Checked on each pass, also right after the opening on pass 3: neither the lap nor
            // its Bug Size may take effect while the race runs. It stops only on pass 11, which
            // leaves the lap time to show itself too early.
            unchanged = unchanged && !f->FriendLap() && f->BugSizeGrp->ItemIndex() == 0;
            if (n > 10)
                driver.Stop();
        };
        driver.Run();
        QVERIFY(unchanged);
        QVERIFY(f->FriendLap());     // once the race ended
        QCOMPARE(f->BugSizeGrp->ItemIndex(), 2);
    }

    void refusedWithOneMessage_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        // The first 60 bytes of a good file, so the JSON breaks off in the middle.
        QTest::newRow("truncated") << TLapFiles::Bytes(FriendsLap()).left(60) << "" << "it is not a lap file (its text is not JSON)";
        QTest::newRow("a FIFO") << QByteArray() << "fifo" << "it is a FIFO (named pipe), not a regular file";
        QTest::newRow("a folder") << QByteArray() << "folder" << "it is a folder, not a file";
    }
    void refusedWithOneMessage()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, kind);
        QFETCH(QString, why);
        f->OpenFriendLap(fileOf(FriendsLap("Ann")));     // the lap raced before stays
        // A lap and its ghost are kept first, so the snapshot has player's files in it that a
        // refused lap could damage.
        store->Add({"2026-12-22T16:30:00", 0, 30000, 1500, false});
        QVERIFY(ghosts->Save(store->Laps().back(), FriendsLap().Path));
        const QMap<QString, QByteArray> before = Snapshot(dir.path());
        // The tags in the file name must come back unchanged in the message.
        const QString path = friends.filePath(QString("<b>%1<i>.tarnwick-lap").arg(QTest::currentDataTag()));
        if (kind.isEmpty())
            Write(path, data);
        else
            MakeOddFile(kind, path);
        {
            // Opening a FIFO for reading can block until someone writes to it. The guard covers
            // just this call and ends with the block.
            HangGuard guard("opening the lap file");
            f->OpenFriendLap(path);
        }
        QCOMPARE(warned, QStringList{QString("The lap file %1 cannot be raced: %2.").arg(path, why)});
        QCOMPARE(f->FriendLap()->Player, QString("Ann"));
        QCOMPARE(Snapshot(dir.path()), before);
    }

    void refusalShownAsPlainText()
    {
        LapDialogs() = saved;     // Qt's own box, closed by the watchdog's hand
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // The message box runs its own event loop inside OpenFriendLap, so the timer has to be set
        // before the call and fires while the box is open. If no box is found, text stays empty
        // and the comparison below fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            format = box->textFormat();
            box->close();
        });
        const QString path = friends.filePath("<i>x<b>.tarnwick-lap");
        // Valid JSON that is no lap, which is refused with another reason than text that is not
        // JSON.
        Write(path, "{}");
        f->OpenFriendLap(path);
        QCOMPARE(text, QString("The lap file %1 cannot be raced: it is not a lap file of Tarnwick.").arg(path));
        QCOMPARE(format, Qt::PlainText);
    }

    void droppedOnTheWindow()
    {
        const QString path = fileOf(FriendsLap("Maria", 1));
        QMimeData two;
        // The same good file twice, so only the number of files can be the reason for the refusal.
        two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QDragEnterEvent refused(QPoint(200, 200), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Handle(), &refused);
        QVERIFY(!refused.isAccepted());     // one file at a time
        QMimeData one;
        one.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Handle(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Handle(), &drop);
        QVERIFY(drop.isAccepted());
        // Waits with the event loop running, so the lap may also be opened after the drop event
        // has returned.
        QTRY_VERIFY(f->FriendLap());
        QCOMPARE(f->BugSizeGrp->ItemIndex(), 1);
    }

    void exportedAndOpenedRacesTheSamePath()
    {
        const TLap best = cleanLap();
        // The export needs the ghost of this lap, so a missing one is reported here and not as a
        // puzzling difference later.
        QVERIFY(ghosts->Load(best));
        f->ExportBestLap(0);
        QCOMPARE(warned, QStringList());
        QCOMPARE(namesAsked, 1);
        // Taken after the export, so any change found at the end comes from opening or racing the
        // lap.
        const QMap<QString, QByteArray> before = Snapshot(dir.path());
        f->OpenFriendLap(savePath);
        QVERIFY(f->FriendLap());
        QCOMPARE(f->FriendLap()->Lap, best);
        QCOMPARE(f->FriendLap()->Player, QString("Maria"));
        QCOMPARE(f->FriendLap()->Path.Places(), ghosts->Load(best)->Places());
        // Raced against the player's own ghost of the same lap, both are where the other is, pass by pass.
        f->RaceTheGhost = true;
        int same = 0;
        driver.OnPass = [&](int n) {
            // Two missing ghosts would also compare equal, so the own one must exist. The count
            // has to reach the number of passes: one pass apart is a failure.
            if (f->GhostView().BodyBox() && f->GhostView().BodyBox() == f->FriendGhostView().BodyBox())
                ++same;
            fakes.Clock.Advance(0.2);
            if (n > 60)
                driver.Stop();
        };
        driver.Run();
        QCOMPARE(same, driver.Pass);
        QCOMPARE(Snapshot(dir.path()), before);
    }

    void nameAskedOnceAndKept()
    {
        cleanLap();
        TPlayerSettings settings(dir.filePath("config"));
        settings.Load();
        // The form now points to a local object, so the pointer is cleared before the test ends.
        f->Settings = &settings;
        f->ExportBestLap(0);
        savePath = friends.filePath("again.tarnwick-lap");
        f->ExportBestLap(0);
        QCOMPARE(namesAsked, 1);
        // A second object reads the file again, which proves that the name was saved and not just
        // remembered.
        TPlayerSettings reread(dir.filePath("config"));
        reread.Load();
        QCOMPARE(reread.PlayerName(), std::optional<QString>("Maria"));
        QString message;
        QCOMPARE(TLapFiles::Read(savePath, message)->Player, QString("Maria"));
        f->Settings = nullptr;
    }

    void nothingToExport()
    {
        f->ExportBestLap(2);
        QCOMPARE(warned, QStringList{"There is no best lap of Expert to export yet."});
        QVERIFY(!QFile::exists(savePath));
    }

    void shownInTheBestLapsDialogAsPlainText()
    {
        // The time 42345 ms is shown as 00:42.345 and the tags in the name stay as typed.
        f->OpenFriendLap(fileOf(FriendsLap("<b>Maria</b>", 1, 42345)));
        TBestLapsExtras extras;
        // Points into the lap the form holds, so that lap must stay in place while the dialog is
        // used.
        extras.Friend = &*f->FriendLap();
        std::unique_ptr<QDialog> dialog(NewBestLapsDialog(f->Handle(), *store, extras));
        auto* line = dialog->findChild<QLabel*>("friendLapSummary");
        QVERIFY(line);
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->text(), QString("<b>Maria</b>: Harder, 00:42.345, 1400 pixels, run 2026-12-31 18:04:05"));
    }

    void inTheMenuBetweenRacesOnly()
    {
        QStringList between, during;
        // Set before the menu opens, because the popup holds up the call until it is closed;
        // TakePopup then runs from the menu's event loop.
        QTimer::singleShot(0, [&] { between = TakePopup(); });
        bool handled = false;
        f->FormContextPopup(f, {300, 700}, handled);
        QVERIFY(between.contains(QString::fromUtf8("Export best lap…")));
        QVERIFY(between.contains(QString::fromUtf8("Race a friend's lap…")));
        driver.OnPass = [&](int n) {
            if (n == 2) {
                QTimer::singleShot(0, [&] { during = TakePopup(); });
                bool h = false;
                f->FormContextPopup(f, {300, 700}, h);
            }
            if (n > 3)
                driver.Stop();
        };
        driver.Run();
        // none_of is true for an empty list, so the menu must first be shown to have had entries
        // at all.
        QVERIFY(!during.isEmpty());
        QVERIFY(std::none_of(during.begin(), during.end(),
                             [](const QString& Item) { return Item.startsWith(QString::fromUtf8("Race a friend's lap…")); }));
    }
};

QTEST_MAIN(FriendLapTest)
#include "test_friendlap.moc"
