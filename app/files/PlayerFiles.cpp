// SPDX-License-Identifier: MIT
#include "PlayerFiles.h"
#include <set>
#include <vector>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include "AppInfo.h"
#include "Language.h"

namespace {
// The first key an object of Json (valid JSON) repeats, with its byte; false where none does.
bool RepeatedKey(const QByteArray& Json, QString& Key, qsizetype& At)
{
    // One level for each open object or list. KeyNext tells whether the next string is a key; in a
    // list it stays false, so strings there are taken as values.
    struct Level {
        bool Object;
        bool KeyNext;
        std::set<QString> Keys;
    };
    std::vector<Level> levels;
    // Strings are skipped whole, so the braces, colons and commas seen here are structure. In
    // {"a":1,"a":2} the colon ends the key, the comma expects the next one, and the second "a" is
    // reported at byte 7.
    for (qsizetype i = 0; i < Json.size(); ++i) {
        const char c = Json[i];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ':' && !levels.empty()) {
            levels.back().KeyNext = false;
        } else if (c == ',' && !levels.empty()) {
            levels.back().KeyNext = levels.back().Object;
        } else if (c == '"') {
            const qsizetype start = i;
            // A backslash takes the following character with it, so an escaped quote does not end
            // the string.
            for (++i; i < Json.size() && Json[i] != '"'; ++i)
                if (Json[i] == '\\')
                    ++i;
            if (levels.empty() || !levels.back().KeyNext)
                continue;
            // The key as a parser sees it, escapes read: wrapped in a list, the text is valid JSON on its own.
            const QString key = QJsonDocument::fromJson("[" + Json.mid(start, i - start + 1) + "]").array().at(0).toString();
            if (!levels.back().Keys.insert(key).second) {
                Key = key;
                At = start;
                return true;
            }
        }
    }
    return false;
}
}

QJsonDocument ReadJson(const QByteArray& Data, QString& Why)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(Data, &error);
    if (doc.isNull()) {
        // The toolkit's own words, in the player's language also before its translations are installed.
        Why = GameText("PlayerFiles", "%1 at byte %2").arg(GameText("QJsonParseError", error.errorString().toUtf8().constData()))
                  .arg(error.offset);
        return {};
    }
    QString key;
    qsizetype at = 0;
    // Run after the parse succeeded, because the scan relies on valid JSON.
    if (RepeatedKey(Data, key, at)) {
        Why = GameText("PlayerFiles", "the key \"%1\" is repeated at byte %2").arg(key).arg(at);
        return {};
    }
    return doc;
}

TPlayerFolders TPlayerFolders::OfHome()
{
    TPlayerFolders folders;
    QString dataWhy, configWhy;
    const QString data = XdgBaseFolder(TXdgFolder::Data, dataWhy), config = XdgBaseFolder(TXdgFolder::Config, configWhy);
    if (!data.isEmpty())
        folders.Data = data + "/" + AppName;
    if (!config.isEmpty())
        folders.Config = config + "/" + AppName;
    // The two folders are found independently, so one may be set while Why explains the other; the
    // data folder's reason goes first.
    folders.Why = dataWhy.isEmpty() ? configWhy : dataWhy;
    return folders;
}

TPlayerFile::TPlayerFile(const QString& Folder, const QString& Name, const QString& What)
    : folder(Folder), name(Name), what(What)
{
}

QString TPlayerFile::Named(const QString& Why) const
{
    // The three texts go in with one call, so a percent sign and digit in a path are not taken for
    // a placeholder.
    return GameText("PlayerFiles", "%1 %2 %3").arg(GameText("PlayerFiles", what.toUtf8().constData()), Path(), Why);
}

QString TPlayerFile::Path() const
{
    // Without a folder this is the bare name, fit for messages. File access checks Kept first, or
    // the name would be looked up in the working directory.
    return Kept() ? QDir(folder).filePath(name) : name;
}

bool TPlayerFile::Present() const
{
    const QFileInfo info(Path());
    // exists() follows links and is false for a dangling one, hence the second test.
    return Kept() && (info.exists() || info.isSymLink());
}

TReadFile TPlayerFile::Read(qint64 Limit) const
{
    return Kept() ? ReadRegularFile(Path(), Limit) : TReadFile{};
}

TAside TPlayerFile::MoveAside(const TFileId& Seen, const QString& Why, const QString& Then, const TWarning& Warn,
                              QString& Trouble) const
{
    if (!Kept())
        return TAside::AlreadyGone;
    QString aside, reason;
    // The leading :: picks the free function; without it the name would mean this method. Warn is
    // called after a move and Trouble is set after a failure; with AlreadyGone neither happens.
    const TAside moved = ::MoveAside(Path(), Seen, AsideStem(Path()), aside, reason);
    if (moved == TAside::Moved)
        Warn(GameText("PlayerFiles", "%1; it was kept as %2 and %3").arg(Named(Why), aside, Then));
    else if (moved == TAside::Failed)
        Trouble = LeftInTheWay(Why, reason);
    return moved;
}

QString TPlayerFile::LeftInTheWay(const QString& Why, const QString& Reason) const
{
    return GameText("PlayerFiles", "%1 and cannot be moved aside (%2); it is left as it is").arg(Named(Why), Reason);
}

bool TPlayerFile::MakeFolder(QString& Why) const
{
    if (!Kept()) {
        Why = "there is no home folder to keep it in";
        return false;
    }
    return MakeFolders(folder, Why);
}

// Without a folder the answer is false and Why is left as it was.
bool TPlayerFile::Writable(QString& Why) const
{
    return Kept() && FolderWritable(folder, Why);
}

bool TPlayerFile::Write(const QByteArray& Data, QString& Why) const
{
    if (!Kept()) {
        Why = "cannot be written (there is no home folder to keep it in)";
        return false;
    }
    return WriteFileAtomically(Path(), Data, Why);
}

int TPlayerFile::RemoveLeftovers() const
{
    return Kept() ? RemoveLeftoverTemporaries(Path()) : 0;
}

// Anything but a regular file, such as a folder or a dangling link, is left in place and counts as
// success. For a link to a regular file the link goes, not its target.
bool TPlayerFile::Remove() const
{
    if (!Kept() || !QFileInfo(Path()).isFile())
        return true;
    return QFile::remove(Path());
}
