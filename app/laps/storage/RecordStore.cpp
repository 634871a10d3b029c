// SPDX-License-Identifier: MIT
#include "RecordStore.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "AppInfo.h"
#include "Language.h"

namespace {
// Keeps the laps as JSON in one file that several running copies of the game may share. Load reads
// what is there; Add puts a lap in both laps and unsaved and goes through SaveOrNote to Save,
// which under a lock reads the file anew, appends unsaved, folds old laps, writes the whole and
// only then empties unsaved. Read handles the file for Load and Save, and Parse checks its
// contents, refusing the whole file for one bad lap. The member trouble carries the reason of a
// failure to Trouble and the warnings.
constexpr const char* FileName = "records.json";
constexpr qint64 SizeLimit = 16 * 1024 * 1024;     // bytes; far above any file of laps the game writes
constexpr const char* MomentFormat = "yyyy-MM-ddTHH:mm:ss";
constexpr double LargestWhole = 9007199254740992.0;     // 2^53: every whole number below is exact in JSON

enum class Parsed { Laps, Unreadable, Newer };

// Accepts a JSON number from 0 to Max without a fraction: 12 passes, 12.5 and -1 do not. Out may
// be set even when the result is false, so it counts only after true. Max also bounds the casts to
// int and long long that callers make afterwards.
bool WholeNumber(const QJsonValue& V, double Max, double& Out)
{
    if (!V.isDouble())
        return false;
    Out = V.toDouble();
    return Out >= 0 && Out <= Max && std::floor(Out) == Out;
}

int BugSizeOf(const QString& Name)
{
    for (int i = 0; i < BugSizeCount; ++i)
        if (Name == QLatin1String(BugSizeNames[i]))
            return i;
    return -1;
}

// "folded": {"Easy": {"laps": n, "penaltyLaps": m}, ...}, absent while no lap was folded; older games ignore it.
bool ParseFolded(const QJsonValue& V, TFolded& Folded)
{
    if (V.isUndefined())
        return true;
    if (!V.isObject())
        return false;
    // Goes by the known Bug Sizes, so other names in the object are ignored and a size left out
    // keeps its zero counts.
    for (int i = 0; i < BugSizeCount; ++i) {
        const QJsonValue size = V.toObject().value(BugSizeNames[i]);
        if (size.isUndefined())
            continue;
        double laps = 0, penalty = 0;
        // laps is read first because it is then the upper limit for penaltyLaps: 5 laps with 6
        // penalty laps are refused. A size that is no object yields no numbers and is refused here
        // too.
        if (!WholeNumber(size.toObject().value("laps"), INT_MAX, laps)
            || !WholeNumber(size.toObject().value("penaltyLaps"), laps, penalty))
            return false;
        Folded[i] = {int(laps), int(penalty)};
    }
    return true;
}

// Laps and Folded may be partly filled when the result is not Parsed::Laps, so Read passes fresh
// ones and takes them over only on success.
Parsed Parse(const QByteArray& Data, std::vector<TLap>& Laps, TFolded& Folded, QString& Why)
{
    const QJsonDocument doc = ReadJson(Data, Why);
    if (doc.isNull())
        return Parsed::Unreadable;
    const QJsonObject root = doc.object();
    double version = 0;
    if (!doc.isObject() || !WholeNumber(root.value("version"), LargestWhole, version) || version < 1) {
        Why = GameText("RecordStore", "no version number");
        return Parsed::Unreadable;
    }
    // Compared before the rest is looked at, since a later format may be shaped differently and
    // would otherwise be reported as damaged.
    if (version > TRecordStore::Version) {
        Why = GameText("RecordStore", "was written by a newer version of the game (format %1)").arg(version);
        return Parsed::Newer;
    }
    if (!root.value("laps").isArray()) {
        Why = GameText("RecordStore", "no list of laps");
        return Parsed::Unreadable;
    }
    if (!ParseFolded(root.value("folded"), Folded)) {
        Why = GameText("RecordStore", "the folded laps are not understood");
        return Parsed::Unreadable;
    }
    for (const QJsonValue& v : root.value("laps").toArray()) {
        const QJsonObject o = v.toObject();
        TLap lap;
        double time = 0, distance = 0;
        const QString when = o.value("when").toString();
        lap.When = when.toStdString();
        lap.BugSize = BugSizeOf(o.value("bugSize").toString());
        lap.Penalty = o.value("penalty").toBool();
        if (!v.isObject() || !QDateTime::fromString(when, Qt::ISODate).isValid() || lap.BugSize < 0
            || !WholeNumber(o.value("timeMs"), LargestWhole, time) || !WholeNumber(o.value("distance"), INT_MAX, distance)
            || !o.value("penalty").isBool()) {
            // Laps holds the laps accepted so far, so its size plus one is the place of the
            // refused lap counted from one: after 4 good laps it names lap 5.
            Why = GameText("RecordStore", "lap %1 is not understood").arg(Laps.size() + 1);
            return Parsed::Unreadable;
        }
        lap.TimeMs = (long long)time;
        lap.Distance = int(distance);
        Laps.push_back(lap);
    }
    for (int i = 0; i < BugSizeCount; ++i) {
        const auto listed = std::count_if(Laps.begin(), Laps.end(), [i](const TLap& L) { return L.BugSize == i; });
        // Subtracting the listed laps from the limit avoids a sum that could overflow int: with 20
        // listed, up to 999999980 folded laps pass. BestPerBugSize can then add both counts in an
        // int.
        if (Folded[i].Laps > MostLapsPerBugSize - listed) {
            Why = QString("more laps of %1 than can be counted").arg(BugSizeNames[i]);
            return Parsed::Unreadable;
        }
    }
    return Parsed::Laps;
}

// Each lap's BugSize must be a valid index, as it picks the name written. Times go out as double,
// exact up to LargestWhole, which is also the most Parse accepts.
QByteArray Serialize(const std::vector<TLap>& Laps, const TFolded& Folded)
{
    QJsonArray list;
    for (const TLap& lap : Laps)
        list.append(QJsonObject{{"when", QString::fromStdString(lap.When)},
                                {"bugSize", BugSizeNames[lap.BugSize]},
                                {"timeMs", double(lap.TimeMs)},
                                {"distance", lap.Distance},
                                {"penalty", lap.Penalty}});
    QJsonObject root{{"version", TRecordStore::Version}, {"laps", list}};
    QJsonObject folded;
    for (int i = 0; i < BugSizeCount; ++i)
        if (Folded[i].Laps > 0)
            folded.insert(BugSizeNames[i], QJsonObject{{"laps", Folded[i].Laps}, {"penaltyLaps", Folded[i].PenaltyLaps}});
    if (!folded.isEmpty())
        root.insert("folded", folded);
    return QJsonDocument(root).toJson();
}
}

