// The monkey: the whole game, headless, played by seeded random keys and clicks, with the
// state checked between every two commands.
//
//   fw_monkey SEED COMMANDS
//
// The seed picks the lake, the skill level, whether a mouse is present and answered for,
// and every key and click. The run ends when the commands are used up (or the game quits);
// the last line says how many commands were delivered and checks made. A state the game
// cannot be in, or one whose save the restore would refuse, stops the run at once with the
// check that failed and the last commands.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/command_observer.h"
#include "platform/harness/harness.h"
#include "platform/headless/game_start.h"
#include "platform/program.h"
#include "shell/game_state.h"
#include "shell/game_state_image.h"
#include "shell/save_game.h"
#include "shell/startup.h"
#include "tackle/catalogue.h"
#include "tests/monkey/state_checks.h"

namespace {

struct Progress {
  std::uint32_t seed = 0;
  std::vector<std::string> commands;  // as typed, one per command
  std::size_t delivered = 0;          // commands the game has been given
  std::uint64_t checks = 0;
  std::uint64_t saveChecks = 0;  // states whose save image went through the restore's checks
  int days = 1;
  int lastElapsed = 0;
} gRun;

// ---- the random player ------------------------------------------------------------------

const char* const kCommandKeys[] = {
    "Q", "W", "E", "A", "D", "Z", "X", "C", "+", "-", "2", "4", "6", "8", "O", "T", "P",
    "N", "J", "F", "R", "B", "K", "L", "G", "M", "S", "H", "?", "V", "q", "w", "d", "x",
};
const char* const kExtendedKeys[] = {
    "{ALT-A}",  "{ALT-B}",  "{ALT-C}",   "{ALT-D}",     "{ALT-E}",      "{ALT-F}",  "{ALT-G}",
    "{ALT-H}",  "{ALT-I}",  "{ALT-J}",   "{ALT-K}",     "{ALT-L}",      "{ALT-M}",  "{ALT-N}",
    "{ALT-O}",  "{ALT-P}",  "{ALT-R}",   "{ALT-S}",     "{ALT-T}",      "{ALT-U}",  "{ALT-V}",
    "{ALT-W}",  "{ALT-X}",  "{ALT-Y}",   "{ALT-Z}",     "{F1}",         "{F2}",     "{F3}",
    "{F4}",     "{F5}",     "{F6}",      "{F7}",        "{F8}",         "{F9}",     "{F10}",
    "{ALT-F1}", "{ALT-F2}", "{ALT-F3}",  "{ALT-F4}",    "{ALT-F5}",     "{ALT-F6}", "{ALT-F7}",
    "{ALT-F8}", "{ALT-F9}", "{ALT-F10}", "{CTRL-LEFT}", "{CTRL-RIGHT}", "{INS}",    "{DEL}",
    "{HOME}",   "{END}",    "{PGUP}",    "{PGDN}",      "{TAB}",        "{BKSP}",
};
// Cast mode's own keys: the cast and the reel, the aiming arrows, leaving.
const char* const kCastKeys[] = {"{SPACE}", "{SPACE}", "{SPACE}", "{UP}",
                                 "{DOWN}",  "{LEFT}",  "{RIGHT}", "{ESC}"};
const char* const kAnswerKeys[] = {"{ENTER}", "{ENTER}", "{ESC}", "Y",    "N",     "0",
                                   "1",       "2",       "3",     "5",    "7",     "9",
                                   "P",       "I",       "U",     "{UP}", "{DOWN}"};

class Player {
 public:
  Player(std::uint32_t seed, bool mouse) : random_(seed), mouse_(mouse) {}

  std::string NextCommand() {
    const int kind = Pick(100);
    if (kind < 32) return Of(kCommandKeys);
    if (kind < 50) return Extended();
    if (kind < 66) return Of(kCastKeys);
    if (kind < 82) return Of(kAnswerKeys);
    if (kind < 88) return std::string(1, static_cast<char>('!' + Pick(90)));  // '!'..'z'
    return Click();
  }

 private:
  template <std::size_t N>
  std::string Of(const char* const (&keys)[N]) {
    return keys[Pick(static_cast<int>(N))];
  }
  // ALT-Q is always declined and a weigh-in is always followed by "fish again", so a run
  // lasts its commands over many days; a weigh-in's other prompts take a Y as any key.
  std::string Extended() {
    if (Pick(60) == 0) return "{ALT-Q}N";
    const std::string key = Of(kExtendedKeys);
    return key == "{ALT-W}" ? key + "YYYYYY" : key;
  }
  // Clicks anywhere, the command panel more often; without a mouse they are dropped.
  std::string Click() {
    const bool panel = Pick(2) == 0;
    const int x = panel ? 8 + Pick(100) : Pick(640);
    const int y = panel ? Pick(330) : Pick(350);
    const int button = Pick(6);
    const char* kind = button == 0 ? "RCLICK" : button == 1 ? "MCLICK" : "CLICK";
    if (!mouse_ && Pick(4) != 0) return Of(kAnswerKeys);
    std::string click =
        "{" + std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y) + "}";
    // The panel's quit row asks first; the answer is always no.
    if (x >= 10 && x <= 105 && y >= 205 && y <= 214) click += "N";
    return click;
  }
  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

