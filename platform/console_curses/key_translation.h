// Terminal keys in the PC keyboard's form: a character, or 0 followed by a scan code.
#pragma once

#include <string>

namespace console_curses {

// The DOS codes of one key read by ncurses (empty when the key means nothing here).
// altPrefix is true when the key came right after a lone ESC, as terminals send ALT-keys.
std::string TranslateKey(int key, bool altPrefix);

}  // namespace console_curses
