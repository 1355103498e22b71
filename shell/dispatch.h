// The tables that turn plain keys, extended keys and panel clicks into commands.
#pragma once

struct KeyCommand {
  char key;          // upper case
  const char* name;  // what the command does, for the command reference and tests
  void (*run)(char key);
};
struct ScanCommand {
  int scan;
  const char* name;
  void (*run)();
};

// nullptr for a key without a command (it beeps) or a scan code without one (ignored).
const KeyCommand* FindKeyCommand(char key);
const ScanCommand* FindScanCommand(int scan);
// The command of hotspot 1..27; nullptr outside.
const ScanCommand* FindHotspotCommand(int hotspot);
