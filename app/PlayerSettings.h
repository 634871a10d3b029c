#pragma once
#include <functional>
#include <QByteArray>
#include <QString>

// The player's switches, in settings.ini (QSettings' INI format) of one folder: read at start-up and written at
// each change. The file and its lock are only touched as regular files; a file that cannot be read is moved
// aside and the game goes on with the defaults. Unused, every switch leaves the game as it always was.
class TPlayerSettings {
public:
    using TWarning = std::function<void(const QString& Line)>;     // one line, no newline

    explicit TPlayerSettings(const QString& Folder, TWarning Warn = WarnOnStandardError);
    void Load();
    bool Sound() const { return sound; }       // the beeps and the click; on by default
    void SetSound(bool On);
    bool Ghost() const { return ghost; }       // race against the best lap's ghost; off by default
    void SetGhost(bool On);
    QString Path() const;

    static QString DefaultFolder();     // $XDG_CONFIG_HOME/tarnwick; ~/.config/tarnwick when that is unset or relative
    static void WarnOnStandardError(const QString& Line);

private:
    void Write(const char* Key, bool Value);
    // The file and its lock are absent or regular files, else moved aside; Data: the file's bytes, null when absent.
    bool Usable(const QString& Then, QByteArray* Data = nullptr);
    void SetBroken(const QString& Why, const QString& Then);
    QString folder;
    TWarning warn;
    bool sound = true;
    bool ghost = false;
    bool untouchable = false;       // an unreadable file that could not be moved aside is never written over
    bool warnedUnwritable = false;
};
