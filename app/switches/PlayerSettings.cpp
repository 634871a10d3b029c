#include "PlayerSettings.h"
#include <QDir>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {
constexpr const char* FileName = "settings.ini";
constexpr const char* SoundKey = "sound";
constexpr const char* GhostKey = "ghost";
constexpr const char* PlayerNameKey = "playerName";
constexpr const char* VibrationKey = "vibration";
constexpr qint64 MaxBytes = 64 * 1024;     // a few switches; anything larger is no settings file of ours
constexpr int LockWaitMs = 2000;           // another copy holds the lock only while it reads and writes

// QSettings reads and writes only by path, and waits on a FIFO or on a lock of its own without bounds: it works
// on a private copy, which the game alone reads and writes.
class TIniCopy {
public:
    explicit TIniCopy(const QByteArray& Ini)
    {
        QFile file(path());
        ok = folder.isValid() && file.open(QIODevice::WriteOnly) && file.write(Ini) == Ini.size();
    }
    bool Ok() const { return ok; }
    QString path() const { return folder.filePath(FileName); }
    QByteArray Contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
private:
    QTemporaryDir folder;
    bool ok = false;
};

bool PlainText(const QByteArray& Data)
{
    if (Data.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(Data);
    return !utf8.hasError();
}

// A switch as QSettings writes it in INI: "true" or "false"; anything else makes the file unreadable.
bool ReadSwitch(const QSettings& S, const char* Key, bool& Value, QString& Why)
{
    if (!S.contains(Key))
        return true;
    const QString text = S.value(Key).toString();
    if (text != "true" && text != "false") {
        Why = QString("%1 is neither true nor false").arg(Key);
        return false;
    }
    Value = text == "true";
    return true;
}

bool ParseSwitches(const QByteArray& Ini, bool& Sound, bool& Ghost, bool& Vibration, std::optional<QString>& Name, QString& Why)
{
    if (!PlainText(Ini)) {
        Why = "not text";
        return false;
    }
    const TIniCopy copy(Ini);
    if (!copy.Ok()) {
        Why = "no room for a temporary copy";
        return false;
    }
    const QSettings s(copy.path(), QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        Why = "not in the INI format";
        return false;
    }
    if (s.contains(PlayerNameKey))
        Name = s.value(PlayerNameKey).toString();
    return ReadSwitch(s, SoundKey, Sound, Why) && ReadSwitch(s, GhostKey, Ghost, Why)
           && ReadSwitch(s, VibrationKey, Vibration, Why);
}

// Only the key changes: what another copy wrote in the file stays, unknown keys of a newer version too.
bool WithSwitch(const QByteArray& Ini, const char* Key, const QVariant& Value, QByteArray& Result)
{
    const TIniCopy copy(Ini);
    if (!copy.Ok())
        return false;
    {
        QSettings s(copy.path(), QSettings::IniFormat);
        s.setValue(Key, Value);
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    Result = copy.Contents();
    return true;
}
}

TPlayerSettings::TPlayerSettings(const QString& Folder, TWarning Warn)
    : file(Folder, FileName, "the settings file"), warn(std::move(Warn))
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
    Write(SoundKey, On);
    sound = On;
}

void TPlayerSettings::SetGhost(bool On)
{
    Write(GhostKey, On);
    ghost = On;
}

void TPlayerSettings::SetVibration(bool On)
{
    Write(VibrationKey, On);
    vibration = On;
}

void TPlayerSettings::SetPlayerName(const QString& Name)
{
    Write(PlayerNameKey, Name);
    playerName = Name;
}

void TPlayerSettings::Write(const char* Key, const QVariant& Value)
{
    QString error;
    QByteArray ini, written;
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
        else if (!WithSwitch(ini, Key, Value, written))
            error = "the settings could not be put in the INI format";
        else if (!file.Write(written, error) && error.isEmpty())
            error = "it could not be written";
    }
    if (!error.isEmpty() && !warnedUnwritable) {
        warnedUnwritable = true;
        warn("the settings cannot be saved to " + Path() + " (" + error + "); they hold until the game closes");
    }
}
