// SPDX-License-Identifier: MIT
#include "PlayerSettings.h"
#include <vector>
#include <QDir>
#include <QStringDecoder>

namespace {
constexpr const char* FileName = "settings.ini";
constexpr const char* SoundKey = "sound";
constexpr const char* GhostKey = "ghost";
constexpr const char* PlayerNameKey = "playerName";
constexpr const char* VibrationKey = "vibration";
constexpr qint64 MaxBytes = 64 * 1024;     // a few switches; anything larger is no settings file of ours
constexpr int LockWaitMs = 2000;           // another copy holds the lock only while it reads and writes

// The INI text is read and changed here, in memory: QSettings reads and writes only by path, through a lock and a
// temporary file of its own, so a full or odd temporary folder would lose the player's switches.
struct TIniLine {
    QString Section;     // "General" for the keys before any section too
    QString Key;         // empty: a comment, a blank or a section line
    QString Value;       // quotes taken off
    QString Raw;         // as written
};

// The lines of an INI text as QSettings writes it; false where a section line is not closed.
bool IniLines(const QString& Text, std::vector<TIniLine>& Lines, QStringList& Raw, QString& Why)
{
    QString section = "General";
    Raw = Text.split('\n');
    if (!Raw.isEmpty() && Raw.back().isEmpty())
        Raw.removeLast();
    for (QString& raw : Raw) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = raw.trimmed();
        TIniLine parsed{section, {}, {}};
        if (line.startsWith('[')) {
            if (!line.endsWith(']') || line.count('[') != 1) {
                Why = "not in the INI format";
                return false;
            }
            section = parsed.Section = line.mid(1, line.size() - 2).trimmed();
        } else if (!line.isEmpty() && !line.startsWith(';') && !line.startsWith('#') && line.contains('=')) {
            parsed.Key = line.left(line.indexOf('=')).trimmed();
            parsed.Value = parsed.Raw = line.mid(line.indexOf('=') + 1).trimmed();
            if (parsed.Value.size() >= 2 && parsed.Value.startsWith('"') && parsed.Value.endsWith('"'))
                parsed.Value = parsed.Value.mid(1, parsed.Value.size() - 2);
        }
        Lines.push_back(parsed);
    }
    return true;
}

// A string as QSettings writes it in INI, and read back: escapes for control characters, quotes and backslashes,
// and quotes around one with a separator or a blank at either end.
QString IniEscaped(const QString& Text)
{
    QString out = Text.startsWith('@') ? "@" : "";
    bool quoted = Text.startsWith(' ') || Text.endsWith(' ');
    bool hexNext = false;     // a hex digit right after a \\x escape is escaped too, or it would join it
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        quoted = quoted || u == ';' || u == ',' || u == '=';
        const bool hex = hexNext && QString("0123456789abcdefABCDEF").contains(c);
        hexNext = false;
        if (hex || (u < 0x20 && !QString("\a\b\f\n\r\t\v").contains(c))) {
            out += QString("\\x%1").arg(unsigned(u), 0, 16);
            hexNext = true;
            continue;
        }
        switch (u) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return quoted ? '"' + out + '"' : out;
}

