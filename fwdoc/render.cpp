/*
 * Turns a manual line into one or two rows through a shared Render, with the blank row's content
 * chosen by the caller. The searches work on plain text and don't render.
 */
#include "fwdoc/render.h"

#include "fwdoc/manual.h"

namespace fwdoc {
namespace {

std::vector<std::string> Render(std::string_view line, std::string_view blankLine) {
  // Tested before the prefix case, which would make the second row a bare indent.
  if (line == "~") return {std::string(blankLine), std::string(blankLine)};
  if (line.starts_with('~')) {
    return {std::string(blankLine), std::string(kIndent) + std::string(line.substr(1))};
  }
  return {std::string(kIndent) + std::string(line)};
}

}  // namespace

std::vector<std::string> PrinterRendering(std::string_view line) {
  return Render(line, "");
}

std::vector<std::string> FileRendering(std::string_view line) {
  return Render(line, " ");
}

std::vector<std::string> ScreenRows(std::string_view line) {
  std::vector<std::string> rows = Render(line, "");
  // The text is in the last row whether or not a blank row precedes it.
  std::string& text = rows.back();
  if (const auto feed = text.find('\f'); feed != std::string::npos) text[feed] = '\0';
  return rows;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // One character replaces one, so positions found in the result also fit the original.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::optional<std::size_t> FindFormSection(std::span<const std::string_view> manual) {
  for (std::size_t i = 0; i < manual.size(); ++i) {
    if (manual[i].find(kFormMarker) != std::string_view::npos) return i;
  }
  return std::nullopt;
}

}  // namespace fwdoc