TRecordStore::TRecordStore(const QString& Folder, TWarning Warn)
    : file(Folder, FileName, QT_TRANSLATE_NOOP("PlayerFiles", "the best laps file")), warn(std::move(Warn))
{
    // Only prepared here; Load gives the warning, and Trouble can tell it from the start.
    if (!file.Kept()) {
        const QString why = TPlayerFolders::OfHome().Why;
        trouble = GameText("RecordStore", "there is no home folder to keep the best laps in (%1), so the game keeps them in "
                                          "memory only, as long as it runs; they would be kept in %2")
                      .arg(why.isEmpty() ? GameText("RecordStore", "none is given") : why, Path());
    }
}

QString TRecordStore::Path() const
{
    if (!file.Kept())
        return GameText("RecordStore", "%1 (normally %2)")
            .arg(QString("$XDG_DATA_HOME/") + AppName + "/" + FileName, QString("~/.local/share/") + AppName + "/" + FileName);
    return file.Path();
}

QString TRecordStore::DefaultFolder()
{
    return TPlayerFolders::OfHome().Data;
}

void TRecordStore::Load(TBroken Broken)
{
    laps.clear();
    unsaved.clear();
    folded = {};
    if (!file.Kept()) {
        warn(trouble);
        return;
    }
    if (Broken == LeaveBroken) {     // only looks: nothing is locked, moved or removed
        Read(laps, folded, LeaveItForGood, {});
        return;
    }
    // Without the folder there is nothing to read, and a start alone does not create it; Save does
    // when a lap is to be written.
    if (!QFileInfo(file.Folder()).isDir())
        return;
    // Under the lock a broken file can be moved aside and what killed writes left be removed; without it (another
    // copy is busy) both wait for the first save.
    TFileLock lock(file.LockPath(), file.Folder());
    const bool locked = lock.Lock(LockWaitMs) == TFileLock::Locked;
    NoteLockPath(lock);
    if (locked)
        file.RemoveLeftovers();
    const bool read = Read(laps, folded, locked ? MoveIt : LeaveItForNow, "the game starts with no best laps");
    if (locked && read && !movedAside && kept)     // a file kept aside may come back: what it owned stays
        kept->Tidy(laps);
}

