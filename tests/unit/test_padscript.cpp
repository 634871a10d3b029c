// SPDX-License-Identifier: MIT
#include <QtTest>

#include "PadScript.h"

// The scripted controller's file: every line understood, or the whole refused with the line named.
class PadScriptTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void aFileNotThere();
    void awaitsItsFileBesideTheScript();
};

// Each row feeds one run of lines(); the last column is text the refusal must contain, left empty
// for scripts that are accepted.
void PadScriptTest::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("steps");     // -1: refused
    QTest::addColumn<QString>("why");
    QTest::newRow("every kind of step") << QByteArray("active\nwait 200\npress start\nrelease start\nrace\n"
                                                      "axis lefty -1\naxis leftx 0.5\ndetach\n") << 8 << "";
    // Only the wait makes a step: the comment line, the blank line, the indentation and the
    // trailing remark add nothing.
    QTest::newRow("comments and blank lines") << QByteArray("# a race\n\n  wait 0   # at once\n") << 1 << "";
    QTest::newRow("the longest wait") << QByteArray("wait 60000") << 1 << "";
    QTest::newRow("a wait too long") << QByteArray("wait 60001") << -1 << "line 1";
    // The valid first line must not survive: lines() expects no steps at all here.
    QTest::newRow("a negative wait") << QByteArray("press a\nwait -5") << -1 << "line 2";
    QTest::newRow("an unknown button") << QByteArray("press turbo") << -1 << "line 1";
    QTest::newRow("a deflection beyond full") << QByteArray("axis leftx 1.5") << -1 << "line 1";
    QTest::newRow("an axis without a value") << QByteArray("axis leftx") << -1 << "line 1";
    QTest::newRow("an unknown step") << QByteArray("wait 1\n\nrm -rf") << -1 << "line 3";
    QTest::newRow("upper case") << QByteArray("PRESS A") << -1 << "line 1";
    // Letters of both cases, digits, underscore and hyphen are accepted, and 32 characters is the
    // longest name; the next row tries 33.
    QTest::newRow("awaited names") << QByteArray("await go\nawait Step_2-b\nawait " + QByteArray(32, 'x')) << 3 << "";
    QTest::newRow("an awaited name too long") << QByteArray("await " + QByteArray(33, 'x')) << -1 << "line 1";
    QTest::newRow("an awaited path") << QByteArray("await go\nawait ../go") << -1 << "line 2";
    QTest::newRow("an awaited absolute path") << QByteArray("await /tmp/go") << -1 << "line 1";
    QTest::newRow("an awaited dot") << QByteArray("await .") << -1 << "line 1";
    QTest::newRow("await without a name") << QByteArray("await") << -1 << "line 1";
    QTest::newRow("await two names") << QByteArray("await go on") << -1 << "line 1";
}

void PadScriptTest::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, steps);
    QFETCH(QString, why);
    const TPadScript script = ParsePadScript(text);
    // A refused row's -1 becomes 0, so steps read before the bad line must be dropped too.
    QCOMPARE(int(script.Steps.size()), std::max(steps, 0));
    QCOMPARE(script.Why.isEmpty(), steps >= 0);
    // Every string contains the empty one, so this only bites on refused rows; accepted ones are
    // settled by the check above.
    QVERIFY2(script.Why.contains(why), qPrintable(script.Why));
}

void PadScriptTest::aFileNotThere()
{
    QTemporaryDir dir;
    const TPadScript script = ReadPadScript(dir.filePath("none.pad"));
    QVERIFY(script.Steps.empty());
    QCOMPARE(script.Why, QString("does not exist"));
}

void PadScriptTest::awaitsItsFileBesideTheScript()
{
    QTemporaryDir dir, elsewhere;
    QFile file(dir.filePath("race.pad"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("press start\nawait go\n");
    // Closing flushes the buffered text to disk, so the read below sees both lines.
    file.close();
    const TPadScript script = ReadPadScript(file.fileName());
    QCOMPARE(int(script.Steps.size()), 2);
    // A step that awaits nothing counts as arrived at once.
    QVERIFY(Arrived(script, script.Steps[0]));
    QVERIFY(!Arrived(script, script.Steps[1]));
    QFile there(elsewhere.filePath("go"));     // the name in another folder, as the working folder may be
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    // With the decoy now in the working folder, a lookup by bare relative name would find it and
    // fail the next check.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QVERIFY(!Arrived(script, script.Steps[1]));
    QFile go(dir.filePath("go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    // Nothing is written: the file's existence alone satisfies the await.
    go.close();
    QVERIFY(Arrived(script, script.Steps[1]));
}

QTEST_MAIN(PadScriptTest)
#include "test_padscript.moc"
