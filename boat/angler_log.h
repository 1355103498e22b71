// The angler's log: the game adds a line to "ANGLER.LOG" for every fish landed and every day
// that ends, so that fwlog can show the player what worked. The log only reads the game's
// state: it never changes what the game draws, charges or saves, and a log that cannot be
// written costs one line on standard error, once a run, and nothing else.
#pragma once

#include "boat/angler_log_format.h"

// The cell where a fish struck, as the strike saw it.
struct StrikeCell {
  bool onMap = false;  // off the map's edge: no cell to name
  int column = 0;
  int row = 0;
  int depth = 0;
  char mapChar = 0;
};

// A day is in play (a new day, the day after a time-out, a restored game): it is logged once
// when it ends. Starts the day's snag count again.
void LogDayBegun();
// A snag, a hooked hat or a near snag ended the cast.
void LogSnag();
// The fish just landed, weighing `weight`, struck in `cell`: written before the live well
// takes it, so a day that runs out while it does still counts the fish as its own.
void LogFishLanded(const StrikeCell& cell, double weight, FishFate fate);
// The day in play ends; nothing when no day is in play or it was logged already.
void LogDayEnded(DayEnd how, double weighedIn);
