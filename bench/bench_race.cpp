// SPDX-License-Identifier: MIT
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include "GamepadControl.h"
#include "Gamepads.h"
#include "GhostFiles.h"
#include "LapFile.h"
#include "RecordStore.h"
#include "U_Tarnwick2.h"
#include "application.h"
#include "fithost.h"
#include "services.h"

// The race loop of the real window under a real X server: pass periods against bare 10 ms sleeps,
// the work of one pass, and the CPU the process uses while racing and while idle.
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr DWORD PassMs = 10;

double Ms(SteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Bytes this process has written with write(2) and writev(2): here, the requests sent to the X server.
double BytesWritten()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value)
        if (key == "wchar:")
            return value;
    return 0;
}

// utime + stime of another process, in seconds; 0 when it cannot be read.
double ProcessCpuSeconds(long Pid)
{
    if (Pid <= 0)
        return 0;
    std::ifstream stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    std::string field;
    for (char ch : line.substr(close + 2) + " ") {
        if (ch == ' ') {
            fields.push_back(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    if (fields.size() < 13)
        return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / double(sysconf(_SC_CLK_TCK));
}

// A line of this process's /proc status (VmRSS, RssAnon, RssFile), in MiB.
double StatusMiB(const std::string& Key)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kib = 0;
        if (key == Key + ":" && status >> kib)
            return kib / 1024;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

struct Resident {
    double All = 0, Anonymous = 0, Files = 0, Allocated = 0;     // Allocated: what malloc has handed out
    static Resident Now()
    {
        const struct mallinfo2 heap = mallinfo2();
        return {StatusMiB("VmRSS"), StatusMiB("RssAnon"), StatusMiB("RssFile"), double(heap.uordblks + heap.hblkhd) / 1048576};
    }
};

// Forwards to the real clock and timestamps each pass's sleep: entry, return, and the end of the script step.
// With Steady, Now() advances by exactly the time asked to sleep, so the race takes the same course however slowly
// it runs (under valgrind: the same instructions in every run); with NoWait too, a sleep returns at once, so ten
// minutes of race time pass in seconds.
class TimingClock : public IClock {
public:
    struct Mark { SteadyClock::time_point Enter, Leave, Scripted; int Race; };
    TimingClock(IClock* Real, bool Steady, bool NoWait)
        : real(Real), steady(Steady), noWait(Steady && NoWait), start(Real->Now()) {}
    std::vector<Mark> Marks;
    int Race = 0;
    std::function<void()> OnPass;
    TDateTime Now() override { return steady ? start + slept / 86400000.0 : real->Now(); }
    void Sleep(DWORD Milliseconds) override { Timed(Milliseconds, [&] { real->Sleep(Milliseconds); }); }
    void SleepServing(DWORD Milliseconds) override { Timed(Milliseconds, [&] { real->SleepServing(Milliseconds); }); }
private:
    void Timed(DWORD Milliseconds, const std::function<void()>& Wait)
    {
        const auto enter = SteadyClock::now();
        if (!noWait)
            Wait();
        slept += Milliseconds;
        const auto leave = SteadyClock::now();
        if (Milliseconds != PassMs)
            return;
        if (OnPass)
            OnPass();
        // Without the wait, only the first and the last of a race: a mark a pass would be most of the memory measured.
        if (noWait && Marks.size() >= 2 && Marks.back().Race == Race)
            Marks.back() = {enter, leave, SteadyClock::now(), Race};
        else
            Marks.push_back({enter, leave, SteadyClock::now(), Race});
    }
    IClock* real;
    bool steady, noWait;
    TDateTime start;
    double slept = 0;     // ms
};

struct Stats { double Median, P99, Max; };

Stats Summarise(std::vector<double> v)
{
    if (v.empty())
        return {0, 0, 0};
    std::sort(v.begin(), v.end());
    const size_t p99 = size_t(std::ceil(0.99 * double(v.size()))) - 1;
    return {v[v.size() / 2], v[std::min(p99, v.size() - 1)], v.back()};
}

// Periods between consecutive pass sleeps of the same race; work from a sleep's return to the next sleep.
void Periods(const std::vector<TimingClock::Mark>& Marks, std::vector<double>& Period, std::vector<double>& Work)
{
    for (size_t i = 1; i < Marks.size(); ++i) {
        if (Marks[i].Race != Marks[i - 1].Race)
            continue;
        Period.push_back(Ms(Marks[i].Enter - Marks[i - 1].Enter));
        Work.push_back(Ms(Marks[i].Enter - Marks[i - 1].Scripted));
    }
}

// Times what the toolkit does for the window: its update requests (paint and flush to the X server)
// and, inside them, the form's own paint events.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    QObject* Window = nullptr;
    bool Counting = false;
    bool Idle = false;
    double UpdateMs = 0, PaintMs = 0;
    int Updates = 0;
    std::map<int, int> IdleEvents;     // event type -> deliveries while idle
    bool notify(QObject* Receiver, QEvent* Event) override
    {
        if (Idle)
            ++IdleEvents[Event->type()];
        if (!Counting || Receiver != Window
            || (Event->type() != QEvent::UpdateRequest && Event->type() != QEvent::Paint))
            return QApplication::notify(Receiver, Event);
        const bool update = Event->type() == QEvent::UpdateRequest;
        const auto start = SteadyClock::now();
        const bool done = QApplication::notify(Receiver, Event);
        (update ? UpdateMs : PaintMs) += Ms(SteadyClock::now() - start);
        Updates += update;
        return done;
    }
};

// The toolkit's own cost of one frame per pass: a plain widget of the window's size moving one red circle.
class FloorWidget : public QWidget {
public:
    int X = 500;
protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter p(this);
        p.fillRect(Event->rect(), palette().window());
        p.setBrush(Qt::red);
        p.drawEllipse(X, 346, 56, 56);
    }
};

// Work of each pass, and the CPU the process used per wall second over them.
struct FloorRun { std::vector<double> Work; double Cpu = 0; };

FloorRun FloorWork(int Passes)
{
    FloorWidget w;
    w.resize(1468, 784);
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::vector<double> work;
    const double cpu0 = CpuSeconds();
    const auto wall0 = SteadyClock::now();
    for (int i = 0; i < Passes; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(PassMs));
        const auto start = SteadyClock::now();
        w.update(w.X, 346, 57, 57);
        w.X = 500 + i % 100;
        w.update(w.X, 346, 57, 57);
        QCoreApplication::processEvents();
        work.push_back(Ms(SteadyClock::now() - start));
    }
    return {work, (CpuSeconds() - cpu0) / std::chrono::duration<double>(SteadyClock::now() - wall0).count()};
}

