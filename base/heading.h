// The boat's heading: the eight compass points stored as the characters 'a'..'h',
// clockwise from north, the same code that picks the boat's picture. Each point has its
// step to the neighbouring cell and the direction key that moves the boat that way.
#pragma once

#include <array>

// A step from one cell to another: columns east, rows south (north is row - 1).
struct Offset {
  int dc, dr;
};

struct CompassPoint {
  Offset step;
  char key;  // the direction key, upper case
};

inline constexpr std::array<CompassPoint, 8> kCompass = {{
    {{0, -1}, 'W'},
    {{1, -1}, 'E'},
    {{1, 0}, 'D'},
    {{1, 1}, 'C'},
    {{0, 1}, 'X'},
    {{-1, 1}, 'Z'},
    {{-1, 0}, 'A'},
    {{-1, -1}, 'Q'},
}};

constexpr bool IsHeading(char heading) {
  return heading >= 'a' && heading <= 'h';
}

// The step of a heading; a code that is none steps north.
constexpr Offset HeadingStep(char heading) {
  return kCompass[static_cast<std::size_t>(IsHeading(heading) ? heading - 'a' : 0)].step;
}

// The direction key of a heading; 0 for a code that is none.
constexpr char HeadingKey(char heading) {
  return IsHeading(heading) ? kCompass[static_cast<std::size_t>(heading - 'a')].key : 0;
}

// The heading an upper-case direction key stands for; 0 for none.
constexpr char HeadingOfKey(char key) {
  for (std::size_t i = 0; i < kCompass.size(); ++i)
    if (kCompass[i].key == key) return static_cast<char>('a' + i);
  return 0;
}

// The heading `eighths` eighths of a turn clockwise (0..7).
constexpr char Turned(char heading, int eighths) {
  return static_cast<char>('a' + (heading - 'a' + eighths) % 8);
}

constexpr char Opposite(char heading) {
  return Turned(heading, 4);
}
