// SPDX-License-Identifier: MIT
#include "GhostFiles.h"
#include <algorithm>
#include <cmath>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int PlaceFields = 5;           // time, body left and top, head left and top
constexpr double Hundredths = 100;       // places are kept to a hundredth of a pixel and of a millisecond

// Rounds 16.625 to 16.63. The rounding moves a value by at most 0.005, far less than half of the
// path's own 1/8 ms or 1/16 px, so a saved path reads back as the same fixed-point places.
double Kept(double V) { return std::round(V * Hundredths) / Hundredths; }

// A file name of a lap's own: its Bug Size, date, time and distance, in letters, digits and dashes only.
QString LapFileName(const TLap& Lap)
{
    QString when = QString::fromStdString(Lap.When);
    // Each character but an ASCII letter or digit becomes a dash, so 2026-12-22T16:30:00 turns
    // into 2026-12-22T16-30-00. The test against 128 is needed because isLetterOrNumber also
    // accepts letters of other scripts.
    for (QChar& c : when)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = '-';
    // Lap.BugSize indexes the table unchecked here; Load and Save test its range before they ask
    // for a name.
    return QString("ghost-%1-%2-%3ms-%4px.json").arg(BugSizeNames[Lap.BugSize], when).arg(Lap.TimeMs).arg(Lap.Distance);
}

// The Bug Size is not compared, as Parse has already matched it. A field that is absent reads as
// an empty text or 0 and so differs from a real lap's.
bool SameLap(const QJsonObject& O, const TLap& Lap)
{
    return O.value("when").toString().toStdString() == Lap.When && O.value("timeMs").toDouble() == double(Lap.TimeMs)
           && O.value("distance").toDouble() == double(Lap.Distance);
}

// The places of a file of this version, or none with Why.
std::optional<TGhostPath> Parse(const QByteArray& Data, int BugSize, QJsonObject& Lap, QString& Why)
{
    const QJsonDocument doc = ReadJson(Data, Why);
    if (doc.isNull())
        return std::nullopt;
    const QJsonObject root = doc.object();
    // An absent version reads as 0 and is refused like a wrong one.
    if (!doc.isObject() || root.value("version").toDouble() != TGhostFiles::Version
        || root.value("bugSize").toString() != QLatin1String(BugSizeNames[BugSize]) || !root.value("lap").isObject()
        || !root.value("places").isArray()) {
        Why = "not a path of this Bug Size";
        return std::nullopt;
    }
    // Lap is filled before the places are checked, so it means something to the caller only when a
    // path comes back.
    Lap = root.value("lap").toObject();
    const QJsonArray numbers = root.value("places").toArray();
    // The count is bounded before the loop, so an oversized list costs no further work.
    if (numbers.size() % PlaceFields != 0 || numbers.size() / PlaceFields > qsizetype(TGhostPath::MostPlaces)) {
        Why = "not a list of places";
        return std::nullopt;
    }
    TGhostPath path;
    for (qsizetype i = 0; i < numbers.size(); i += PlaceFields) {
        double v[PlaceFields];
        for (int k = 0; k < PlaceFields; ++k) {
            if (!numbers.at(i + k).isDouble() || !std::isfinite(numbers.at(i + k).toDouble())) {
                // Places are counted from 1 for the player: i = 10 is place 3.
                Why = QString("place %1 is not understood").arg(i / PlaceFields + 1);
                return std::nullopt;
            }
            v[k] = numbers.at(i + k).toDouble();
        }
        // The time is compared with the last place the path kept, which may not be the one just
        // before it in the list, since Add drops places that come too close. The test against zero
        // also covers the first place, when there is nothing to compare with.
        if ((!path.Empty() && v[0] < path.Back().TimeMs) || v[0] < 0) {
            Why = QString("place %1 goes back in time").arg(i / PlaceFields + 1);
            return std::nullopt;
        }
        path.Add({v[0], v[1], v[2], v[3], v[4]});
    }
    return path;
}
}

TGhostFiles::TGhostFiles(const QString& Folder, TWarning Warn) : folder(Folder), warn(std::move(Warn)) {}

TPlayerFile TGhostFiles::File(int BugSize) const
{
    // The macro only marks the text for lupdate and yields it unchanged. Marking it once is
    // enough, so the same words stand bare elsewhere.
    return TPlayerFile(folder, QString("ghost-%1.json").arg(BugSizeNames[BugSize]), QT_TRANSLATE_NOOP("PlayerFiles", "the best lap's path"));
}

TPlayerFile TGhostFiles::File(const TLap& Lap) const
{
    return TPlayerFile(folder, LapFileName(Lap), "the best lap's path");
}

QString TGhostFiles::Path(int BugSize) const
{
    return File(BugSize).Path();
}

QString TGhostFiles::Path(const TLap& Lap) const
{
    return File(Lap).Path();
}

std::optional<TGhostPath> TGhostFiles::Load(const TLap& Lap)
{
    if (Lap.BugSize < 0 || Lap.BugSize >= BugSizeCount)
        return std::nullopt;
    // The lap's own file decides as soon as it is present: if it proves broken or another lap's,
    // the older file of the Bug Size is not tried.
    const TPlayerFile own = File(Lap);
    if (own.Present())
        return Load(own, Lap);
    return Load(File(Lap.BugSize), Lap);
}

