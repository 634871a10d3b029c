// SPDX-License-Identifier: MIT
#include <QtTest>
#include "game_support.h"
#include "application.h"
#include "sysutils.h"

// An exception that escapes a handler is shown in an error box and the program goes on.
class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void handlerExceptionIsShown_data();
    void handlerExceptionIsShown();
};

void TestErrorBox::handlerExceptionIsShown_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("paint") << "paint";
    QTest::newRow("button click") << "button";
    QTest::newRow("radio group click") << "group";
    QTest::newRow("timer tick") << "timer";
}

void TestErrorBox::handlerExceptionIsShown()
{
    QFETCH(QString, where);
    GameWindow g;
    QVERIFY(g.Show());
    TForm1* f = g.f;
    auto boom = [](TObject*) { throw Exception("boom"); };
    if (where == "paint") {
        // The form's own paint handler is put back afterwards; otherwise the later Repaint would
        // throw again and add a second box.
        const TNotifyEvent paint = f->OnPaint;
        f->OnPaint = boom;
        f->Repaint();
        f->OnPaint = paint;
    } else if (where == "button") {
        // A standard exception instead of Exception: both kinds must reach the error box with
        // their message.
        f->StartBtn->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
        QTest::mouseClick(f->StartBtn->Handle(), Qt::LeftButton);
    } else if (where == "group") {
        f->BugSizeGrp->OnClick = boom;
        QTest::mouseClick(f->BugSizeGrp->ItemButton(1), Qt::LeftButton);
        // The new selection stays although the handler threw.
        QCOMPARE(f->BugSizeGrp->ItemIndex(), 1);
    } else {
        f->RaceClock->setRunmode(CountDown);
        f->RaceClock->onexpires = boom;
        f->RaceClock->Start();
        // Advancing the fake clock runs no handler by itself here; the expiry is awaited in the
        // event loop, for up to 5 seconds.
        g.fakes.Clock.Advance(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!g.fakes.Errors.Boxes.empty(), 5000);
    }
    QCOMPARE(g.fakes.Errors.Boxes.size(), std::size_t(1));
    // The box takes the application's title, which here is the name of the test program.
    QCOMPARE(g.fakes.Errors.Boxes[0].Title, QString("test_errorbox"));
    QCOMPARE(g.fakes.Errors.Boxes[0].Message, QString("boom"));
    QCOMPARE(Application->Title(), QString("test_errorbox"));

    // The program goes on: the window still serves its events.
    f->Repaint();
    // A click on the credit line reaches the fake shell, which shows that input is still delivered
    // after the exception.
    QTest::mouseClick(f->StaticText1->Handle(), Qt::LeftButton);
    QCOMPARE(g.fakes.Shell.Opened.size(), std::size_t(1));
    QCOMPARE(g.fakes.Errors.Boxes.size(), std::size_t(1));
}

QTEST_MAIN(TestErrorBox)
#include "test_errorbox.moc"
