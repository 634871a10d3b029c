// SPDX-License-Identifier: MIT
#include <QtTest>

#include <chrono>
#include <QTimer>

#include "os.h"

// The race's wait on the real clock: the thread's events are served as they come, and the wait ends at its time.
class TestServingSleep : public QObject {
    Q_OBJECT
private slots:
    void eventsDuringTheWait_data();
    void eventsDuringTheWait();
};

void TestServingSleep::eventsDuringTheWait_data()
{
    QTest::addColumn<int>("dueMs");       // a timer's, from the wait's start; -1: a posted event
    QTest::addColumn<bool>("served");     // within a wait of 10 ms
    QTest::newRow("posted before the wait") << -1 << true;
    QTest::newRow("a timer due at once") << 0 << true;
    QTest::newRow("a timer due halfway") << 5 << true;
    QTest::newRow("a timer due after the wait: not waited for") << 200 << false;
}

void TestServingSleep::eventsDuringTheWait()
{
    QFETCH(int, dueMs);
    QFETCH(bool, served);
    constexpr DWORD WaitMs = 10;
    bool ran = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, [&] { ran = true; });
    if (dueMs < 0)
        QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
    else
        timer.start(dueMs);
    const auto start = std::chrono::steady_clock::now();
    SleepServingMessages(WaitMs);
    const auto waited = std::chrono::steady_clock::now() - start;
    QCOMPARE(ran, served);
    QVERIFY2(waited >= std::chrono::milliseconds(WaitMs), "the wait ends no earlier than a sleep would");
}

QTEST_GUILESS_MAIN(TestServingSleep)
#include "test_servingsleep.moc"
