// The day's weather and water, drawn at the day start, and the weather report window.
#include "lake/weather.h"

#include <array>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/random.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// Where the wind comes from, codes 1..8.
constexpr std::array<std::string_view, 8> kWindDirections = {
    "North", "North East", "East", "South East", "South", "South West", "West", "North West",
};
// Codes 1..6; "Clear" stands twice, so a clear sky comes one day in three.
constexpr std::array<std::string_view, 6> kSkies = {"Clear", "Overcast", "Rainy",
                                                    "Hazy",  "Stormy",   "Clear"};
// Codes 1..6; the water is clear half of the time.
constexpr std::array<std::string_view, 6> kClarities = {"Clear",  "Clear",   "Stained",
                                                        "Cloudy", "Stained", "Clear"};
// Picked by an index 0..2, not by a code from 1, and printed directly behind the barometer figure.
constexpr std::array<std::string_view, 3> kTrends = {"S", "R", "F"};

// Turns a code counted from 1 into an index: wind code 8 reads entry 7, "North West". Code 0 would
// wrap to a huge index, and at() then throws instead of reading outside the table.
template <std::size_t N>
std::string_view FromCode(const std::array<std::string_view, N>& table, int code) {
  return table.at(static_cast<std::size_t>(code - 1));
}

constexpr int kReportX1 = 1, kReportY1 = 0, kReportX2 = 265, kReportY2 = 110;
// The degree sign of the PC's code page 437. The cast is needed because 248 does not fit a signed
// char.
constexpr char kDegreeSign = static_cast<char>(248);

// Shows what MakeWeather stored in gs and draws no new numbers, so opening the report again on the
// same day gives the same weather.
void DrawReportLines() {
  const int ink = gs.colourWindowText;
  // The braces around the degree sign and 'F' build a two-character string; parentheses would mean
  // a repeat count and a character.
  const std::string lines[] = {
      "The weather for today:",
      " ",
      gs.skyText,
      "Air Temperature: " + gs.airTempText + std::string{kDegreeSign, 'F'},
      "Wind is from the " + gs.windDirectionText,
      "Wind Speed: " + gs.windSpeedText + " Mph",
      "Barometer: " + FormatFixed(gs.barometer, 1) + gs.barometerTrend.str(),
      "Humidity: " + IntText(gs.humidity) + "%",
  };
  // Eight lines, 10 pixels apart, run from y = 5 to y = 75, which leaves room for the prompt at 95
  // inside the panel's bottom edge of 110.
  int y = 5;
  for (const std::string& line : lines) {
    TextAt(10, y, ink, line);
    y += 10;
  }
  TextAt(10, 95, gs.colourWindowPrompt, "Press any key to resume...");
  gfx::SetColor(ink);
}

}  // namespace

// Codes and numbers are stored next to their texts, so a change to one must set the other too. The
// order of the Random calls matters as well: swapping two gives different weather for the same
// seed.
void MakeWeather() {
  gs.windSpeed = static_cast<std::int16_t>(Random(21));
  gs.windSpeedText = IntText(gs.windSpeed);
  gs.windDirection = static_cast<std::int16_t>(Random(8) + 1);
  gs.windDirectionText = FromCode(kWindDirections, gs.windDirection);
  gs.skyCode = static_cast<std::int16_t>(Random(6) + 1);
  gs.skyText = FromCode(kSkies, gs.skyCode);
  // 40 to 89 degrees, as Random(50) yields 0..49.
  gs.airTemp = static_cast<std::int16_t>(Random(50) + 40);
  gs.airTempText = IntText(gs.airTemp);
  // Whole tenths from 28.0 to 30.9: a draw of 15 gives 295 / 10.0 = 29.5. The divisor must stay a
  // floating-point number, or the tenth is lost.
  gs.barometer = (Random(30) + 280) / 10.0;
  gs.humidity = static_cast<std::int16_t>(Random(100));
  gs.barometerTrend = kTrends.at(static_cast<std::size_t>(Random(3)));
}

void MakeWater() {
  // 50 to 89 degrees, drawn independently of the air temperature.
  gs.waterTemp = static_cast<std::int16_t>(Random(40) + 50);
  gs.waterTempText = IntText(gs.waterTemp);
  gs.waterClarity = static_cast<std::int16_t>(Random(6) + 1);
  gs.waterClarityText = FromCode(kClarities, gs.waterClarity);
}

// Takes no game time.
void ShowWeatherReport() {
  // The pointer must be off the screen before the area is saved, or its image would be saved too
  // and come back with the restore.
  HidePointer();
  SaveArea(kReportX1, kReportY1, kReportX2, kReportY2, gs.reportSave);
  DrawPanel(kReportX1, kReportY1, kReportX2, kReportY2, gs.colourWindowFill, gs.colourWindowText);
  DrawReportLines();
  ShowPointer();
  WaitKeyOrClick();
  // Leaves no key code behind, so the key that closes the report is not taken for a command
  // afterwards.
  gs.lastKey = 0;
  // Hidden again for the restore, which would otherwise paint over the visible pointer.
  HidePointer();
  RestoreArea(kReportX1, kReportY1, gs.reportSave);
  gs.lastKey = 0;
  ShowPointer();
}
