// The door to a print spooler for the printer service. A program that links one
// (platform/cups, the window game's) registers it before main; without one, printouts go
// to "PRINTER.TXT" as they always have.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace printer {

struct Spooler {
  // A status test: ends the job being written and reports the status of the destination
  // printouts go to now, or nullopt when there is none and they go to the file instead. A
  // test that found a destination opens the job that the following lines fill.
  std::optional<std::uint8_t> (*test)();
  // Whether lines written now join an open job.
  bool (*jobOpen)();
  // Adds one line (without its CR LF) to the open job. False when it will not be printed.
  bool (*add)(std::string_view line);
};

// Called once, from a static initialiser of the spooler's own source.
void UseSpooler(const Spooler& spooler);

}  // namespace printer
