// SPDX-License-Identifier: MIT
#include "LapFile.h"
#include <cmath>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "Language.h"
#include "PlayerFiles.h"
#include "PlayerFiles.h"

namespace {
constexpr const char* Format = "tarnwick-lap";
constexpr const char* DateFormat = "yyyy-MM-dd'T'HH:mm:ss";
// The length of 2026-12-22T16:30:00: ten for the date, one for the T and eight for the time.
constexpr int DateLength = 19;
constexpr int PlaceFields = 5;           // time, body left and top, head left and top
constexpr double Hundredths = 100;       // places are written to a hundredth of a pixel and of a millisecond

// Rounds 12.3456 to 12.35, which keeps the numbers in the file short.
double Kept(double V) { return std::round(V * Hundredths) / Hundredths; }

// The text is looked up at each call, so it follows the language in use at that moment.
QString Missing(const char* Field) { return GameText("LapFile", "the field “%1” is missing").arg(Field); }
QString Wrong(const char* Field) { return GameText("LapFile", "the field “%1” does not hold a valid value").arg(Field); }

// A whole number in [Least, Most], or none: a fraction, NaN, an infinity or another type is no count.
std::optional<long long> WholeIn(const QJsonValue& V, long long Least, long long Most)
{
    if (!V.isDouble())
        return std::nullopt;
    const double d = V.toDouble();
    // 3.0 passes and 3.5 does not. The range is tested before the conversion, because converting a
    // double beyond the integer's range has no defined result.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(Least) || d > double(Most))
        return std::nullopt;
    return (long long)d;
}

// Direction marks, embeddings, overrides and isolates: invisible themselves, they can reorder the
// text shown around them, so ShownName drops them from a player's name.
bool BidiControl(char32_t C)
{
    return C == 0x200E || C == 0x200F || (C >= 0x202A && C <= 0x202E) || (C >= 0x2066 && C <= 0x2069);
}

// Stricter than the reading of the game's own paths: an empty list, a repeated time and a place
// off the course are each refused. Why is set on every refusal.
std::optional<TGhostPath> ParsePlaces(const QJsonArray& Numbers, QString& Why)
{
    if (Numbers.isEmpty() || Numbers.size() % PlaceFields != 0) {
        Why = Wrong("places");
        return std::nullopt;
    }
    if (Numbers.size() / PlaceFields > qsizetype(TGhostPath::MostPlaces)) {
        Why = GameText("LapFile", "the path has more than %1 places").arg(TGhostPath::MostPlaces);
        return std::nullopt;
    }
    TGhostPath path;
    // Below zero, so that a first place at 0 passes the order test. A time of -0.5 would pass it
    // too, hence the separate test against zero.
    double last = -1;
    for (qsizetype i = 0; i < Numbers.size(); i += PlaceFields) {
        const qsizetype place = i / PlaceFields + 1;
        double v[PlaceFields];
        for (int k = 0; k < PlaceFields; ++k) {
            const QJsonValue n = Numbers.at(i + k);
            if (!n.isDouble() || !std::isfinite(n.toDouble())) {
                Why = GameText("LapFile", "place %1 of the path is not a number").arg(place);
                return std::nullopt;
            }
            v[k] = n.toDouble();
        }
        // Compared with the time before it in the list, not with the path's last place: Add drops
        // places less than 10 ms apart, and those must be in order as well.
        if (v[0] < 0 || v[0] <= last) {
            Why = GameText("LapFile", "place %1 of the path is not in time order").arg(place);
            return std::nullopt;
        }
        // Add would drop such a place without a word and cut the lap short, so it is refused here
        // with a reason.
        if (v[0] > TGhostPath::LongestMs) {
            Why = GameText("LapFile", "the path lasts longer than ten minutes");
            return std::nullopt;
        }
        // Odd fields are lefts, held against the width; even ones are tops, held against the
        // height. Both edges are allowed.
        for (int k = 1; k < PlaceFields; ++k)
            if (v[k] < 0 || v[k] > (k % 2 ? TLapFiles::DesignWidth : TLapFiles::DesignHeight)) {
                Why = GameText("LapFile", "place %1 of the path lies outside the course").arg(place);
                return std::nullopt;
            }
        last = v[0];
        // The first place has passed every test Add makes, so it is kept and the path returned is
        // not empty.
        path.Add({v[0], v[1], v[2], v[3], v[4]});
    }
    return path;
}

// A file the player names, read and written by the rules of the player's own files: never blocking, whole.
TPlayerFile AsFile(const QString& Path)
{
    // Splits laps/a.json into the folder laps and the name a.json; a bare name gets the folder
    // ".".
    const QFileInfo info(Path);
    return TPlayerFile(info.path(), info.fileName(), "the lap file");
}

// The clause of the player's files' refusal, in the player's language where it is one of the kinds.
QString ReadTrouble(const TReadFile& Read)
{
    // These must match the reader's reasons letter for letter, since they are compared with Why
    // and also serve as the keys of the translations. A reason that matches none falls through to
    // the more general answers below.
    static const char* const kinds[] = {
        QT_TRANSLATE_NOOP("LapFile", "is a folder, not a file"),
        QT_TRANSLATE_NOOP("LapFile", "is a FIFO (named pipe), not a regular file"),
        QT_TRANSLATE_NOOP("LapFile", "is a socket, not a regular file"),
        QT_TRANSLATE_NOOP("LapFile", "is a device, not a regular file"),
        QT_TRANSLATE_NOOP("LapFile", "is not a regular file"),
        QT_TRANSLATE_NOOP("LapFile", "is a symbolic link that leads nowhere"),
    };
    if (Read.Status == TReadFile::Missing)
        return GameText("LapFile", "it does not exist");
    // The kinds come before the test for a refusal, which would otherwise call a folder or a pipe
    // too large.
    for (const char* kind : kinds)
        if (Read.Why == QLatin1String(kind))
            return GameText("LapFile", "it %1").arg(GameText("LapFile", kind));
    if (Read.Status == TReadFile::Refused)
        return GameText("LapFile", "it is larger than %1 bytes, more than any lap file").arg(TLapFiles::MostBytes);
    return GameText("LapFile", "it cannot be read");
}
}

