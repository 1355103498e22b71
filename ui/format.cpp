/*
 * Turns numbers into text by decimal rounding. FormatFixed rounds through RoundHalfAway, then
 * splits the result into integer units so that whole part and fraction print exactly. Both text
 * functions pad through PadLeft, which never shortens.
 */
#include "ui/format.h"

#include <cmath>

double RoundHalfAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // A tiny nudge keeps values such as 3.25, stored as 3.2499999..., on the side a person
  // reading them expects.
  const double scaled = std::fabs(value) * scale * (1.0 + 1e-12);
  // Adding 0.5 before floor sends halves up in magnitude: 3.25 at one decimal gives 32.5, then 33,
  // then 3.3.
  const double rounded = std::floor(scaled + 0.5) / scale;
  return value < 0 ? -rounded : rounded;
}

long RoundToWhole(double value) {
  return static_cast<long>(RoundHalfAway(value, 0));
}

namespace {

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals, int width) {
  const double rounded = RoundHalfAway(value, decimals);
  const double scale = std::pow(10.0, decimals);
  const long long units = std::llround(std::fabs(rounded) * scale);
  const long long whole = units / static_cast<long long>(scale);
  std::string text = std::to_string(whole);
  if (decimals > 0) {
    std::string fraction = std::to_string(units % static_cast<long long>(scale));
    // Restores the leading zeros to_string drops: 2.05 at two decimals is 205 units, remainder 5,
    // shown as 05.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += "." + fraction;
  }
  // The sign goes on last because the digits come from the magnitude; -0.5 has whole part 0, which
  // cannot carry it.
  if (rounded < 0 && units != 0) text = "-" + text;
  return PadLeft(text, width);
}

std::string IntText(long value, int width) {
  return PadLeft(std::to_string(value), width);
}
