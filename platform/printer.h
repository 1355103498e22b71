// The line printer. On this system it appends to "PRINTER.TXT" in the current directory:
// lines unchanged with CR LF, form feeds kept. The file is created only when something is
// printed.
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

void Open();  // the channel opened at start-up (nothing is created yet)
// Ready (not busy, selected) when the printer file can be opened for appending; off line
// otherwise.
std::uint8_t Status();
// Sends one line followed by CR LF. False when it could not be written.
bool WriteLine(std::string_view line);

}  // namespace printer
