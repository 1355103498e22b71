// The line printer: lines unchanged with CR LF, form feeds kept. Where they go, in this
// order: "PRINTER.TXT" in the current directory when the player made it a pipe, a device or
// a link; else, in a program linked with the print spooler (platform/cups), the spooler's
// destination that FINWATER_PRINTER names or the system's default one, each printout a job
// of its own; else "PRINTER.TXT", created only when something is printed.
#pragma once

#include <cstdint>
#include <string_view>

namespace printer {

constexpr const char* kFileName = "PRINTER.TXT";

// Status bits of the PC BIOS printer service.
constexpr std::uint8_t kNotBusy = 0x80;
constexpr std::uint8_t kOutOfPaper = 0x20;
constexpr std::uint8_t kSelected = 0x10;
constexpr std::uint8_t kIoError = 0x08;

// Not busy, selected, paper present and no error.
constexpr bool IsReady(std::uint8_t status) {
  return (status & (kNotBusy | kOutOfPaper | kSelected | kIoError)) == (kNotBusy | kSelected);
}

void Open();  // the channel opened at start-up (nothing is created yet)
// The status test before a printout. The file: ready (not busy, selected) when it can be
// opened for appending, off line otherwise. A spooler's destination: its state (see
// platform/cups/spool_rules.h), found within about two seconds, off line when the spooler
// does not answer in that time.
std::uint8_t Status();
// Sends one line followed by CR LF. False when it could not be written.
bool WriteLine(std::string_view line);

}  // namespace printer
