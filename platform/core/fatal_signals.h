// The signals that end the program, caught for the backends: a fault (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT) or a request from outside to stop (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT). A signal handler may only make async-signal-safe calls, so nothing of the
// program's own exit path runs there: the backend's restore puts back what would be left
// broken (a terminal's modes), a fixed line goes to standard error, and the signal then
// ends the process as it would have without the program's handler, so the shell that
// started it, a core dump or a sanitizer's report see the signal itself.
#pragma once

namespace backend {

// Runs inside the signal handler: async-signal-safe calls only (write, dup2, tcsetattr).
using FatalSignalRestore = void (*)();

// Catches the fatal signals from now on. `program` names the program in the line written
// ("Finwater stopped on signal SIGINT (interrupt)"); `restore` may be null. A signal the
// program was started with ignored (SIGHUP under nohup, SIGINT in a background job) stays
// ignored. Called again, it takes the new name and restore and keeps the handlers found
// the first time.
void CatchFatalSignals(const char* program, FatalSignalRestore restore);

}  // namespace backend
