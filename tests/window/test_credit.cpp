// SPDX-License-Identifier: MIT
#include <QtTest>
#include "WindowAssets.h"
#include "game_support.h"
#include <QLabel>
#include "application.h"

// The credit line: its place at the bottom and the home page it opens, also during a race.
class TestCredit : public QObject {
    Q_OBJECT
private slots:
    void creditLineStaysAtTheBottom();
    void creditClickOpensThePage();
    void creditClickDuringARace();
};

void TestCredit::creditLineStaysAtTheBottom()
{
    GameWindow g;
    QVERIFY(g.Show());
    g.f->SetClientSize(1000, 600);
    // The window system may confirm a resize later, through events, hence the retrying compare.
    QTRY_COMPARE(g.f->ClientWidth(), 1000);
    // The line is 23 pixels high, so its top is 600 - 23 = 577. TRect lists the right and bottom
    // edges, QRect below lists width and height.
    QCOMPARE(g.f->StaticText1->BoundsRect(), (TRect{0, 577, 1000, 600}));
    QCOMPARE(g.f->StaticText1->Handle()->geometry(), QRect(0, 577, 1000, 23));
}

void TestCredit::creditClickOpensThePage()
{
    GameWindow g;
    QVERIFY(g.Show());
    // Lets work queued by showing the window finish before the snapshots, so that it is not
    // mistaken for an effect of the click.
    for (int i = 0; i < 3; ++i)
        Application->ProcessMessages();
    const TRect body = g.f->Body->BoundsRect();
    const int clicks = g.fakes.Sound.Clicks;
    QTest::mouseClick(g.f->StaticText1->Handle(), Qt::LeftButton);
    QCOMPARE(g.fakes.Shell.Opened, std::vector<String>{CreditUrl()});
    // The home page beside the build tree, as the installed program finds it beside bin/.
    const QUrl page(CreditUrl(), QUrl::StrictMode);
    QVERIFY2(page.isValid() && page.isLocalFile(), qPrintable(CreditUrl()));
    // cleanPath folds the "..": a program in /build/bin expects /build/share/tarnwick/index.html.
    QCOMPARE(page.toLocalFile(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tarnwick/index.html"));
    QFile html(page.toLocalFile());
    QVERIFY2(html.open(QIODevice::ReadOnly), qPrintable(page.toLocalFile()));
    QVERIFY(html.readAll().contains("<title>Tarnwick"));
    QVERIFY(g.fakes.Errors.Boxes.empty());
    // Compared with the snapshot, since building the form already counts a click; the credit line
    // itself must add none.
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
    // Restored before the check, because a failing QVERIFY returns at once and would leave the
    // service pointing at a local object that is gone.
    CurrentServices().Shell = &g.fakes.Shell;
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

void TestCredit::creditClickDuringARace()
{
    GameWindow g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    QLabel* credit = f->StaticText1->Widget();
    const QPointF at(credit->width() / 2.0, credit->height() / 2.0);
    std::size_t openedDuringRace = 0;
    bool runningAfterClick = false;
    RaceDriver driver(g.fakes.Clock, f);
    // The race runs inside the Start button's click, so the test can act only from this callback.
    // Pass 5 queues the credit click, and pass 30 samples the result and ends the race.
    driver.OnPass = [&](int passes) {
        if (passes == 5) {
            // Served by the race loop's own message pumping.
            QCoreApplication::postEvent(credit, new QMouseEvent(QEvent::MouseButtonPress, at, credit->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            // A release reports the buttons still held after it, hence NoButton. The event queue
            // takes ownership of both posted events and deletes them.
            QCoreApplication::postEvent(credit, new QMouseEvent(QEvent::MouseButtonRelease, at, credit->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        } else if (passes == 30) {
            // Sampled before the reset, so a page opened only after the race had ended would not
            // be counted.
            openedDuringRace = g.fakes.Shell.Opened.size();
            runningAfterClick = f->RaceClock->running();
            f->ResetBtnClick(f);
        }
    };
    driver.Run([&] { QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton); });
    // The reset takes effect on the pass that asked for it: no 31st pass follows.
    QCOMPARE(driver.Pass, 30);
    QCOMPARE(openedDuringRace, std::size_t(1));
    QVERIFY(runningAfterClick);
    QCOMPARE(g.fakes.Shell.Opened, std::vector<String>{CreditUrl()});
    QVERIFY(g.fakes.Errors.Boxes.empty());
}

QTEST_MAIN(TestCredit)
#include "test_credit.moc"
