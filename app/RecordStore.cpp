/*
 * Keeps the laps in a JSON file that several copies of the game may share. Load fills memory from
 * the file; Add and Forget both go through Save, which takes a lock, rereads the disk, adds the
 * laps not yet saved, folds old ones and replaces the file. Laps stay in the unsaved list until a
 * write succeeds, so a later Add tries them again. A file that cannot be used is moved aside or
 * left in place; left in place, it makes the store untouchable and Save refuses to write.
 */
#include "RecordStore.h"
#include <climits>
#include <cmath>
#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include "AppInfo.h"

namespace {
constexpr const char* FileName = "records.json";
constexpr int LockWaitMs = 2000;     // another copy holds the lock only while it reads and writes the file
constexpr const char* MomentFormat = "yyyy-MM-ddTHH:mm:ss";
constexpr double LargestWhole = 9007199254740992.0;     // 2^53: every whole number below is exact in JSON

enum class Parsed { Laps, Unreadable, Newer };

// Max itself is allowed; fractions, negatives and non-numbers are refused, so a caller can cast
// Out to an integer type that holds Max. 12.5 fails because its floor is 12.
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
    for (int i = 0; i < BugSizeCount; ++i) {
        const QJsonValue size = V.toObject().value(BugSizeNames[i]);
        if (size.isUndefined())
            continue;
        double laps = 0, penalty = 0;
        // The lap count is the upper limit for penalty laps: 5 laps with 6 penalties are refused.
        // A size that is not an object has no members and is refused too.
        if (!WholeNumber(size.toObject().value("laps"), INT_MAX, laps)
            || !WholeNumber(size.toObject().value("penaltyLaps"), laps, penalty))
            return false;
        Folded[i] = {int(laps), int(penalty)};
    }
    return true;
}

Parsed Parse(const QByteArray& Data, std::vector<TLap>& Laps, TFolded& Folded, QString& Why)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(Data, &error);
    if (doc.isNull()) {
        Why = error.errorString() + " at byte " + QString::number(error.offset);
        return Parsed::Unreadable;
    }
    const QJsonObject root = doc.object();
    double version = 0;
    if (!doc.isObject() || !WholeNumber(root.value("version"), LargestWhole, version) || version < 1) {
        Why = "no version number";
        return Parsed::Unreadable;
    }
    // Tested before the layout, or a newer file that stores its laps differently would be reported
    // as unreadable instead of newer.
    if (version > TRecordStore::Version) {
        Why = QString("written by a newer version of the game (format %1)").arg(version);
        return Parsed::Newer;
    }
    if (!root.value("laps").isArray()) {
        Why = "no list of laps";
        return Parsed::Unreadable;
    }
    if (!ParseFolded(root.value("folded"), Folded)) {
        Why = "the folded laps are not understood";
        return Parsed::Unreadable;
    }
    // One bad lap rejects the whole file, though the laps before it are already in Laps by then.
    for (const QJsonValue& v : root.value("laps").toArray()) {
        const QJsonObject o = v.toObject();
        TLap lap;
        double time = 0, distance = 0;
        const QString when = o.value("when").toString();
        lap.When = when.toStdString();
        lap.BugSize = BugSizeOf(o.value("bugSize").toString());
        lap.Penalty = o.value("penalty").toBool();
        // The conversions above turn a missing or mistyped value into an empty string or false, so
        // the JSON types are checked here as well.
        if (!v.isObject() || !QDateTime::fromString(when, Qt::ISODate).isValid() || lap.BugSize < 0
            || !WholeNumber(o.value("timeMs"), LargestWhole, time) || !WholeNumber(o.value("distance"), INT_MAX, distance)
            || !o.value("penalty").isBool()) {
            Why = QString("lap %1 is not understood").arg(Laps.size() + 1);
            return Parsed::Unreadable;
        }
        lap.TimeMs = (long long)time;
        lap.Distance = int(distance);
        Laps.push_back(lap);
    }
    return Parsed::Laps;
}

// Each lap's BugSize must be a valid index, as it picks the name directly.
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

TRecordStore::TRecordStore(const QString& Folder, TWarning Warn) : folder(Folder), warn(std::move(Warn)) {}

QString TRecordStore::Path() const
{
    return QDir(folder).filePath(FileName);
}

