// Upper case as the game knows it: the letters a..z become A..Z and every other byte stays
// as it is (an accented letter too), whatever the locale. Keys, lake and player names,
// honor-roll entries and search texts are all compared so.
#pragma once

#include <string>
#include <string_view>

constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}
