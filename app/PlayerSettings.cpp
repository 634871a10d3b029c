#include "PlayerSettings.h"
#include <cstdio>
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStringDecoder>
#include "AppInfo.h"
#include "RegularFile.h"

namespace {
constexpr const char* FileName = "settings.ini";
constexpr const char* SoundKey = "sound";
constexpr const char* GhostKey = "ghost";
constexpr qint64 MaxBytes = 64 * 1024;     // a few switches; anything larger is no settings file of ours
constexpr int LockWaitMs = 2000;           // another copy holds the lock only while it writes

// A switch as QSettings keeps it in INI: "true" or "false"; anything else makes the file unreadable.
bool ReadSwitch(const QSettings& S, const char* Key, bool& Value, QString& Why)
{
    // A missing key is no error: Value keeps what the caller put in it.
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

bool PlainText(const QByteArray& Data)
{
    if (Data.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(Data).operator QString();
    return !utf8.hasError();
}
}

TPlayerSettings::TPlayerSettings(const QString& Folder, TWarning Warn) : folder(Folder), warn(std::move(Warn)) {}

QString TPlayerSettings::Path() const
{
    return QDir(folder).filePath(FileName);
}

QString TPlayerSettings::DefaultFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(configHome) ? configHome : QDir::homePath() + "/.config";
    return QDir::cleanPath(base + "/" + AppName);
}

void TPlayerSettings::WarnOnStandardError(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", AppName, Line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void TPlayerSettings::Load()
{
    sound = true;
    ghost = false;
    untouchable = false;
    warnedUnwritable = false;
    const QString then = "the game starts with the default settings";
    QByteArray data;
    if (!Usable(then, &data) || data.isNull())
        return;
    if (!PlainText(data)) {
        SetBroken("cannot be understood (not text)", then);
        return;
    }
    // Checked just now: QSettings opens the file with a blocking open of its own.
    const QSettings s(Path(), QSettings::IniFormat);
    bool readSound = sound, readGhost = ghost;
    QString why;
    if (s.status() != QSettings::NoError) {
        SetBroken("cannot be understood (not in the INI format)", then);
        return;
    }
    if (!ReadSwitch(s, SoundKey, readSound, why) || !ReadSwitch(s, GhostKey, readGhost, why)) {
        SetBroken("cannot be understood (" + why + ")", then);
        return;
    }
    sound = readSound;
    ghost = readGhost;
}

// QSettings reads the file and waits for its lock without bounds: both must be regular files, or absent.
bool TPlayerSettings::Usable(const QString& Then, QByteArray* Data)
{
    if (untouchable)
        return false;
    QByteArray data;
    QString why;
    switch (ReadRegularFile(Path(), MaxBytes, data, why)) {
    case TFileKind::Absent: break;
    case TFileKind::Regular:
        if (Data)
            *Data = data.isNull() ? QByteArray("") : data;     // not null: the file is there, maybe empty
        break;
    case TFileKind::NotRegular: SetBroken("is " + why + ", not a file", Then); break;
    case TFileKind::Unopenable: SetBroken("cannot be read (" + why + ")", Then); break;
    case TFileKind::TooLarge: SetBroken("is too large (" + why + ")", Then); break;
    }
    const QString lock = Path() + ".lock";
    if (!untouchable && !AbsentOrRegular(lock)) {
        const QString aside = MoveAside(lock);
        if (aside.isEmpty()) {
            untouchable = true;
            warn("the settings lock " + lock + " is not a file and could not be moved aside; the settings will not be saved");
        } else {
            warn("the settings lock " + lock + " was not a file; it was kept as " + aside);
        }
    }
    return !untouchable;
}

void TPlayerSettings::SetBroken(const QString& Why, const QString& Then)
{
    const QString file = "the settings file " + Path() + " " + Why;
    const QString aside = MoveAside(Path());
    if (!aside.isEmpty()) {
        warn(file + "; it was kept as " + aside + " and " + Then);
    } else {
        untouchable = true;
        warnedUnwritable = true;
        warn(file + " and could not be moved aside; it is left as it is and the settings will not be saved");
    }
}

void TPlayerSettings::SetSound(bool On)
{
    sound = On;
    Write(SoundKey, On);
}

void TPlayerSettings::SetGhost(bool On)
{
    ghost = On;
    Write(GhostKey, On);
}

// Only the changed key: QSettings merges it, under its lock, into what the file holds then (another copy's switches).
void TPlayerSettings::Write(const char* Key, bool Value)
{
    QString error;
    if (!QDir().mkpath(folder)) {
        error = "the folder " + folder + " cannot be made";
    } else if (!Usable("a new file is started")) {
        error = "an unreadable file is in its place";
    } else {
        QLockFile probe(Path() + ".lock");     // QSettings' own wait on the lock is unbounded: first see it is free
        if (!probe.tryLock(LockWaitMs)) {
            error = "another copy of the game holds " + Path() + ".lock";
        } else {
            probe.unlock();
            QSettings s(Path(), QSettings::IniFormat);
            s.setValue(Key, Value);
            s.sync();
            if (s.status() != QSettings::NoError)
                error = "it cannot be written";
        }
    }
    if (!error.isEmpty() && !warnedUnwritable) {
        warnedUnwritable = true;
        warn("the settings cannot be saved to " + Path() + " (" + error + "); they hold until the game closes");
    }
}
