// The one list of the game's commands. Each is defined once, with its plain keys, extended
// keys and command-panel hotspots, and a column for each of the two command loops, the main
// loop and cast mode, saying how that loop runs it. Both loops dispatch from this list
// (shell/dispatch.h).
#pragma once

#include <span>
#include <string_view>

enum class Loop { kMain, kCastMode };

// How a loop runs a command.
enum class InLoop {
  kUnbound,  // not a command of the loop: its keys are keys the loop does not know
  kRuns,     // runs as it stands
  kWrapped,  // cast mode's own steps around it: the cross off first, above the boat after
  kRefused,  // cast mode refuses it with a message: the lake cannot change there
};

// What a command leaves its loop to do.
enum class After {
  kGoOn,
  kNewDay,  // the day was weighed in and the player fishes on: a new day on the same lake
};

// An extended key, bound in both loops unless it is the main loop's alone.
struct ExtendedKey {
  int scan = 0;  // 0: none
  bool inCastMode = true;
};

struct Command {
  std::string_view name;  // what it does, for the binding tests and the texts' tests
  std::string_view keys;  // the plain keys, upper case
  ExtendedKey extendedKeys[2];
  int hotspots[2];         // numbers 1..27 of the command panel's rectangles; 0: none
  After (*run)(char key);  // key: the plain key that started it, else 0
  InLoop main;
  InLoop castMode;

  constexpr InLoop In(Loop loop) const { return loop == Loop::kMain ? main : castMode; }
};

std::span<const Command> Commands();

// The command a plain key (upper case), an extended key's scan code or a hotspot 1..27 is
// bound to in the loop; nullptr when it has none there.
const Command* FindKeyCommand(Loop loop, char key);
const Command* FindScanCommand(Loop loop, int scan);
const Command* FindHotspotCommand(Loop loop, int hotspot);
