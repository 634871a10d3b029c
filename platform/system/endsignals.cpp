// SPDX-License-Identifier: MIT
#include "endsignals.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>

namespace {
// Turns a termination signal into one call from the event loop. Note runs in the signal handler
// and only writes to a non-blocking pipe; a socket notifier reads the number, stores it in
// received and calls serve. RaiseAgain relies on that stored number.
constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};
int received = 0;
std::function<void(int)> serve;

void Note(int Signal)
{
    // The interrupted code may be about to read errno, so the write must not change it.
    const int saved = errno;
    const char number = char(Signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);     // full: one is waiting already
    errno = saved;
}

void Default(int Signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(Signal, &action, nullptr);
}
}

void EndSignals::Install(std::function<void(int)> Serve)
{
    // A second Install finds the pipe open and keeps the first Serve; without a pipe the signals
    // keep their present actions.
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    serve = std::move(Serve);
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char number = 0;
        if (::read(pipeEnds[0], &number, 1) != 1 || received != 0)
            return;
        received = number;
        notifier->setEnabled(false);
        for (int s : Handled)
            Default(s);
        if (serve)
            serve(number);
    });
    for (int s : Handled) {
        struct sigaction action {};
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(s, &action, nullptr);
    }
}

int EndSignals::Received()
{
    return received;
}

void EndSignals::RaiseAgain()
{
    const int signal = received;
    if (signal == 0)
        return;
    Default(signal);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    // A blocked signal would stay pending and raise would return, so it is unblocked first.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}
