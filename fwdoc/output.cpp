/*
 * Renders manual lines into rows and either prints them, giving up at the first row the printer
 * refuses, or joins them into one string.
 */
#include "fwdoc/output.h"

#include "fwdoc/render.h"
#include "platform/printer.h"

namespace fwdoc {
namespace {

bool PrintAll(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    if (!printer::WriteLine(row)) return false;
  }
  return true;
}

}  // namespace

int PrintLines(std::span<const std::string_view> lines, const std::function<bool()>& stopEarly) {
  int printed = 0;
  for (std::string_view line : lines) {
    if (!PrintAll(PrinterRendering(line))) return -1;
    // Counts manual lines, not rows: "~" prints two rows but adds one.
    ++printed;
    // Asked after the count, so the line just printed is included.
    if (stopEarly()) break;
  }
  return printed;
}

bool PrintFileRendering(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    if (!PrintAll(FileRendering(line))) return false;
  }
  return true;
}

std::string UnpackedText(std::span<const std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    for (const std::string& row : FileRendering(line)) text += row + "\r\n";
  }
  return text;
}

}  // namespace fwdoc
