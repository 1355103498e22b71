// finwater-headless --replay FILE: the recorded session run again in virtual time, with the
// recorded answers, the recorded timer ticks and the recorded clock.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/backend.h"
#include "platform/core/session_start.h"
#include "platform/headless/session.h"
#include "platform/program.h"
#include "platform/record/session.h"

namespace headless {
namespace {

void Say(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", harness::SessionOptions().program.c_str(), line.c_str());
}

// The callbacks look up harness::Current() each time they run, so these options can be built
// before StartGame has installed the session they act on.
record::ReplayOptions Options(harness::Actions actions) {
  record::ReplayOptions options;
  options.machine = backend::SessionMachine([] { return harness::Current().NowMs(); });
  options.runNextTick = [] { harness::Current().ReplayClockTo(backend::NextTickMs()); };
  // Never on to the next tick: the recording says when each one runs.
  options.clockTo = [](std::uint64_t ms) {
    // With the next tick due at 55 ms, a request for 60 stops at 54; a target at or before the
    // present time moves nothing.
    const std::uint64_t target = std::min(ms, backend::NextTickMs() - 1);
    if (target > harness::Current().NowMs()) harness::Current().ReplayClockTo(target);
  };
  // The counter lives in the closure and rises with every shot, named or not, so a third shot
  // whose name is unusable becomes "shot-3".
  options.shot = [shot = actions.shot, number = 0](const std::string& name) mutable {
    if (shot) shot(ShotStem(name, ++number));
  };
  options.say = Say;
  options.stop = [](int code, const std::string& message) {
    if (!message.empty()) Say(message);
    program::Exit(code);
  };
  return options;
}

}  // namespace

// Until StartGame runs there is no session for Say to take the program's name from, so failures up
// to that point print options.program themselves.
int StartReplay(harness::Options options, harness::Actions actions) {
  const std::string path = *options.replay;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gets past this test and is left to Parse to judge.
  if (!in.is_open() || in.bad()) {
    std::fprintf(stderr, "%s: cannot read the recording %s\n", options.program.c_str(),
                 path.c_str());
    return harness::kExitIoError;
  }
  record::Parsed parsed = record::Parse(text.str());
  if (parsed.error) {
    std::fprintf(stderr, "%s: %s:%d: a damaged recording: %s\n", options.program.c_str(),
                 path.c_str(), parsed.error->line, parsed.error->message.c_str());
    return record::kExitDamaged;
  }
  if (options.toScript) {
    const std::string script = RecordingToScript(parsed.recording);
    std::fwrite(script.data(), 1, script.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : harness::kExitIoError;
  }
  if (const int code = harness::MakeShotsDirectory(options); code >= 0) return code;
  // Built while `actions` is still whole: the next line moves it away.
  record::ReplayOptions replay = Options(actions);
  StartGame(std::move(options), {}, std::move(actions));
  // Must follow StartGame, whose StartSession sets the ticks back to 0 and would wipe out the
  // recording's origin.
  backend::ResetTicks(parsed.recording.ticksOrigin);
  if (const std::string self = backend::ProgramAndVersion("finwater");
      parsed.recording.program != self)
    Say("the recording was made by " + parsed.recording.program + ", this is " + self +
        ": any difference shows where it first matters");
  record::StartReplay(std::move(parsed.recording), std::move(replay));
  return -1;
}

}  // namespace headless
