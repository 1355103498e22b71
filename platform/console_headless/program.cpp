// fwdoc-headless: the manual viewer's program life under the harness.
#include "platform/program.h"

#include <utility>
#include <vector>

#include "platform/console_headless/screen.h"
#include "platform/core/fatal_signals.h"
#include "platform/core/program_common.h"
#include "platform/harness/harness.h"

namespace {

bool WriteShot(const std::string& name) {
  const harness::Options& options = harness::SessionOptions();
  const std::string text = harness::ShotPath(options, name, ".txt");
  if (text.empty()) return true;  // no --shots DIR: shots are not kept
  return console_headless::WriteShot(text, harness::ShotPath(options, name, ".attr.txt"));
}

harness::Actions ConsoleActions() {
  harness::Actions actions;
  actions.shot = WriteShot;
  actions.endRun = [](int code) { program::Exit(code); };
  return actions;
}

}  // namespace

namespace program {

int Init(int argc, char** argv) {
  harness::Options options;
  options.program = "fwdoc-headless";
  int code = harness::ParseOptions(argc, argv, harness::kConsoleOptions, &options);
  if (code >= 0) return code;
  std::vector<harness::Event> events;
  code = harness::LoadScript(options, &events);
  if (code >= 0) return code;
  harness::StartSession(std::move(options), std::move(events), ConsoleActions());
  harness::StartRealTimeWatchdog(harness::SessionOptions().program);
  return -1;
}

void WriteTextLine(std::string_view line) {
  WriteStdoutLineNow(line);
}

void Exit(int code) {
  RunExitHandlers();
  FlushAndExit(code);
}

// A script's {CLOSE} is noted as for the game; the manual viewer does not ask for it.
bool CloseRequested() {
  return harness::Current().CloseRequested();
}
bool TakeCloseRequest() {
  return harness::Current().TakeCloseRequest();
}

void CatchFatalSignals() {
  backend::CatchFatalSignals("fwdoc", nullptr);
}

}  // namespace program
