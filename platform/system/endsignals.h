// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in the terminal, the session's logout) end the program the way its
// own close does: the handler only writes the signal's number to a pipe that the event loop reads, and the loop
// calls Serve with it, once. Afterwards the signal is raised again with its default action, so that whoever
// started the program learns which signal ended it.
namespace EndSignals {
// After the toolkit's application object exists. A second signal while the first is served ends at once.
void Install(std::function<void(int Signal)> Serve);
int Received();          // the signal that was served; 0: none
void RaiseAgain();       // ends the program by the signal served, if one was; returns only if none was
}