QString TRecordStore::DefaultFolder()
{
    // The data folder's path contains the application name, so one must be set before asking; a
    // name already set is kept.
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(AppName);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void TRecordStore::WarnOnStandardError(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", AppName, Line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void TRecordStore::Load(TBroken Broken)
{
    laps.clear();
    unsaved.clear();
    folded = {};
    Read(laps, folded, Broken, "the game starts with no best laps");
}

// Laps and Folded change only when the whole file parses; otherwise they keep what the caller put
// in them. A missing file is no error and gives no warning.
void TRecordStore::Read(std::vector<TLap>& Laps, TFolded& Folded, TBroken Broken, const QString& Then)
{
    const QFileInfo info(Path());
    // exists() follows links, so a link to nothing counts as absent; the second test sends it on
    // to fail at opening and be treated as broken.
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isDir()) {
        SetBroken("is a folder, not a file", Broken, Then);
        return;
    }
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) {
        SetBroken("cannot be read (" + file.errorString() + ")", Broken, Then);
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    QString why;
    // Parse may stop halfway through the list, so it fills temporaries that are handed over only
    // on success.
    std::vector<TLap> read;
    TFolded readFolded{};
    switch (Parse(data, read, readFolded, why)) {
    case Parsed::Laps: Laps = std::move(read); Folded = readFolded; break;
    case Parsed::Newer: SetBroken("was " + why, Broken, Then); break;
    case Parsed::Unreadable: SetBroken("cannot be understood (" + why + ")", Broken, Then); break;
    }
}

void TRecordStore::SetBroken(const QString& Why, TBroken Broken, const QString& Then)
{
    const QString file = "the best laps file " + Path() + " " + Why;
    if (Broken == LeaveBroken) {
        untouchable = true;
        // The player has now been told, so Add does not warn again when its save is refused.
        warnedUnwritable = true;
        warn(file + "; it is left as it is");
        return;
    }
    const QString stem = Path() + ".unreadable-" + QDateTime::currentDateTime().toString("yyyy-MM-ddTHH-mm-ss");
    QString aside = stem;
    // Two files set aside within the same second would share a name: the later ones get -2, -3 and
    // so on.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + "-" + QString::number(n);
    if (QDir().rename(Path(), aside)) {
        warn(file + "; it was kept as " + aside + " and " + Then);
    } else {
        untouchable = true;
        warnedUnwritable = true;
        warn(file + " and could not be moved aside; it is left as it is and this run's laps will not be saved");
    }
}

void TRecordStore::Add(const TLap& Lap)
{
    // The lap joins both lists before the save, so it counts in this run even when the write
    // fails.
    laps.push_back(Lap);
    unsaved.push_back(Lap);
    QString error;
    if (!Save(KeepSaved, error) && !warnedUnwritable) {
        warnedUnwritable = true;
        warn("the best laps cannot be saved to " + Path() + " (" + error + "); this run's laps are kept until the game closes");
    }
}

bool TRecordStore::Forget()
{
    // Must come before Save, which would otherwise write the unsaved laps into the emptied file.
    // The lists in memory are cleared even when Save fails, while the file may still hold its
    // laps.
    unsaved.clear();
    QString error;
    const bool forgotten = Save(ForgetSaved, error);
    laps.clear();
    folded = {};
    if (!forgotten)
        warn("the best laps in " + Path() + " could not be forgotten (" + error + ")");
    return forgotten;
}

// Other copies of the game write the same file: under the lock, what is on disk now is the base, so no
// copy's laps are lost and a forget holds for all.
bool TRecordStore::Save(TSaved Saved, QString& Error)
{
    if (untouchable) {
        Error = "an unreadable file is in its place";
        return false;
    }
    if (!QDir().mkpath(folder)) {
        Error = "the folder " + folder + " cannot be made";
        return false;
    }
    // Held from the reading to the commit and released by the destructor on every return; without
    // it two copies could start from the same laps and the later write would drop the other's.
    QLockFile lock(Path() + ".lock");
    if (!lock.tryLock(LockWaitMs)) {
        Error = lock.error() == QLockFile::LockFailedError ? "another copy of the game holds " + Path() + ".lock"
                                                           : "the lock " + Path() + ".lock cannot be made";
        return false;
    }
    std::vector<TLap> merged;
    TFolded mergedFolded{};
    Read(merged, mergedFolded, MoveBrokenAside, "a new file is started");
    // Read may just have found a broken file that it could not move; going on would replace it.
    if (untouchable) {
        Error = "an unreadable file is in its place";
        return false;
    }
    // Forgetting still reads the file first, so a broken or newer one is moved aside rather than
    // overwritten.
    if (Saved == ForgetSaved) {
        merged.clear();
        mergedFolded = {};
    }
    // With A and B on disk, C added there by another copy and D unsaved here, the result is A, B,
    // C, D.
    merged.insert(merged.end(), unsaved.begin(), unsaved.end());
    FoldOldLaps(merged, mergedFolded);
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) {
        Error = file.errorString();
        return false;
    }
    const QByteArray data = Serialize(merged, mergedFolded);
    if (file.write(data) != data.size() || !file.commit()) {
        Error = file.errorString();
        return false;     // an uncommitted file leaves the previous one as it was
    }
    // Memory follows the file only after the commit, and so takes in other copies' laps too; the
    // failed paths above leave the unsaved list whole.
    laps = std::move(merged);
    folded = mergedFolded;
    unsaved.clear();
    return true;
}

QString LapMoment(TDateTime Moment)
{
    // A moment counts days from this date, with the time as the fraction: 1.5 gives
    // 1899-12-31T12:00:00. Rounding to the millisecond keeps a fraction stored slightly too low
    // from losing a whole second in the text.
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);    // plain arithmetic, no zone
    return epoch.addMSecs(std::llround(Moment * 86400000.0)).toString(MomentFormat);
}
