/*
 * Turns one ncurses key code into the bytes a PC keyboard would give. An ALT prefix is settled
 * first; then come the table of fixed keys, ENTER, BACKSPACE and plain ASCII, and last the keys
 * found by name. A key that matches nothing gives an empty string.
 */
#include "platform/console_curses/key_translation.h"

#include <ncurses.h>

#include <cstring>

namespace console_curses {
namespace {

struct NamedKey {
  int key;
  char scanCode;
};

constexpr NamedKey kExtendedKeys[] = {
    {KEY_UP, 72},   {KEY_DOWN, 80},  {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_HOME, 71},
    {KEY_END, 79},  {KEY_PPAGE, 73}, {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},
    {KEY_F(1), 59}, {KEY_F(2), 60},  {KEY_F(3), 61},  {KEY_F(4), 62},  {KEY_F(5), 63},
    {KEY_F(6), 64}, {KEY_F(7), 65},  {KEY_F(8), 66},  {KEY_F(9), 67},  {KEY_F(10), 68},
};

// Scan codes of the letter keys, for ALT-letter.
constexpr char kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

std::string Extended(char scanCode) {
  // The braces make a string of exactly two characters; built from a C string, it would end at the
  // leading zero.
  return std::string{'\0', scanCode};
}

// CTRL-arrows have no fixed code in ncurses; their names are fixed.
std::string ByName(int key) {
  const char* name = keyname(key);
  if (name == nullptr) return "";
  if (std::strcmp(name, "kLFT5") == 0) return Extended(115);
  if (std::strcmp(name, "kRIT5") == 0) return Extended(116);
  return "";
}

}  // namespace

std::string TranslateKey(int key, bool altPrefix) {
  if (altPrefix) {
    if (key >= 'a' && key <= 'z') return Extended(kLetterScanCodes[key - 'a']);
    if (key >= 'A' && key <= 'Z') return Extended(kLetterScanCodes[key - 'A']);
    // ALT-1 gives ESC and then "1"; passing false keeps this to one further call.
    return "\x1b" + TranslateKey(key, false);  // a lone ESC, then a key of its own
  }
  for (const NamedKey& named : kExtendedKeys) {
    if (named.key == key) return Extended(named.scanCode);
  }
  if (key == KEY_ENTER || key == '\n' || key == '\r') return "\r";
  // Tested before the ASCII range, which would pass 127 on unchanged.
  if (key == KEY_BACKSPACE || key == 127 || key == 8) return "\b";
  if (key >= 0 && key < 128) return std::string(1, static_cast<char>(key));
  return ByName(key);
}

}  // namespace console_curses