void RunEventLoopFor(int Milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}

int main(int argc, char* argv[])
{
    const int passes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const long xserverPid = argc > 2 ? std::atol(argv[2]) : 0;
    TApplication::ConfigureToolkit();
    TimedApplication app(argc, argv);
    Application->Initialize(argc, argv);
    TimingClock clock(CurrentServices().Clock, std::getenv("BENCH_STEADY_CLOCK") != nullptr,
                      std::getenv("BENCH_NO_WAIT") != nullptr);
    CurrentServices().Clock = &clock;

    auto* f = new TForm1(nullptr);
    app.Window = f->Handle();
    // With BENCH_GHOST set, the race is run against a best lap's ghost that goes round the course oval (through the
    // middles of the gates) at full speed, a new place every pass, from records and a path in a folder of its own.
    QTemporaryDir ghostDir;
    TRecordStore ghostRecords(ghostDir.path(), [](const QString&) {});
    TGhostFiles ghostFiles(ghostDir.path(), [](const QString& Line) { std::fprintf(stderr, "%s\n", qPrintable(Line)); });
    // With BENCH_FRIEND set too, a friend's lap file of the same way round, half a second behind, is raced beside it.
    const TLap best{"2026-12-22T16:30:00", 0, 600000, 60000, false};
    const auto roundTheOval = [](double LagMs) {
        TGhostPath path;
        for (double t = 0; t <= TGhostPath::LongestMs; t += PassMs) {
            const double angle = std::max(0.0, t - LagMs) / 1000 * 100 / 250;     // about 100 px/s on the oval of 246 by 255 px radii
            const double x = 780 + 246 * std::cos(angle) - 28, y = 342 - 255 * std::sin(angle) - 28;
            path.Add({t, x, y, x + 14, y - 17});
        }
        return path;
    };
    if (std::getenv("BENCH_FRIEND")) {
        const QString lapFile = ghostDir.filePath("friend.tarnwick-lap");
        QString message;
        if (!TLapFiles::Write(lapFile, {best, "Bench", roundTheOval(500)}, message)) {
            std::fprintf(stderr, "bench_race: %s\n", qPrintable(message));
            return 1;
        }
        f->OpenFriendLap(lapFile);
    }
    if (std::getenv("BENCH_GHOST")) {
        ghostRecords.Add(best);
        ghostFiles.Save(best, roundTheOval(0));
        f->Records = &ghostRecords;
        f->Ghosts = &ghostFiles;
        f->RaceTheGhost = true;
    }
    // BENCH_STEER=keys: Up held through the race, its key-down repeated every pass; BENCH_STEER=pad: a virtual
    // controller's left stick held fully up, served every pass. Unset: neither, and no controller is looked for.
    const std::string steer = std::getenv("BENCH_STEER") ? std::getenv("BENCH_STEER") : "";
    TGamepads pads;
    if (steer == "pad")
        f->UseGamepads(pads);
    f->Show();
    // On a small screen the window is shown through the fit host: its window is the host's.
    while (!ShownWindowHandle(f->Handle()) || !ShownWindowHandle(f->Handle())->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    RunEventLoopFor(300);
    if (steer == "pad") {
        pads.Start();
        f->Gamepad()->Start();
        const int stick = pads.AttachVirtual("Bench Pad", true);
        if (stick < 0) {
            std::fprintf(stderr, "bench_race: no virtual controller (SDL 2 missing?)\n");
            return 1;
        }
        pads.SetVirtualAxis(stick, TPadAxis::LeftY, -1.0);
        RunEventLoopFor(100);
    }

    // Bare sleeps in this process and run, half before and half after the race, as the baseline of the pass period.
    std::vector<double> barePeriod, bareWork;
    auto bareLoop = [&](int Race) {
        clock.Marks.clear();
        clock.Race = Race;
        for (int i = 0; i <= passes / 2; ++i)
            clock.Sleep(PassMs);
        Periods(clock.Marks, barePeriod, bareWork);
        clock.Marks.clear();
    };
    bareLoop(-1);

    // The scripted race: full speed up from home, then circling clockwise at 45 degrees, clear of every post.
    int pass = 0;
    bool circling = false;
    double cpuAtFirst = 0, cpuAtLast = 0, xAtFirst = 0, xAtLast = 0, sentAtFirst = 0, sentAtLast = 0;
    Resident residentAtFirst, residentAtSecond, residentAtLast;     // at the first pass, a second of race in, the last
    SteadyClock::time_point wallAtFirst, wallAtLast;
    clock.OnPass = [&] {
        if (f->Tag() != 0)
            return;
        if (++pass == 1) {
            app.Counting = true;
            cpuAtFirst = CpuSeconds();
            residentAtFirst = Resident::Now();
            sentAtFirst = BytesWritten();
            xAtFirst = ProcessCpuSeconds(xserverPid);
            wallAtFirst = SteadyClock::now();
        }
        if (pass == 101)
            residentAtSecond = Resident::Now();
        if (steer == "keys")
            QCoreApplication::postEvent(f->Handle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true));
        f->VBar->SetPosition(100);
        circling = circling || f->Body->Top() < 152;
        f->AngleBar->SetPosition(circling ? 45 : 0);
        if (pass == passes + 1) {
            cpuAtLast = CpuSeconds();
            residentAtLast = Resident::Now();
            sentAtLast = BytesWritten();
            xAtLast = ProcessCpuSeconds(xserverPid);
            wallAtLast = SteadyClock::now();
            app.Counting = false;
            f->ResetBtnClick(f->ResetBtn);
        }
    };
    int races = 0;
    while (pass <= passes && races < 20) {
        clock.Race = ++races;
        QEventLoop loop;
        QTimer::singleShot(0, f->Handle(), [f, &loop] {
            f->StartBtnClick(f->StartBtn);
            loop.quit();
        });
        loop.exec();
    }
    clock.OnPass = nullptr;
    std::vector<double> racePeriod, raceWork;
    Periods(clock.Marks, racePeriod, raceWork);
    const auto monotonic = [](SteadyClock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); };
    const double raceFrom = clock.Marks.empty() ? 0 : monotonic(clock.Marks.front().Enter);
    const double raceTo = clock.Marks.empty() ? 0 : monotonic(clock.Marks.back().Enter);
    const double raceWall = std::chrono::duration<double>(wallAtLast - wallAtFirst).count();

    bareLoop(-2);

    // Between races: the window shown, nothing to do.
    app.Idle = true;
    const double idleCpu0 = CpuSeconds(), idleX0 = ProcessCpuSeconds(xserverPid);
    const auto idleWall0 = SteadyClock::now();
    RunEventLoopFor(3000);
    const double idleWall = std::chrono::duration<double>(SteadyClock::now() - idleWall0).count();
    const double idleCpu = CpuSeconds() - idleCpu0, idleX = ProcessCpuSeconds(xserverPid) - idleX0;
    app.Idle = false;
    QStringList idleEvents;
    for (const auto& [type, count] : app.IdleEvents)
        idleEvents << QString("type %1 x%2").arg(type).arg(count);

    const bool noWait = std::getenv("BENCH_STEADY_CLOCK") && std::getenv("BENCH_NO_WAIT");
    const FloorRun floorRun = noWait ? FloorRun{{0}, 0} : FloorWork(passes / 2);     // its passes sleep
    const Stats floor = Summarise(floorRun.Work);

    const Stats bare = Summarise(barePeriod), race = Summarise(racePeriod), work = Summarise(raceWork);
    std::printf("passes measured            %zu in %d race(s)%s%s\n", noWait ? size_t(pass - 1) : racePeriod.size(), races,
                f->RaceTheGhost && f->FriendLap() ? ", against the ghosts of a best lap and a friend's lap"
                : f->RaceTheGhost                 ? ", against the ghost of a best lap"
                : f->FriendLap()                  ? ", against the ghost of a friend's lap"
                                                  : "",
                steer == "keys" ? ", Up held" : steer == "pad" ? ", a controller's stick held fully up" : "");
    std::printf("bare 10 ms sleep period    median %.3f ms  p99 %.3f ms  max %.3f ms (%zu, before and after the race)\n",
                bare.Median, bare.P99, bare.Max, barePeriod.size());
    std::printf("race pass period           median %.3f ms  p99 %.3f ms  max %.3f ms\n", race.Median, race.P99, race.Max);
    std::printf("ratio race/bare            median %.3f x   p99 %.3f x   (goals 1.02, 1.06)\n",
                race.Median / bare.Median, race.P99 / bare.P99);
    std::printf("work per pass (no sleep)   median %.3f ms  p99 %.3f ms  max %.3f ms\n", work.Median,
                work.P99, work.Max);
    std::printf("  of which window updates  %.3f ms per pass (%.2f updates per pass), form paint events %.3f ms per pass\n",
                app.UpdateMs / passes, double(app.Updates) / passes, app.PaintMs / passes);
    std::printf("  sent to the X server     %.1f KB per pass\n", (sentAtLast - sentAtFirst) / 1000 / passes);
    std::printf("toolkit floor per pass     median %.3f ms  p99 %.3f ms, CPU %.2f %% of one core (a plain widget moving one circle)\n",
                floor.Median, floor.P99, 100 * floorRun.Cpu);
    std::printf("race window                %.6f %.6f s of CLOCK_MONOTONIC, first to last pass\n", raceFrom, raceTo);
    std::printf("CPU during the race        %.2f %% of one core over %.1f s (goal 2)\n",
                raceWall > 0 ? 100 * (cpuAtLast - cpuAtFirst) / raceWall : 0.0, raceWall);
    std::printf("resident memory (VmRSS)    %.2f MiB at the first pass, %.2f MiB at the last: %+.2f MiB "
                "(anonymous %+.2f MiB, file pages %+.2f MiB; allocated by malloc %+.2f MiB)\n", residentAtFirst.All,
                residentAtLast.All, residentAtLast.All - residentAtFirst.All,
                residentAtLast.Anonymous - residentAtFirst.Anonymous, residentAtLast.Files - residentAtFirst.Files,
                residentAtLast.Allocated - residentAtFirst.Allocated);
    std::printf("  after the first second   %+.2f MiB (anonymous %+.2f MiB, file pages %+.2f MiB)\n",
                residentAtLast.All - residentAtSecond.All, residentAtLast.Anonymous - residentAtSecond.Anonymous,
                residentAtLast.Files - residentAtSecond.Files);
    std::printf("CPU between races          %.2f %% of one core over %.1f s\n", 100 * idleCpu / idleWall,
                idleWall);
    std::printf("  events delivered idle    %s\n", idleEvents.isEmpty() ? "none" : qPrintable(idleEvents.join(", ")));
    if (xserverPid > 0)
        std::printf("X server CPU               %.2f %% during the race, %.2f %% between races\n",
                    raceWall > 0 ? 100 * (xAtLast - xAtFirst) / raceWall : 0.0, 100 * idleX / idleWall);
    delete f;
    return racePeriod.empty() ? 1 : 0;
}
