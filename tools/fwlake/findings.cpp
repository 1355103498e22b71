#include "tools/fwlake/findings.h"

#include <algorithm>
#include <string_view>

namespace fwlake {

int ExitCodeOf(const Findings& findings) {
  int code = 0;
  for (const Finding& f : findings) code = std::max(code, static_cast<int>(f.severity));
  return code;
}

namespace {

// A lake file can hold any bytes, and its name and text go to a terminal: every byte outside
// printable ASCII is written as \xNN, so none is taken as a command to the terminal.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

void WriteFindings(std::ostream& out, const std::string& name, Findings findings) {
  const std::string file = Printable(name);
  if (findings.empty()) {
    out << file << ": no problems found\n";
    return;
  }
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  for (const Finding& f : findings) {
    out << file;
    if (f.line > 0) out << ":" << f.line;
    if (f.line > 0 && f.column > 0) out << ":" << f.column;
    out << (f.severity == Severity::kError ? ": error: " : ": warning: ") << Printable(f.text)
        << "\n";
  }
}

}  // namespace fwlake
