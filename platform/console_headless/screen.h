// The headless console's screen, which the script's shots show.
#pragma once

#include <string>

#include "platform/text_screen/text_screen.h"

namespace console_headless {

console::TextScreen& Screen();

// DIR/name.txt: the 25 rows as they show, without trailing blanks; and DIR/name.attr.txt:
// the attribute of every cell as two hex digits, so that colours can be checked too.
// False after reporting on stderr.
bool WriteShot(const std::string& textPath, const std::string& attributePath);

}  // namespace console_headless
