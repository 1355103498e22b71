// The parts of the program's life that every backend shares: the exit handlers and the
// lines written on standard output.
#pragma once

#include <string_view>

namespace program {

// Runs the handlers registered with AtExit, last registered first. Each is taken off
// before it runs, so a handler that ends the program itself does not run twice. Every
// backend's Exit calls this first.
void RunExitHandlers();

// Writes the line and a newline on standard output, without flushing.
void WriteStdoutLine(std::string_view line);
// The same, flushed at once.
void WriteStdoutLineNow(std::string_view line);

// Flushes standard output and ends the process with this exit code: the last step of every
// backend's Exit, once its devices are closed.
[[noreturn]] void FlushAndExit(int code);

}  // namespace program
