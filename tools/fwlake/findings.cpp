/*
 * Turns one list of findings into an exit code, the highest severity in it, and into printed
 * lines.
 */
#include "tools/fwlake/findings.h"

#include <algorithm>

namespace fwlake {

int ExitCodeOf(const Findings& findings) {
  int code = 0;
  for (const Finding& f : findings) code = std::max(code, static_cast<int>(f.severity));
  return code;
}

void WriteFindings(std::ostream& out, const std::string& file, Findings findings) {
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
    out << (f.severity == Severity::kError ? ": error: " : ": warning: ") << f.text << "\n";
  }
}

}  // namespace fwlake
