// finwater-headless: the game's devices driven by a script in virtual time.
#include "platform/program.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/fatal_signals.h"
#include "platform/core/program_common.h"
#include "platform/core/session_start.h"
#include "platform/harness/harness.h"
#include "platform/headless/game_start.h"
#include "platform/png/png.h"
#include "platform/record/answers.h"
#include "platform/record/shipped.h"

namespace {

const std::string& ProgramName() {
  return harness::SessionOptions().program;
}

bool WriteShot(const std::string& name) {
  std::string path = harness::ShotPath(harness::SessionOptions(), name, ".png");
  if (path.empty()) {
    // The final shot is only wanted with --shots; a scripted one is worth a note.
    static bool noted = name == "final";
    if (!noted)
      std::fprintf(stderr, "%s: no --shots DIR given: shots are not written\n",
                   ProgramName().c_str());
    noted = true;
    return true;
  }
  std::string error;
  if (backend::WriteVisualPagePng(path, &error)) return true;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", ProgramName().c_str(), path.c_str(),
               error.c_str());
  return false;
}

harness::Actions GameActions() {
  harness::Actions actions;
  actions.shot = WriteShot;
  actions.endRun = [](int code) { program::Exit(code); };
  actions.warn = [](const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), text.c_str());
  };
  return actions;
}

}  // namespace

namespace program {

int Init(int argc, char** argv) {
  harness::Options options;
  int code = harness::ParseOptions(argc, argv, harness::kGameOptions, &options);
  if (code >= 0) return code;
  if (options.replay) {
    code = headless::StartReplay(std::move(options), GameActions());
    if (code >= 0) return code;
  } else {
    std::vector<harness::Event> events;
    code = harness::LoadScript(options, &events);
    if (code >= 0) return code;
    headless::StartGame(std::move(options), std::move(events), GameActions());
    // A scripted run can be recorded as the window's are (its clock is the virtual one).
    backend::RecordIfAsked(
        "finwater", 0, [] { return harness::Current().NowMs(); }, record::IsShippedData);
  }
  code = harness::OpenLogs(harness::SessionOptions());
  if (code >= 0) return code;
  harness::StartRealTimeWatchdog(ProgramName());
  return -1;
}

void WriteTextLine(std::string_view line) {
  if (headless::End().writeTextLines) WriteStdoutLine(line);
}

void Exit(int code) {
  // A replay ends with the screen the game ended on, and with its own verdict; a recording
  // is completed.
  if (harness::SessionOptions().replay) WriteShot("final");
  RunExitHandlers();
  if (record::Session* session = record::Current()) code = session->Finish(code);
  harness::CloseLogs();
  if (headless::End().atExit) headless::End().atExit(code);
  FlushAndExit(code);
}

// Nothing of the machine is held: the line is all there is to do.
void CatchFatalSignals() {
  backend::CatchFatalSignals("Finwater", nullptr);
}

}  // namespace program
