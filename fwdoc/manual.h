// The game's manual, built into the program from manual.txt.
//
// Line forms: exactly "~" is an empty paragraph (two blank lines), "~" followed by text starts
// a paragraph (one blank line, then the text), anything else is an ordinary line. Form feeds
// (code 12) inside the lines mark the printed pages.
#pragma once

#include <span>
#include <string_view>

namespace fwdoc {

std::span<const std::string_view> ManualLines();

// The first line of the form section holds this text; the section runs to the last line.
constexpr std::string_view kFormMarker = "Finwater Registration Form";

}  // namespace fwdoc
