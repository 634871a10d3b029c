#include "GhostFiles.h"
#include <cmath>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int PlaceFields = 5;           // time, body left and top, head left and top
constexpr double Hundredths = 100;       // places are kept to a hundredth of a pixel and of a millisecond

double Kept(double V) { return std::round(V * Hundredths) / Hundredths; }

bool SameLap(const QJsonObject& O, const TLap& Lap)
{
    return O.value("when").toString().toStdString() == Lap.When && O.value("timeMs").toDouble() == double(Lap.TimeMs)
           && O.value("distance").toDouble() == double(Lap.Distance);
}

// The places of a file of this version, or none with Why.
std::optional<TGhostPath> Parse(const QByteArray& Data, int BugSize, QJsonObject& Lap, QString& Why)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(Data, &error);
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("version").toDouble() != TGhostFiles::Version
        || root.value("bugSize").toString() != QLatin1String(BugSizeNames[BugSize]) || !root.value("lap").isObject()
        || !root.value("places").isArray()) {
        Why = doc.isNull() ? error.errorString() : "not a path of this Bug Size";
        return std::nullopt;
    }
    Lap = root.value("lap").toObject();
    const QJsonArray numbers = root.value("places").toArray();
    if (numbers.size() % PlaceFields != 0 || numbers.size() / PlaceFields > qsizetype(TGhostPath::MostPlaces)) {
        Why = "not a list of places";
        return std::nullopt;
    }
    TGhostPath path;
    for (qsizetype i = 0; i < numbers.size(); i += PlaceFields) {
        double v[PlaceFields];
        for (int k = 0; k < PlaceFields; ++k) {
            if (!numbers.at(i + k).isDouble() || !std::isfinite(numbers.at(i + k).toDouble())) {
                Why = QString("place %1 is not understood").arg(i / PlaceFields + 1);
                return std::nullopt;
            }
            v[k] = numbers.at(i + k).toDouble();
        }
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
    return TPlayerFile(folder, QString("ghost-%1.json").arg(BugSizeNames[BugSize]), "the best lap's path");
}

QString TGhostFiles::Path(int BugSize) const
{
    return File(BugSize).Path();
}

std::optional<TGhostPath> TGhostFiles::Load(const TLap& Lap)
{
    if (Lap.BugSize < 0 || Lap.BugSize >= BugSizeCount)
        return std::nullopt;
    const TPlayerFile file = File(Lap.BugSize);
    const TReadFile read = file.Read(MostBytes);
    if (read.Status == TReadFile::Missing)
        return std::nullopt;
    const QString then = "the race goes on without a ghost";
    if (read.Status == TReadFile::Failed) {
        warn(file.Named(read.Why) + "; " + then);
        return std::nullopt;
    }
    QString why = read.Why;
    QJsonObject lap;
    if (read.Status == TReadFile::Read) {
        if (std::optional<TGhostPath> places = Parse(read.Data, Lap.BugSize, lap, why))
            return SameLap(lap, Lap) ? places : std::nullopt;     // another lap's: a copy of the game races on
        why = "cannot be understood (" + why + ")";
    }
    QString trouble;
    if (file.MoveAside(read.Id, why, then, warn, trouble) == TAside::Failed)
        warn(trouble + " and " + then);
    return std::nullopt;
}

bool TGhostFiles::Save(const TLap& Lap, const TGhostPath& DesignPath)
{
    if (Lap.BugSize < 0 || Lap.BugSize >= BugSizeCount)
        return false;
    const TPlayerFile file = File(Lap.BugSize);
    QString why;
    if (!file.Kept() || !file.MakeFolder(why))
        return false;
    QJsonArray numbers;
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

void TGhostFiles::Forget()
{
    for (int i = 0; i < BugSizeCount; ++i)
        File(i).Remove();
}