// True means the caller may go on and write: the laps were read, the file is missing, or a broken
// one was moved aside. In the last two cases Laps and Folded are left as passed in, so callers
// hand in empty ones. False means a file is still there that must not be written over.
bool TRecordStore::Read(std::vector<TLap>& Laps, TFolded& Folded, TOnBroken Broken, const QString& Then)
{
    // A file that changes between the looks is read again: another copy moved it aside or wrote it meanwhile.
    movedAside = false;
    for (int look = 0; look < 3; ++look) {
        const TReadFile read = file.Read(SizeLimit);
        QString why = read.Why;
        if (read.Status == TReadFile::Missing)
            return true;
        if (read.Status == TReadFile::Read) {
            std::vector<TLap> parsed;
            TFolded readFolded{};
            switch (Parse(read.Data, parsed, readFolded, why)) {
            case Parsed::Laps: Laps = std::move(parsed); Folded = readFolded; return true;
            // A newer format keeps its own wording, but is then treated like a broken file: left
            // in place or moved aside, as Broken says.
            case Parsed::Newer: break;
            case Parsed::Unreadable: why = GameText("PlayerFiles", "cannot be understood (%1)").arg(why); break;
            }
        }
        if (Broken == LeaveItForNow)
            return false;     // the first save, under the lock, moves it aside
        if (Broken == LeaveItForGood) {
            // Save gives up at once from here on, so a file that was only looked at is not
            // replaced later by the laps of this run.
            untouchable = true;
            trouble = GameText("PlayerFiles", "%1; it is left as it is").arg(file.Named(why));
            Warn(trouble);
            return false;
        }
        // read.Id ties the move to the file just judged. AlreadyGone continues the outer loop, not
        // the switch, and takes another look, three at most.
        switch (file.MoveAside(read.Id, why, Then, warn, trouble)) {
        case TAside::Moved: movedAside = true; return true;
        case TAside::AlreadyGone: continue;
        case TAside::Failed: Warn(trouble); return false;
        }
    }
    trouble = "the best laps file " + Path() + " keeps changing while it is read";
    return false;
}

void TRecordStore::Warn(const QString& Line)
{
    // Compares with the last line only, so a line comes again once a different one has been given
    // in between.
    if (Line == lastWarning)
        return;
    lastWarning = Line;
    warn(Line);
}

void TRecordStore::NoteLockPath(const TFileLock& Lock)
{
    if (!Lock.LockPathTrouble().isEmpty() && !warnedLockPath) {
        warnedLockPath = true;
        warn(Lock.LockPathTrouble() + "; the laps are saved under a lock on the folder " + file.Folder() + " instead");
    }
}

void TRecordStore::Add(const TLap& Lap)
{
    // The lap enters both lists before the save: laps shows it even when the write fails, and
    // unsaved holds it for the next try.
    laps.push_back(Lap);
    unsaved.push_back(Lap);
    SaveOrNote(LockWaitMs, "they are kept and tried again at the next lap and when the game closes");
}

bool TRecordStore::SaveUnsaved()
{
    // Passing an empty Then keeps SaveOrNote from warning, as no later try follows; the warning
    // below says the laps are lost instead. With nothing unsaved the file is not touched.
    if (unsaved.empty() || SaveOrNote(CloseWaitMs, {}))
        return true;
    if (!untouchable && file.Kept())
        warn(trouble + "; they are lost as the game ends");
    return false;
}

