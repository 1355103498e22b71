// finwater-headless --replay FILE: the recorded session run again in virtual time, with the
// recorded answers, the recorded timer ticks and the recorded clock.
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/core/backend.h"
#include "platform/core/session_start.h"
#include "platform/headless/game_start.h"
#include "platform/program.h"
#include "platform/record/answers.h"
#include "platform/record/digest.h"

namespace headless {
namespace {

// A recorded day is some 14 KB, a day of casts to its last minute some 0.5 MB: a larger file
// is no recording, and reading it whole would take what memory it asks for.
constexpr std::uint64_t kMaxRecordingBytes = 256u << 20;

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

// The recording's text; nullopt (with the reason said) when it cannot be read, or is
// larger than any recording.
std::optional<std::string> ReadRecording(const harness::Options& options, int* code) {
  const std::string& path = *options.replay;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const auto size = in.is_open() ? static_cast<std::int64_t>(in.tellg()) : -1;
  if (size > static_cast<std::int64_t>(kMaxRecordingBytes)) {
    std::fprintf(stderr, "%s: %s is larger than any recording (over %llu MiB)\n",
                 options.program.c_str(), path.c_str(),
                 static_cast<unsigned long long>(kMaxRecordingBytes >> 20));
    *code = record::kExitDamaged;
    return std::nullopt;
  }
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.seekg(0);
  if (size < 0 || !in.read(text.data(), size)) {
    std::fprintf(stderr, "%s: cannot read the recording %s\n", options.program.c_str(),
                 path.c_str());
    *code = harness::kExitIoError;
    return std::nullopt;
  }
  return text;
}

int WriteScript(const std::string& text, const record::Recording& checked,
                const harness::Options& options) {
  const std::optional<std::string> script = RecordingToScript(text, checked);
  if (!script) {
    std::fprintf(stderr, "%s: %s: the script would be longer than any session's (over %zu MiB)\n",
                 options.program.c_str(), options.replay->c_str(), kMaxScriptBytes >> 20);
    return record::kExitDamaged;
  }
  std::fwrite(script->data(), 1, script->size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : harness::kExitIoError;
}

// A replay writes the recording's save and rolls: refused, unless asked for, where the
// directory holds its own.
bool WouldReplaceOwnFiles(const std::string& text, const harness::Options& options) {
  if (options.overwrite) return false;
  const std::vector<std::string> own = OwnFilesAReplayWouldReplace(text);
  for (const std::string& name : own)
    std::fprintf(stderr,
                 "%s: this directory's %s is not the one the recording began with, and the "
                 "replay would write over it\n",
                 options.program.c_str(), record::Escape(name).c_str());
  if (!own.empty())
    std::fprintf(stderr,
                 "%s: replay in a fresh copy of the play directory, or give --overwrite to "
                 "let the replay replace them\n",
                 options.program.c_str());
  return !own.empty();
}

}  // namespace

int StartReplay(harness::Options options, harness::Actions actions) {
  int code = 0;
  std::optional<std::string> text = ReadRecording(options, &code);
  if (!text) return code;
  record::Parsed checked = record::Check(*text);
  if (checked.error) {
    std::fprintf(stderr, "%s: %s:%d: a damaged recording: %s\n", options.program.c_str(),
                 options.replay->c_str(), checked.error->line, checked.error->message.c_str());
    return record::kExitDamaged;
  }
  if (options.toScript) return WriteScript(*text, checked.recording, options);
  if (WouldReplaceOwnFiles(*text, options)) return harness::kExitUsage;
  if (code = harness::MakeShotsDirectory(options); code >= 0) return code;
  record::ReplayOptions replay = Options(actions);
  StartGame(std::move(options), {}, std::move(actions));
  backend::ResetTicks(checked.recording.ticksOrigin);
  if (const std::string self = backend::ProgramAndVersion("finwater");
      checked.recording.program != self)
    Say("the recording was made by " + record::Escape(checked.recording.program) + ", this is " +
        self + ": any difference shows where it first matters");
  record::StartReplay(std::move(*text), std::move(checked.recording), std::move(replay));
  return -1;
}

}  // namespace headless
