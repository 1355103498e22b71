// fwdoc's program life in a terminal: no options, and the terminal given back at every end.
#include "platform/program.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/console.h"

namespace {

std::vector<void (*)()> gExitHandlers;

}  // namespace

namespace program {

int Init(int, char**) {
  return -1;
}

void WriteTextLine(std::string_view line) {
  console::Shutdown();  // a line written under the full-screen console would be lost
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void AtExit(void (*handler)()) {
  gExitHandlers.push_back(handler);
}

void Exit(int code) {
  while (!gExitHandlers.empty()) {
    auto handler = gExitHandlers.back();
    gExitHandlers.pop_back();
    handler();
  }
  console::Shutdown();
  std::fflush(stdout);
  std::exit(code);
}

}  // namespace program
