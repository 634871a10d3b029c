// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QAccessible>
#include "BestNotice.h"
#include "RecordStore.h"
#include "U_Tarnwick2.h"
#include "game_support.h"

Q_DECLARE_METATYPE(std::vector<TLap>)

namespace {
constexpr long double HalfPi = ExtendedPi / 2;

// The notice's green ink among the pixels of Area.
int GreenInk(const QImage& Window, const QRect& Area)
{
    int found = 0;
    for (int y = std::max(0, Area.top()); y <= std::min(Window.height() - 1, Area.bottom()); ++y)
        for (int x = std::max(0, Area.left()); x <= std::min(Window.width() - 1, Area.right()); ++x) {
            const QColor c = Window.pixelColor(x, y);
            found += c.green() > 96 && c.red() < 64 && c.blue() < 64;
        }
    return found;
}

QString StatusDescription(QWidget* Window)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window);
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface* c = window->child(i); c && c->role() == QAccessible::StatusBar)
            return c->text(QAccessible::Description);
    return "<no status>";
}
}

class NewBestTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<TRecordStore> store;
    RaceDriver driver{fakes.Clock, f};

    void setPass(long double Heading, int Speed, double Seconds)
    {
        f->Heading = Heading;
        f->VBar->SetPosition(Speed);
        f->AngleBar->SetPosition(0);
        fakes.Clock.Advance(Seconds - 0.01);
    }
    // An Easy lap through every gate from gate to gate, the same on the fake clock each time; the lap it left.
    TLap cleanLap()
    {
        Point at = EasyHome;
        driver.OnPass = [&](int n) {
            CleanLapPass(f, fakes.Clock, at, n, 12.345);
            if (n == 9)
                f->RaceClock->TimerTick(nullptr);     // the last tick before the End line: the lap's time
        };
        driver.Run();
        return store->Laps().empty() ? TLap{} : store->Laps().back();
    }
    void useStore(const std::vector<TLap>& Laps)
    {
        QFile::remove(dir.filePath("records.json"));
        store = std::make_unique<TRecordStore>(dir.path(), [](const QString& Line) { QFAIL(qPrintable(Line)); });
        store->Load();
        for (const TLap& lap : Laps)
            store->Add(lap);
        f->Records = store.get();
    }
    QRect aboveTheClock() const
    {
        const TCountDown* c = f->RaceClock;
        return QRect(c->Left(), c->Top() - 40, c->Width(), 40);
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QVERIFY(OpenShownGame(f));
        useStore({});
    }
    void cleanup() { CloseGame(fakes, f); }

    void onABetterLapOnly_data();
    void onABetterLapOnly();
    void notOnAPenaltyLap();
};

void NewBestTest::onABetterLapOnly_data()
{
    // Laps kept before, relative to the lap the course makes: time in ms and distance in pixels added to it.
    QTest::addColumn<std::vector<TLap>>("kept");
    QTest::addColumn<bool>("shown");
    const auto lap = [](int BugSize, long long Ms, int Pixels, bool Penalty = false) {
        return TLap{"2026-12-22T16:30:00", BugSize, Ms, Pixels, Penalty};
    };
    QTest::newRow("the first clean lap") << std::vector<TLap>{} << true;
    QTest::newRow("a better time") << std::vector<TLap>{lap(0, 1, 0), lap(0, 5000, -100)} << true;
    QTest::newRow("the same time, a shorter distance") << std::vector<TLap>{lap(0, 0, 1)} << true;
    QTest::newRow("the same time, the same distance") << std::vector<TLap>{lap(0, 0, 0)} << false;
    QTest::newRow("the same time, a longer distance") << std::vector<TLap>{lap(0, 0, -1)} << false;
    QTest::newRow("slower") << std::vector<TLap>{lap(0, -1, 100)} << false;
    QTest::newRow("only laps with penalty before") << std::vector<TLap>{lap(0, -5000, -100, true)} << true;
    QTest::newRow("better laps of other Bug Sizes") << std::vector<TLap>{lap(1, -5000, -100), lap(2, -1, 0)} << true;
}

void NewBestTest::onABetterLapOnly()
{
    QFETCH(std::vector<TLap>, kept);
    QFETCH(bool, shown);
    const TLap reference = cleanLap();     // on an empty store
    QCOMPARE(store->Laps().size(), size_t(1));
    QVERIFY(!reference.Penalty);
    for (TLap& lap : kept) {
        lap.TimeMs += reference.TimeMs;
        lap.Distance += reference.Distance;
    }
    useStore(kept);
    f->ResetBtnClick(f->ResetBtn);     // the first lap's own notice goes
    const String title = f->Caption();
    QCoreApplication::processEvents();
    const QImage before = f->Handle()->grab().toImage();
    const TLap lap = cleanLap();
    QCOMPARE(lap.TimeMs, reference.TimeMs);     // the same lap again, now against the laps before
    QCOMPARE(lap.Distance, reference.Distance);

    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
    QCOMPARE(f->Caption(), title);
    QCOMPARE(f->BestNotice().Showing(), shown);
    QCoreApplication::processEvents();
    const QImage finished = f->Handle()->grab().toImage();
    QCOMPARE(GreenInk(finished, aboveTheClock()) > 20, shown);
    QCOMPARE(StatusDescription(f->Handle()).endsWith(", New best!"), shown);
    QCOMPARE(GreenInk(before, aboveTheClock()), 0);
    if (!shown)
        return;
    const TTimer* timer = f->BestNotice().Timer();
    QVERIFY(timer->Enabled());
    QCOMPARE(timer->Interval(), 4000);     // "New best!" stands for four seconds
    timer->OnTimer(nullptr);     // those seconds are over
    QVERIFY(!f->BestNotice().Showing());
    QCoreApplication::processEvents();
    QCOMPARE(GreenInk(f->Handle()->grab().toImage(), aboveTheClock()), 0);
    QCOMPARE(f->MsgLbl->Caption(), QString("Finished!"));
}

void NewBestTest::notOnAPenaltyLap()
{
    driver.OnPass = [&](int n) {
        if (n == 1)
            setPass(HalfPi, -100, 0.25);     // tail first over the End line at once
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    QCOMPARE(store->Laps().size(), size_t(1));
    QVERIFY(!f->BestNotice().Showing());
    // The first clean lap after it is a new best all the same.
    cleanLap();
    QVERIFY(f->BestNotice().Showing());
    cleanLap();     // the same again: no new best, and the last one's notice is gone
    QVERIFY(!f->BestNotice().Showing());
}

QTEST_MAIN(NewBestTest)
#include "test_newbest.moc"
