#include "base/format.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// From 2^52 on every double is a whole number, so there is nothing left to round.
constexpr double kWholeFrom = 4503599627370496.0;

double PowerOfTen(int decimals) {
  return std::pow(10.0, decimals);
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

double RoundHalfAway(double value, int decimals) {
  const double scale = PowerOfTen(decimals);
  if (!std::isfinite(value) || std::fabs(value) * scale >= kWholeFrom) return value;
  // A tiny nudge keeps values such as 3.25, stored as 3.2499999..., on the side a person
  // reading them expects.
  const double scaled = std::fabs(value) * scale * (1.0 + 1e-12);
  const double rounded = std::floor(scaled + 0.5) / scale;
  return value < 0 ? -rounded : rounded;
}

// Values beyond what a long holds stop at its ends; not-a-number counts as 0.
long RoundToWhole(double value) {
  const double rounded = RoundHalfAway(value, 0);
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  if (rounded <= static_cast<double>(LONG_MIN)) return LONG_MIN;
  return static_cast<long>(rounded);
}

// Every double has a text: the whole digits of the largest take 309 characters, and the
// infinities and not-a-number are written out in words.
std::string FormatFixed(double value, int decimals, int width) {
  if (std::isnan(value)) return PadLeft("NAN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  double rounded = RoundHalfAway(value, decimals);
  if (rounded == 0) rounded = 0;  // a value that rounds to nothing shows no minus sign
  // printf rather than to_chars: the browser build's C++ library has no floating-point
  // to_chars, and the program keeps the C locale, so the point is always ".".
  std::array<char, 330> text{};
  const int written = std::snprintf(text.data(), text.size(), "%.*f", decimals, rounded);
  return PadLeft(std::string(text.data(), static_cast<std::size_t>(written)), width);
}

std::string IntText(long value, int width) {
  return PadLeft(std::to_string(value), width);
}
