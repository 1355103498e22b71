// Sending the manual to the printer and to the unpacked file.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace fwdoc {

constexpr std::string_view kUnpackedFileName = "finwtr.doc";

// Prints the printer rendering of the lines, asking stopEarly after each manual line.
// Returns the number of manual lines printed, or -1 when the printer failed.
int PrintLines(std::span<const std::string_view> lines, const std::function<bool()>& stopEarly);
// Prints the file rendering of the lines (the form section). False when the printer failed.
bool PrintFileRendering(std::span<const std::string_view> lines);
// The whole unpacked file: the file rendering of every line, each ended by CR LF.
std::string UnpackedText(std::span<const std::string_view> lines);

}  // namespace fwdoc
