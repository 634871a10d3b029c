// SPDX-License-Identifier: MIT
#pragma once
// A data folder of its own for a test of the kept laps: the store over it, whose warnings the test collects, and the
// laps its records.json holds. A test class derives from it and calls freshFolder in its init.
#include <memory>
#include <vector>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include "RecordStore.h"

class RecordsFolder {
protected:
    QStringList warnings;     // what the stores made by store() said
    QString home() const { return dir->path(); }     // what XDG_DATA_HOME would name
    QString folder() const { return home() + "/tarnwick"; }
    QString path() const { return folder() + "/records.json"; }
    TRecordStore store() { return TRecordStore(folder(), [this](const QString& Line) { warnings << Line; }); }
    // The laps on disk, read as they stand (a broken file is left where it is, and no warning is collected).
    std::vector<TLap> onDisk() const
    {
        TRecordStore s(folder(), [](const QString&) {});
        s.Load(TRecordStore::LeaveBroken);
        return s.Laps();
    }
    // A new home for the next test function, its data folder made or not yet there, and no warnings.
    void freshFolder(bool Made)
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        if (Made)
            QVERIFY(QDir().mkpath(folder()));
        warnings.clear();
    }
private:
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
};
