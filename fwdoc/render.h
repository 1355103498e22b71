// How a manual line becomes output on the printer, in the unpacked file and on the screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fwdoc {

constexpr std::string_view kIndent = "     ";

// The printer gets empty lines for the blank lines of "~" lines.
std::vector<std::string> PrinterRendering(std::string_view line);
// The unpacked file (and the form print) gets a single blank instead, so that no line of the
// file is empty.
std::vector<std::string> FileRendering(std::string_view line);

// Screen rows of the search display: as the printer has them, except that the first form feed
// of the line shows as code 0 (a blank cell) instead of clearing anything.
std::vector<std::string> ScreenRows(std::string_view line);

// Letters a to z in upper case; everything else, "~" and form feeds included, unchanged.
std::string UpperCase(std::string_view text);

// Index of the first line holding the form marker, if any.
std::optional<std::size_t> FindFormSection(std::span<const std::string_view> manual);

}  // namespace fwdoc
