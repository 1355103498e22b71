// The exit handlers and standard output lines shared by the backends' program life.
#include "platform/core/program_common.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/program.h"

namespace program {
namespace {

// The list is a local static, so it is constructed on first use, even if AtExit is called while
// another file's globals are still being initialized.
std::vector<void (*)()>& ExitHandlers() {
  static std::vector<void (*)()> handlers;
  return handlers;
}

}  // namespace

void AtExit(void (*handler)()) {
  ExitHandlers().push_back(handler);
}

void RunExitHandlers() {
  std::vector<void (*)()>& handlers = ExitHandlers();
  // The list is looked at afresh each round, so a handler registered by a running handler runs
  // next, before the older ones.
  while (!handlers.empty()) {
    auto handler = handlers.back();
    handlers.pop_back();
    handler();
  }
}

void WriteStdoutLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void WriteStdoutLineNow(std::string_view line) {
  WriteStdoutLine(line);
  std::fflush(stdout);
}

// Every backend writes error lines alike.
void WriteErrorLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void FlushAndExit(int code) {
  std::fflush(stdout);
  std::exit(code);
}

}  // namespace program
