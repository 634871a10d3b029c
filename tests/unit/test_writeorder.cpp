// SPDX-License-Identifier: MIT
#include <QtTest>
#include "GhostFiles.h"
#include "PlayerSettings.h"
#include "records_folder.h"
#include "test_files.h"

// Each file the game keeps reaches the disk before its name does: the new data written to a temporary file and
// synced, then renamed over the old, then the folder synced, as the preloaded shim records the calls. A power cut
// at any moment leaves the old file or the new one whole, never an empty one.
class WriteOrderTest : public QObject, RecordsFolder {
    Q_OBJECT
    QString log() const { return home() + "/calls.log"; }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("WRITE_ORDER_LOG"))
            QSKIP("run by the test command, with the shim preloaded");
    }
    void init()
    {
        freshFolder(true);
        qputenv("WRITE_ORDER_LOG", QFile::encodeName(log()));
    }
    void dataSyncedBeforeTheRename_data();
    void dataSyncedBeforeTheRename();
};

void WriteOrderTest::dataSyncedBeforeTheRename_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("records.json") << "records.json";
    QTest::newRow("a best lap's ghost") << "ghost-Easy";     // the name goes on with the lap's
    QTest::newRow("settings.ini") << "settings.ini";
}

void WriteOrderTest::dataSyncedBeforeTheRename()
{
    QFETCH(QString, file);
    const TLap lap{"2026-12-22T16:30:00", 0, 20000, 1400, false};
    QFile::remove(log());
    if (file == "records.json") {
        TRecordStore s = store();
        s.Load();
        s.Add(lap);
    } else if (file == "settings.ini") {
        TPlayerSettings settings(folder(), [this](const QString& Line) { warnings << Line; });
        settings.Load();
        settings.SetSound(false);
    } else {
        TGhostPath path;
        path.Add({0, 504, 346, 518, 329});
        TGhostFiles ghosts(folder(), [this](const QString& Line) { warnings << Line; });
        QVERIFY(ghosts.Save(lap, path));
    }
    qunsetenv("WRITE_ORDER_LOG");
    QCOMPARE(warnings, QStringList());
    // The calls on the file's folder, the log's own left out; the last rename onto the file is the one to check.
    QStringList calls;
    for (const QString& line : QString::fromUtf8(Contents(log())).split('\n', Qt::SkipEmptyParts))
        if (line.contains(folder()) && !line.contains(log()))
            calls << QString(line).replace(folder(), "F");
    qsizetype renamed = -1;
    for (qsizetype i = 0; i < calls.size(); ++i)
        if (calls[i].startsWith("rename ") && calls[i].section(' ', 2, 2).startsWith("F/" + file))
            renamed = i;
    QVERIFY2(renamed >= 0, qPrintable("no rename onto " + file + ": " + calls.join("; ")));
    const QString target = folder() + calls[renamed].section(' ', 2, 2).mid(1);
    QVERIFY2(QFile::exists(target), qPrintable(target + " not made: " + calls.join("; ")));
    const QString temporary = calls[renamed].section(' ', 1, 1);
    const qsizetype lastWrite = calls.lastIndexOf("write " + temporary), synced = calls.lastIndexOf("fsync " + temporary);
    QVERIFY2(lastWrite >= 0 && lastWrite < synced && synced < renamed,
             qPrintable("the data is not synced before the rename: " + calls.join("; ")));
    QVERIFY2(calls.indexOf("fsync F", renamed) > renamed,
             qPrintable("the folder is not synced after the rename: " + calls.join("; ")));
}

QTEST_GUILESS_MAIN(WriteOrderTest)
#include "test_writeorder.moc"
