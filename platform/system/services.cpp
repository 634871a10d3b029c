// SPDX-License-Identifier: MIT
#include "services.h"
#include <chrono>
#include <cstdio>
#include <thread>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include "sound.h"
#include "datetime.h"

namespace {

// Local time read once at start-up plus steady time since, so elapsed times never jump.
class RealClock : public IClock {
public:
    RealClock() : origin(DateTimeToTDateTime(QDateTime::currentDateTime())), start(std::chrono::steady_clock::now()) {}
    TDateTime Now() override
    {
        std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
        return origin + since.count() / SecsPerDay;
    }
    void Sleep(DWORD Milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds)); }
    void SleepServing(DWORD Milliseconds) override
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
        if (!QCoreApplication::instance()) {
            std::this_thread::sleep_until(deadline);
            return;
        }
        // Each round blocks until an event comes; the timer is the one that comes at the deadline.
        QTimer wake;
        wake.setTimerType(Qt::PreciseTimer);
        wake.setSingleShot(true);
        for (auto left = deadline - std::chrono::steady_clock::now(); left.count() > 0;
             left = deadline - std::chrono::steady_clock::now()) {
            if (!wake.isActive())
                wake.start(std::chrono::ceil<std::chrono::milliseconds>(left));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }
private:
    TDateTime origin;
    std::chrono::steady_clock::time_point start;
};

class AlsaSound : public ISound {
public:
    bool PlayWave(const void* Image) override { return PlayWaveImage(Image); }
    bool Beep() override { return PlayBeepAsync(); }
};

class DesktopShell : public IShell {
public:
    bool Open(const String& Address) override { return QDesktopServices::openUrl(QUrl(Address)); }
};

// Without a desktop's message box (the application hands one in), an error goes to standard error.
class StandardErrorBox : public IErrorBox {
public:
    void Show(const String& Title, const String& Message) override
    {
        std::fprintf(stderr, "%s: %s\n", Title.toLocal8Bit().constData(), Message.toLocal8Bit().constData());
    }
};

} // namespace

Services RealServices()
{
    static RealClock clock;
    static AlsaSound sound;
    static DesktopShell shell;
    static StandardErrorBox errors;
    return Services{&clock, &sound, &shell, &errors};
}

Services& CurrentServices()
{
    static Services current = RealServices();
    return current;
}