QString IniUnescaped(const QString& Raw)
{
    QString out;
    for (qsizetype i = 0; i < Raw.size(); ++i) {
        const QChar c = Raw[i];
        if (c == '"')
            continue;
        if (c != '\\' || i + 1 == Raw.size()) {
            out += c;
            continue;
        }
        const QChar e = Raw[++i];
        static const QString plain = "abfnrtv", real = "\a\b\f\n\r\t\v";
        if (plain.contains(e)) {
            out += real[plain.indexOf(e)];
        } else if (e == 'x') {
            qsizetype end = i + 1;
            while (end < Raw.size() && end < i + 5 && QString("0123456789abcdefABCDEF").contains(Raw[end]))
                ++end;
            out += QChar(char16_t(Raw.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
            i = end - 1;
        } else {
            out += e;     // \\, \", \', \?
        }
    }
    return out.startsWith("@@") ? out.mid(1) : out;
}

bool PlainText(const QByteArray& Data)
{
    if (Data.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(Data);
    return !utf8.hasError();
}

// A switch as QSettings writes it in INI: "true" or "false"; anything else makes the file unreadable.
bool ReadSwitch(const std::vector<TIniLine>& Lines, const char* Key, bool& Value, QString& Why)
{
    for (const TIniLine& line : Lines) {
        if (line.Section != "General" || line.Key != Key)
            continue;
        if (line.Value != "true" && line.Value != "false") {
            Why = QString("%1 is neither true nor false").arg(Key);
            return false;
        }
        Value = line.Value == "true";
    }
    return true;
}

bool ParseSwitches(const QByteArray& Ini, bool& Sound, bool& Ghost, bool& Vibration, std::optional<QString>& Name, QString& Why)
{
    if (!PlainText(Ini)) {
        Why = "not text";
        return false;
    }
    std::vector<TIniLine> lines;
    QStringList raw;
    if (!IniLines(QString::fromUtf8(Ini), lines, raw, Why))
        return false;
    for (const TIniLine& line : lines)
        if (line.Section == "General" && line.Key == PlayerNameKey)
            Name = IniUnescaped(line.Raw);
    return ReadSwitch(lines, SoundKey, Sound, Why) && ReadSwitch(lines, GhostKey, Ghost, Why)
           && ReadSwitch(lines, VibrationKey, Vibration, Why);
}

// Only the key's line changes: what another copy wrote in the file stays, unknown keys of a newer version too.
QByteArray WithSwitch(const QByteArray& Ini, const char* Key, const QString& Value)
{
    std::vector<TIniLine> lines;
    QStringList raw;
    QString why;
    IniLines(QString::fromUtf8(Ini), lines, raw, why);     // the file was read as INI under the same lock
    const QString line = QString(Key) + "=" + Value;
    qsizetype lastOfGeneral = -1;     // its header or its last key
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        if (lines[i].Section != "General")
            continue;
        if (lines[i].Key == Key) {
            raw[i] = line;
            return (raw.join('\n') + '\n').toUtf8();
        }
        if (!lines[i].Key.isEmpty() || raw[i].trimmed().startsWith('['))
            lastOfGeneral = i;
    }
    if (lastOfGeneral >= 0)
        raw.insert(lastOfGeneral + 1, line);
    else
        raw = QStringList{"[General]", line} + raw;
    return (raw.join('\n') + '\n').toUtf8();
}
}

TPlayerSettings::TPlayerSettings(const QString& Folder, TWarning Warn)
    : file(Folder, FileName, QT_TRANSLATE_NOOP("PlayerFiles", "the settings file")), warn(std::move(Warn))
{
}

QString TPlayerSettings::Path() const
{
    return file.Path();
}

QString TPlayerSettings::DefaultFolder()
{
    return TPlayerFolders::OfHome().Config;
}

void TPlayerSettings::Load()
{
    sound = true;
    ghost = false;
    playerName.reset();
    vibration = true;
    untouchable = false;
    warnedUnwritable = false;
    if (!file.Kept() || !QDir(file.Folder()).exists())
        return;     // no home to keep them in, or none kept yet
    TFileLock lock(file.LockPath(), file.Folder());
    const bool locked = lock.Lock(LockWaitMs) == TFileLock::Locked;
    if (locked)     // only then: another copy's write in progress is never taken for a leftover
        file.RemoveLeftovers();
    QByteArray ini;
    Current(ini, "the game starts with the default settings", lock, locked);
}

bool TPlayerSettings::Current(QByteArray& Ini, const QString& Then, const TFileLock& Lock, bool Locked)
{
    Ini.clear();
    if (untouchable)
        return false;
    if (!Lock.LockPathTrouble().isEmpty() && !warnedLock) {
        warnedLock = true;
        warn(Lock.LockPathTrouble() + "; the folder " + file.Folder() + " is locked instead");
    }
    const TReadFile read = file.Read(MaxBytes);
    bool readSound = sound, readGhost = ghost, readVibration = vibration;
    std::optional<QString> readName = playerName;
    QString why = read.Why;
    if (read.Status == TReadFile::Missing)
        return true;
    if (read.Status == TReadFile::Read && ParseSwitches(read.Data, readSound, readGhost, readVibration, readName, why)) {
        Ini = read.Data;
        sound = readSound;
        ghost = readGhost;
        vibration = readVibration;
        playerName = readName;
        return true;
    }
    if (read.Status == TReadFile::Read)
        why = "cannot be understood (" + why + ")";
    QString trouble = file.LeftInTheWay(why, Lock.Why());
    const TAside moved = Locked ? file.MoveAside(read.Id, why, Then, warn, trouble) : TAside::Failed;
    if (moved != TAside::Failed)
        return true;     // kept aside, or another copy moved or replaced it just now
    untouchable = true;
    warnedUnwritable = true;
    warn(trouble + " and the settings will not be saved");
    return false;
}

void TPlayerSettings::SetSound(bool On)
{
    Write(SoundKey, On ? "true" : "false");
    sound = On;
}

void TPlayerSettings::SetGhost(bool On)
{
    Write(GhostKey, On ? "true" : "false");
    ghost = On;
}

void TPlayerSettings::SetVibration(bool On)
{
    Write(VibrationKey, On ? "true" : "false");
    vibration = On;
}

void TPlayerSettings::SetPlayerName(const QString& Name)
{
    Write(PlayerNameKey, IniEscaped(Name));
    playerName = Name;
}

void TPlayerSettings::Write(const char* Key, const QString& Value)
{
    QString error;
    QByteArray ini;
    if (untouchable) {
        error = "an unreadable file is in its place";
    } else if (!file.Kept()) {
        error = "there is no home folder to keep them in";
    } else if (file.MakeFolder(error)) {
        TFileLock lock(file.LockPath(), file.Folder());
        if (lock.Lock(LockWaitMs) != TFileLock::Locked)
            error = lock.Why();
        else if (!Current(ini, "a new file is started", lock, true))
            error = "an unreadable file is in its place";
        else if (!file.Write(WithSwitch(ini, Key, Value), error) && error.isEmpty())
            error = "it could not be written";
    }
    if (!error.isEmpty() && !warnedUnwritable) {
        warnedUnwritable = true;
        warn("the settings cannot be saved to " + Path() + " (" + error + "); they hold until the game closes");
    }
}
