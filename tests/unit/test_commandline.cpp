// SPDX-License-Identifier: MIT
#include <QtTest>
#include "AppInfo.h"
#include "CommandLine.h"

// The options answered before the toolkit starts, and the ones left to it.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: answers_data() fills a table, then answers() runs once for
    // each of its rows.
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");     // -1: the game starts
    QTest::addColumn<QString>("out");    // a line the output holds; empty: no output at all
    QTest::addColumn<QString>("err");

    // Built from the same constants as the program, so a new version number needs no change to the
    // table.
    const QString version = QString("%1 %2").arg(AppName, AppVersion);
    const QString tryHelp = "Try 'tarnwick --help' for more information.";
    QTest::newRow("no options") << QStringList{} << -1 << "" << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Show the version and exit." << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: tarnwick [options]" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    // "fusion" is the value of -style here and must not be taken for a lap file, and the search
    // for -v must go on behind it.
    QTest::newRow("-v after a Qt option") << QStringList{"-style", "fusion", "-v"} << 0 << version << "";
    // Help is given although --version stands first, so the order of the arguments does not
    // decide.
    QTest::newRow("help wins") << QStringList{"--version", "--help"} << 0 << "Usage: tarnwick [options]" << "";
    // Holds both lines with the line break between them, so the hint has to follow directly on the
    // error.
    QTest::newRow("unknown long") << QStringList{"--fast"} << 2 << "" << "tarnwick: Unknown option 'fast'.\n" + tryHelp;
    QTest::newRow("unknown single dash") << QStringList{"-x"} << 2 << "" << "tarnwick: Unknown option 'x'.";
    QTest::newRow("unknown among Qt's") << QStringList{"-platform", "xcb", "--bogus"} << 2 << "" << "'bogus'";
    QTest::newRow("a lap file") << QStringList{"maria.tarnwick-lap"} << -1 << "" << "";
    QTest::newRow("a lap file among Qt's options") << QStringList{"-style", "fusion", "maria.tarnwick-lap"} << -1 << "" << "";
    // One file is accepted; the message names the second, so the first has to be passed over
    // without complaint.
    QTest::newRow("a second argument") << QStringList{"maria.tarnwick-lap", "course.json"} << 2 << ""
                                       << "unexpected argument 'course.json'";
    QTest::newRow("help names the file") << QStringList{"--help"} << 0 << "A friend's lap to race (a .tarnwick-lap file)." << "";
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << "" << "Missing value after";
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << -1 << "" << "";
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << -1 << "" << "";
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << -1 << "" << "";
    QTest::newRow("-geometry") << QStringList{"-geometry", "800x600+10+10"} << -1 << "" << "";
    QTest::newRow("-display and flags")
        << QStringList{"-display", ":0", "-reverse", "-sync", "-nograb", "-widgetcount"} << -1 << "" << "";
    QTest::newRow("-qmljsdebugger=") << QStringList{"-qmljsdebugger=port:4000,block"} << -1 << "" << "";
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    // The rows hold only what the user types, so the program's own path is put in front, as in
    // argv.
    const std::optional<int> answered = AnswerCommandLine(QStringList{"/usr/bin/tarnwick"} + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    // An empty optional means the game starts and becomes the table's -1; an answered 0 or 2
    // passes through as it is.
    QCOMPARE(answered.value_or(-1), status);
    // Every string contains the empty string, so an empty expectation is compared for equality;
    // contains() would accept any output.
    if (out.isEmpty())
        QCOMPARE(outText, QString());
    else
        QVERIFY2(outText.contains(out), qPrintable(outText));
    if (err.isEmpty())
        QCOMPARE(errText, QString());
    else
        QVERIFY2(errText.contains(err), qPrintable(errText));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