// Only a file whose contents or kind are at fault is moved aside. An absent one is passed over in
// silence, and one that could not be read is reported and left where it is, since its contents may
// be fine.
std::optional<TGhostPath> TGhostFiles::Load(const TPlayerFile& file, const TLap& Lap)
{
    const TReadFile read = file.Read(MostBytes);
    if (read.Status == TReadFile::Missing)
        return std::nullopt;
    const QString then = "the race goes on without a ghost";
    if (read.Status == TReadFile::Failed) {
        warn(file.Named(read.Why) + "; " + then);
        return std::nullopt;
    }
    // For a file that was not read, the reader's own reason stands; for one that was, Parse
    // replaces it.
    QString why = read.Why;
    QJsonObject lap;
    if (read.Status == TReadFile::Read) {
        if (std::optional<TGhostPath> places = Parse(read.Data, Lap.BugSize, lap, why))
            return SameLap(lap, Lap) ? places : std::nullopt;     // another lap's: a copy of the game races on
        why = "cannot be understood (" + why + ")";
    }
    QString trouble;
    // The identity from the read goes along with the request, and trouble is filled for the
    // warning below.
    if (file.MoveAside(read.Id, why, then, warn, trouble) == TAside::Failed)
        warn(trouble + " and " + then);
    return std::nullopt;
}

bool TGhostFiles::Save(const TLap& Lap, const TGhostPath& DesignPath)
{
    if (Lap.BugSize < 0 || Lap.BugSize >= BugSizeCount)
        return false;
    const TPlayerFile file = File(Lap);
    QString why;
    // Having no place to write is answered with false alone; only a failed write further down
    // warns the player.
    if (!file.Kept() || !file.MakeFolder(why))
        return false;
    QJsonArray numbers;
    // The five numbers of a place follow each other without nesting, in the order in which Parse
    // fills v[0] to v[4]. Changing one side means changing the other, and Version with them.
    for (const TGhostPlace& p : DesignPath.Places())
        for (double v : {p.TimeMs, p.BodyLeft, p.BodyTop, p.HeadLeft, p.HeadTop})
            numbers.append(Kept(v));
    const QJsonObject root{{"version", Version},
                           {"bugSize", BugSizeNames[Lap.BugSize]},
                           {"lap", QJsonObject{{"when", QString::fromStdString(Lap.When)},
                                               {"timeMs", double(Lap.TimeMs)},
                                               {"distance", Lap.Distance}}},
                           {"places", numbers}};
    if (!file.Write(QJsonDocument(root).toJson(QJsonDocument::Compact), why)) {
        warn("the best lap's path cannot be kept in " + file.Path() + " (" + why + ")");
        return false;
    }
    return true;
}

// Nothing is written yet. The lap and a copy of its path wait until the records are about to be
// written.
void TGhostFiles::Offer(const TLap& Lap, const TGhostPath& DesignPath)
{
    offered.emplace_back(Lap, DesignPath);
}

// Laps is the list about to be written, so an offer that another lap has beaten meanwhile is
// passed over. Offers stay listed until Tidy finds their laps in the records, so a repeated write
// of the records saves their paths again.
void TGhostFiles::BeforeWrite(const std::vector<TLap>& Laps)
{
    for (const auto& [lap, path] : offered)
        if (!lap.Penalty && BestLap(Laps, lap.BugSize) == lap)
            Save(lap, path);
}

void TGhostFiles::Tidy(const std::vector<TLap>& Laps)
{
    // QDir takes an empty path for the current directory, where a removal would hit files that are
    // not the game's.
    if (folder.isEmpty())
        return;
    // An offer is settled once its lap is in the records, best or not; the others wait for a later
    // write.
    std::erase_if(offered, [&](const auto& Offered) { return std::find(Laps.begin(), Laps.end(), Offered.first) != Laps.end(); });
    QStringList owned;
    for (int i = 0; i < BugSizeCount; ++i)
        if (const std::optional<TLap> best = BestLap(Laps, i))
            owned << LapFileName(*best);
    const QDir dir(folder);
    // The pattern asks for two dashes, so ghost-Easy.json, the older form, is left alone.
    // QDir::System also lists entries that are not regular files, such as a FIFO under such a
    // name.
    for (const QString& name : dir.entryList({"ghost-*-*.json"}, QDir::Files | QDir::System)) {
        if (!owned.contains(name))
            TPlayerFile(folder, name, "the best lap's path").Remove();
    }
    // Recovers the name of the file being written: in .ghost-Easy.json.being-written-abc123 the
    // text .json. starts at 11, so 15 characters from position 1 give ghost-Easy.json. The leading
    // dot makes QDir::Hidden necessary.
    for (const QString& name : dir.entryList({".ghost-*.json.being-written-??????"}, QDir::Files | QDir::Hidden | QDir::System))
        TPlayerFile(folder, name.mid(1, name.indexOf(".json.") + 4), "the best lap's path").RemoveLeftovers();     // its own
}

// The files named after a Bug Size alone are removed one by one, because Tidy's pattern does not
// match them. An empty list of laps then leaves no other path an owner.
void TGhostFiles::Forget()
{
    for (int i = 0; i < BugSizeCount; ++i)
        File(i).Remove();
    Tidy({});
}
