// finwater-headless: the game's devices driven by a script in virtual time.
#include "platform/program.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/png.h"
#include "platform/core/program_common.h"
#include "platform/harness/harness.h"
#include "platform/headless/session.h"

namespace {

harness::Options gOptions;

bool WriteShot(const std::string& name) {
  std::string path = harness::ShotPath(gOptions, name, ".png");
  if (path.empty()) {
    // The final shot is only wanted with --shots; a scripted one is worth a note.
    static bool noted = name == "final";
    if (!noted)
      std::fprintf(stderr, "%s: no --shots DIR given: shots are not written\n",
                   gOptions.program.c_str());
    noted = true;
    return true;
  }
  std::string error;
  if (backend::WriteVisualPagePng(path, &error)) return true;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", gOptions.program.c_str(), path.c_str(),
               error.c_str());
  return false;
}

harness::Actions GameActions() {
  harness::Actions actions;
  actions.shot = WriteShot;
  actions.endRun = [](int code) { program::Exit(code); };
  actions.warn = [](const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", gOptions.program.c_str(), text.c_str());
  };
  return actions;
}

}  // namespace

namespace headless {
const harness::Options& SessionOptions() {
  return gOptions;
}
}  // namespace headless

namespace program {

int Init(int argc, char** argv) {
  int code = harness::ParseOptions(argc, argv, harness::kGameOptions, &gOptions);
  if (code >= 0) return code;
  std::vector<harness::Event> events;
  code = harness::LoadScript(gOptions, &events);
  if (code >= 0) return code;
  backend::ResetTicks(0);
  // Never destroyed: the watchdog thread may look at it until the very end of the process.
  harness::Install(new harness::Harness(std::move(events), GameActions()));
  code = harness::OpenLogs(gOptions);
  if (code >= 0) return code;
  headless::HookNoDisplay();
  harness::StartRealTimeWatchdog(gOptions.program);
  return -1;
}

void WriteTextLine(std::string_view line) {
  WriteStdoutLine(line);
}

void Exit(int code) {
  RunExitHandlers();
  harness::CloseLogs();
  FlushAndExit(code);
}

}  // namespace program
