// fwdoc-headless: the manual viewer's program life under the harness.
#include "platform/program.h"

#include <vector>

#include "platform/console_headless/session.h"
#include "platform/core/program_common.h"
#include "platform/harness/harness.h"

namespace {

harness::Options gOptions;

bool WriteShot(const std::string& name) {
  const std::string text = harness::ShotPath(gOptions, name, ".txt");
  if (text.empty()) return true;  // no --shots DIR: shots are not kept
  return console_headless::WriteShot(text, harness::ShotPath(gOptions, name, ".attr.txt"));
}

harness::Actions ConsoleActions() {
  harness::Actions actions;
  actions.shot = WriteShot;
  actions.endRun = [](int code) { program::Exit(code); };
  return actions;
}

}  // namespace

namespace console_headless {
const harness::Options& SessionOptions() {
  return gOptions;
}
}  // namespace console_headless

namespace program {

int Init(int argc, char** argv) {
  gOptions.program = "fwdoc-headless";
  int code = harness::ParseOptions(argc, argv, harness::kConsoleOptions, &gOptions);
  if (code >= 0) return code;
  std::vector<harness::Event> events;
  code = harness::LoadScript(gOptions, &events);
  if (code >= 0) return code;
  // Never destroyed: the watchdog thread may look at it until the very end of the process.
  harness::Install(new harness::Harness(std::move(events), ConsoleActions()));
  harness::StartRealTimeWatchdog(gOptions.program);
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

}  // namespace program