bool TRecordStore::SaveOrNote(int WaitMs, const QString& Then)
{
    QString error;
    if (Save(KeepSaved, WaitMs, error))
        return true;
    if (untouchable)
        return false;     // said so when the file was read
    // Renewed at each failure, so Trouble gives the present count, while the warning below comes
    // only when error differs from the last one warned of.
    trouble = QString("%1 of this run's laps %2 not saved: %3").arg(unsaved.size()).arg(unsaved.size() == 1 ? "is" : "are").arg(error);
    if (error != lastError && !Then.isEmpty()) {     // Then empty: the caller says what follows
        lastError = error;
        warn("the best laps cannot be saved to " + Path() + " now: " + error + "; " + Then);
    }
    return false;
}

bool TRecordStore::Forget()
{
    // Save appends unsaved even when it forgets, so laps left in it would be written straight
    // back.
    unsaved.clear();
    QString error;
    const bool forgotten = Save(ForgetSaved, LockWaitMs, error);
    laps.clear();
    folded = {};
    if (!forgotten)
        warn("the best laps in " + Path() + " could not be forgotten (" + error + ")");
    return forgotten;
}

QString TRecordStore::Trouble() const
{
    if (!trouble.isEmpty() || !file.Kept())
        return trouble;
    // With no failure remembered, the folder is tested now, so a place that cannot be written is
    // reported before a lap is lost to it.
    QString why;
    return file.Writable(why) ? QString() : "the best laps cannot be saved in " + file.Folder() + " (" + why + ")";
}

// Other copies of the game write the same file: under the lock, what is on disk now is the base, so no
// copy's laps are lost and a forget holds for all.
bool TRecordStore::Save(TSaved Saved, int WaitMs, QString& Error)
{
    if (untouchable || !file.Kept()) {
        Error = trouble;
        return false;
    }
    // Comes before the lock, which may have to be taken on the folder itself.
    if (!file.MakeFolder(Error))
        return false;
    TFileLock lock(file.LockPath(), file.Folder());
    if (lock.Lock(WaitMs) != TFileLock::Locked) {
        Error = lock.Why();
        return false;
    }
    NoteLockPath(lock);
    std::vector<TLap> merged;
    TFolded mergedFolded{};
    // Emptied so that what it holds after Read comes from this save and not from an earlier
    // failure.
    trouble.clear();
    if (!Read(merged, mergedFolded, MoveIt, "a new file is started")) {
        Error = trouble;
        return false;
    }
    // The file is read even when its laps are to be forgotten, because Read moves a broken file
    // aside that the write would otherwise replace.
    if (Saved == ForgetSaved) {
        merged.clear();
        mergedFolded = {};
    }
    // This run's laps go after those on disk, as FoldOldLaps takes the front of the list for the
    // oldest.
    merged.insert(merged.end(), unsaved.begin(), unsaved.end());
    FoldOldLaps(merged, mergedFolded);
    // Called after the folding, so the kept files see exactly the list about to be written, and
    // before the write, so what its laps need is there first.
    if (kept)
        kept->BeforeWrite(merged);
    QString why;
    if (!file.Write(Serialize(merged, mergedFolded), why)) {
        Error = file.Named(why);
        return false;     // the previous file stays as it was
    }
    // Waits for the write to succeed: until then the previous file is still the valid one, and its
    // laps may own files that merged no longer needs.
    if (kept && !movedAside)
        kept->Tidy(merged);
    // Reached only after a successful write. laps now also holds what other copies added: 100 laps
    // on disk and 2 unsaved make 102, before any folding. Emptying unsaved any earlier would lose
    // laps when the write fails.
    laps = std::move(merged);
    folded = mergedFolded;
    unsaved.clear();
    lastError.clear();
    return true;
}

QString LapMoment(TDateTime Moment)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);    // plain arithmetic, no zone
    // Moment counts days from the epoch, so 1.5 gives "1899-12-31T12:00:00". Rounding to the
    // nearest millisecond matters because the format drops the fraction: a value a hair below a
    // full second would otherwise show the second before.
    return epoch.addMSecs(std::llround(Moment * 86400000.0)).toString(MomentFormat);
}
