// What fwlake found in a lake file: each finding a warning (the lake plays, but not as its
// maker meant) or an error (the game does not list the lake, refuses it, stops on it, or
// has no weigh-in for it).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fwlake {

enum class Severity { kWarning = 1, kError = 2 };

struct Finding {
  Severity severity;
  int line;    // counting from 1; 0 for the file as a whole
  int column;  // counting from 1; 0 for the line as a whole
  std::string text;
};

using Findings = std::vector<Finding>;

// The exit code for what was found: 0 nothing, 1 warnings only, 2 an error.
int ExitCodeOf(const Findings& findings);

// Writes the findings in line and column order as "FILE:LINE:COLUMN: warning: text", the
// form editors jump to; "FILE: no problems found" when there are none. Bytes that are not
// printable ASCII (a terminal's commands among them) are written as \xNN.
void WriteFindings(std::ostream& out, const std::string& file, Findings findings);

// The line and column of map cell (c, r): the name and the two header lines come first.
inline int LineOfRow(int r) {
  return r + 4;
}
inline int ColumnOfCell(int c) {
  return c + 1;
}

}  // namespace fwlake