  std::mt19937 random_;
  bool mouse_;
};

// The start-up answers: lake, skill level, name, mouse.
std::string StartAnswers(std::uint32_t seed, bool mouseAnswer) {
  const int lake = 1 + static_cast<int>(seed % 4);
  const int skill = static_cast<int>((seed / 4) % 3);
  return std::to_string(lake) + "{ENTER}" + std::to_string(skill) + "{ENTER}MONKEY " +
         std::to_string(seed) + "{ENTER}" + (mouseAnswer ? "Y" : "N") + "{ENTER}{WAIT 500}";
}

std::string Script(std::uint32_t seed, std::size_t count, bool mousePresent, bool mouseAnswer) {
  Player player(seed * 2654435761u + 17u, mousePresent && mouseAnswer);
  std::string script = StartAnswers(seed, mouseAnswer);
  for (std::size_t i = 0; i < count; ++i) {
    gRun.commands.push_back(player.NextCommand());
    script += "{SHOT c}" + gRun.commands.back();
  }
  return script;
}

// ---- the checks -------------------------------------------------------------------------

void ReportLastCommands() {
  const std::size_t first = gRun.delivered > 12 ? gRun.delivered - 12 : 0;
  std::fprintf(stderr, "last commands:");
  for (std::size_t i = first; i < gRun.delivered && i < gRun.commands.size(); ++i)
    std::fprintf(stderr, " %s", gRun.commands[i].c_str());
  std::fprintf(stderr, "\n");
}

// A save is a command like any other, so any state between two commands may be saved: the
// state read back from its save image must pass the restore's checks. Made once a command
// (the idle passes of the loop between keys change nothing).
std::string SaveNowRefusedBecause() {
  static std::size_t checkedAt = SIZE_MAX;
  if (gRun.delivered == checkedAt) return {};
  checkedAt = gRun.delivered;
  ++gRun.saveChecks;
  GameState restored = gs;
  LoadImage(SaveImage(gs), &restored);
  const std::string fault = RestoredStateFault(restored);
  return fault.empty() ? fault : "a save made now would be refused: " + fault;
}

void CheckBetweenCommands() {
  ++gRun.checks;
  if (gs.elapsedSeconds < gRun.lastElapsed) ++gRun.days;
  gRun.lastElapsed = gs.elapsedSeconds;
  std::string fault = FirstStateFault(gs);
  if (fault.empty()) fault = SaveNowRefusedBecause();
  if (fault.empty()) return;
  std::fprintf(stderr, "monkey seed %" PRIu32 ": after command %zu: %s\n", gRun.seed,
               gRun.delivered, fault.c_str());
  ReportLastCommands();
  std::abort();
}

void Summary(int code) {
  // A game that ended before its commands were used up says how it came to end.
  if (gRun.delivered < gRun.commands.size()) ReportLastCommands();
  std::printf("monkey seed %" PRIu32 ": %zu commands, %" PRIu64
              " checks, %d days, exit %d, %" PRIu64 " saves restorable\n",
              gRun.seed, gRun.delivered, gRun.checks, gRun.days, code, gRun.saveChecks);
  std::fflush(stdout);
}

void StartGame(const std::string& script, harness::Options options) {
  auto parsed = harness::ParseScript(script, harness::ScriptForm::kKeys);
  if (parsed.error) {
    std::fprintf(stderr, "monkey: %s\n",
                 harness::FormatScriptError("script", *parsed.error).c_str());
    std::exit(64);
  }
  harness::Actions actions;
  actions.shot = [](const std::string& name) {
    if (name == "c") ++gRun.delivered;  // the marker before every command
    return true;
  };
  actions.endRun = [](int code) { program::Exit(code); };
  actions.warn = [](const std::string&) {};  // dropped clicks of a run without a mouse
  headless::ProgramEnd end;
  end.writeTextLines = false;
  end.atExit = Summary;
  headless::StartGame(std::move(options), std::move(parsed.events), std::move(actions),
                      std::move(end));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fw_monkey SEED COMMANDS\n");
    return 64;
  }
  gRun.seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
  // Seeds run through every lake and skill level, with and without a mouse present, the
  // mouse question answered N and Y.
  const bool mousePresent = (gRun.seed / 12) % 2 == 1;
  const bool mouseAnswer = (gRun.seed / 24) % 2 == 1;
  harness::Options options;
  options.seed = gRun.seed;
  options.mouse = mousePresent;
  StartGame(Script(gRun.seed, count, mousePresent, mouseAnswer), std::move(options));
  SetCommandObserver(CheckBetweenCommands);
  StartUp();
}