// The lap's Bug Size must be a valid index into the names. The places are written flat, five
// numbers each, in the order ParsePlaces reads them.
QByteArray TLapFiles::Bytes(const TLapFile& File)
{
    QJsonArray numbers;
    for (const TGhostPlace& p : File.Path.Places())
        for (double v : {p.TimeMs, p.BodyLeft, p.BodyTop, p.HeadLeft, p.HeadTop})
            numbers.append(Kept(v));
    const TLap& lap = File.Lap;
    QJsonObject root{{"format", Format},
                     {"version", Version},
                     {"bugSize", BugSizeNames[size_t(lap.BugSize)]},
                     {"timeMs", double(lap.TimeMs)},
                     {"distance", lap.Distance},
                     {"penalty", lap.Penalty},
                     {"date", QString::fromStdString(lap.When)},
                     {"places", numbers}};
    // The name is cleaned on writing as well as on reading. One with nothing left to show is
    // omitted, which Parse accepts, as the player is the one optional field.
    const QString name = ShownName(File.Player);
    if (!name.isEmpty())
        root.insert("player", name);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<TLapFile> TLapFiles::Parse(const QByteArray& Data, QString& Why)
{
    // Parsed plainly first, so that a text that is no JSON at all gets its own translated message;
    // the second reading below then looks for what this one lets through.
    const QJsonDocument doc = QJsonDocument::fromJson(Data);
    if (doc.isNull()) {
        Why = GameText("LapFile", "it is not a lap file (its text is not JSON)");
        return std::nullopt;
    }
    // A repeated key (two paths, two times) is refused: which copy the sender meant cannot be known.
    if (QString repeated; ReadJson(Data, repeated).isNull()) {
        Why = repeated;
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format") != QLatin1String(Format)) {
        Why = GameText("LapFile", "it is not a lap file of Tarnwick");
        return std::nullopt;
    }
    // The version is judged before the other fields, so that a later format with different fields
    // is reported as newer and not as lacking something.
    const QJsonValue version = root.value("version");
    if (version.isUndefined()) {
        Why = Missing("version");
        return std::nullopt;
    }
    // The range separates a malformed version from a newer one: 0 or 1.5 is no valid value, while
    // a whole number above Version is named in the message below.
    const std::optional<long long> v = WholeIn(version, 1, 1000000);
    if (!v) {
        Why = Wrong("version");
        return std::nullopt;
    }
    if (*v > Version) {
        Why = GameText("LapFile", "it was written by a newer version of Tarnwick (lap file version %1)").arg(*v);
        return std::nullopt;
    }
    // Presence is checked for all fields before any value, so the player hears of an absent field
    // as absent and not as wrong. Extra fields are ignored.
    for (const char* field : {"bugSize", "timeMs", "distance", "penalty", "date", "places"})
        if (!root.contains(field)) {
            Why = Missing(field);
            return std::nullopt;
        }
    TLapFile file;
    TLap& lap = file.Lap;
    const QString size = root.value("bugSize").toString();
    // -1 stands for no match. The type is tested in the loop as well, because toString turns a
    // value that is not text into an empty one.
    lap.BugSize = -1;
    for (int i = 0; i < BugSizeCount; ++i)
        if (root.value("bugSize").isString() && size == QLatin1String(BugSizeNames[size_t(i)]))
            lap.BugSize = i;
    if (lap.BugSize < 0) {
        Why = Wrong("bugSize");
        return std::nullopt;
    }
    // A lap takes at least 1 ms, whereas its distance may be 0.
    const std::optional<long long> time = WholeIn(root.value("timeMs"), 1, MostTimeMs);
    if (!time) {
        Why = Wrong("timeMs");
        return std::nullopt;
    }
    lap.TimeMs = *time;
    const std::optional<long long> distance = WholeIn(root.value("distance"), 0, MostDistance);
    if (!distance) {
        Why = Wrong("distance");
        return std::nullopt;
    }
    // Narrowed only after MostDistance has bounded it.
    lap.Distance = int(*distance);
    if (!root.value("penalty").isBool()) {
        Why = Wrong("penalty");
        return std::nullopt;
    }
    lap.Penalty = root.value("penalty").toBool();
    const QString date = root.value("date").toString();
    // The length admits just the one written form, and the conversion rejects dates that do not
    // exist, such as 2026-02-30.
    if (!root.value("date").isString() || date.size() != DateLength
        || !QDateTime::fromString(date, DateFormat).isValid()) {
        Why = Wrong("date");
        return std::nullopt;
    }
    // The text is kept as it came and not rebuilt from the parsed date, so it stays equal to the
    // sender's.
    lap.When = date.toStdString();
    if (root.contains("player")) {
        if (!root.value("player").isString()) {
            Why = Wrong("player");
            return std::nullopt;
        }
        // Cleaned before it is measured, so dropped characters do not count towards the limit. The
        // length is in code points: a character beyond the basic plane, two units in a QString,
        // counts as one.
        file.Player = ShownName(root.value("player").toString());
        if (file.Player.toUcs4().size() > MostNameLength) {
            Why = GameText("LapFile", "the player's name is longer than %1 characters").arg(MostNameLength);
            return std::nullopt;
        }
    }
    if (!root.value("places").isArray()) {
        Why = Wrong("places");
        return std::nullopt;
    }
    // The longest part is read last, once everything else has proved right. ParsePlaces has
    // already set Why when it returns none.
    std::optional<TGhostPath> path = ParsePlaces(root.value("places").toArray(), Why);
    if (!path)
        return std::nullopt;
    file.Path = std::move(*path);
    return file;
}

// Message is written only on failure. The reason, from the reader or from Parse, is a clause that
// completes the sentence after the colon.
std::optional<TLapFile> TLapFiles::Read(const QString& Path, QString& Message)
{
    const TReadFile read = AsFile(Path).Read(MostBytes);
    QString why;
    std::optional<TLapFile> file;
    if (read.Status != TReadFile::Read)
        why = ReadTrouble(read);
    else
        file = Parse(read.Data, why);
    if (!file)
        Message = GameText("LapFile", "The lap file %1 cannot be raced: %2.").arg(QDir::toNativeSeparators(Path), why);
    return file;
}

bool TLapFiles::Write(const QString& Path, const TLapFile& Lap, QString& Message)
{
    // Here why comes from the write and follows the word "it" in the message.
    QString why;
    if (AsFile(Path).Write(Bytes(Lap), why))
        return true;
    Message = GameText("LapFile", "The lap could not be saved as %1: it %2.").arg(QDir::toNativeSeparators(Path), why);
    return false;
}

QString TLapFiles::ShownName(const QString& Name)
{
    QString shown;
    // Goes by code points, so that a character stored as a surrogate pair is judged and copied as
    // one.
    for (char32_t c : Name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Control characters are dropped, not replaced by a space: a tab between A and B leaves
        // AB.
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate || BidiControl(c))
            continue;
        shown += QString::fromUcs4(&c, 1);
    }
    // Trims the ends and turns each run of white space into one space. This comes last, because a
    // dropped character may have stood between two spaces. The result can be empty.
    return shown.simplified();
}

// A colon in the time's text becomes a dash, since Windows does not allow one in a file name.
// Lap.BugSize must be a valid index.
QString TLapFiles::SuggestedFileName(const TLap& Lap)
{
    return QString("Tarnwick %1 %2.%3")
        .arg(BugSizeNames[size_t(Lap.BugSize)], QString::fromStdString(LapTimeText(Lap.TimeMs)).replace(':', '-'),
             LapFileSuffix);
}
