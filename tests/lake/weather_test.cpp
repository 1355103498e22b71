// The day's weather and water, and the weather report window.
#include "lake/weather.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/random.h"
#include "tests/ui/scripted_screen.h"
#include "ui/draw.h"
#include "ui/status_fields.h"

namespace {

// Generates weather and water for 6000 seeded days, checks each day's ranges and texts and then
// how often each text came up, and afterwards compares the report window's lines and the page it
// leaves behind. The first test resets and reseeds the global gs for every day, so a failing day
// can be repeated alone. The window tests call Start with a key script, then SetWeather, then
// ShowWeatherReport, which reads its values from gs.
TEST(MakeWeather, ValuesStayInRangeAndTheTextsMatchTheirCodes) {
  const char* directions[] = {"North", "North East", "East", "South East",
                              "South", "South West", "West", "North West"};
  // Code 6 repeats "Clear", so evenly spread codes give it 2 days in 6, 2000 of 6000, and each
  // other sky 1000.
  const char* skies[] = {"Clear", "Overcast", "Rainy", "Hazy", "Stormy", "Clear"};
  const char* clarities[] = {"Clear", "Clear", "Stained", "Cloudy", "Stained", "Clear"};
  constexpr int kDays = 6000;
  std::map<std::string, int> sky, water, trend;
  for (int day = 0; day < kDays; ++day) {
    gs = GameState{};
    SetRandomSeed(static_cast<std::uint32_t>(day * 7919 + 13));
    MakeWeather();
    MakeWater();
    ASSERT_TRUE(gs.windSpeed >= 0 && gs.windSpeed <= 20);
    EXPECT_EQ(gs.windSpeedText.str(), std::to_string(gs.windSpeed));
    ASSERT_TRUE(gs.windDirection >= 1 && gs.windDirection <= 8);
    EXPECT_EQ(gs.windDirectionText, directions[gs.windDirection - 1]);
    // An ASSERT, because the next line indexes a six-entry array with this code.
    ASSERT_TRUE(gs.skyCode >= 1 && gs.skyCode <= 6);
    EXPECT_EQ(gs.skyText, skies[gs.skyCode - 1]);
    ASSERT_TRUE(gs.airTemp >= 40 && gs.airTemp <= 89);
    EXPECT_EQ(gs.airTempText.str(), std::to_string(gs.airTemp));
    const double tenths = gs.barometer * 10;
    ASSERT_TRUE(tenths > 279.99 && tenths < 309.01) << gs.barometer;
    // Adding 0.5 and truncating rounds to the nearest whole tenth, so a reading with a second
    // decimal, such as 29.35, fails.
    ASSERT_NEAR(tenths, static_cast<long>(tenths + 0.5), 1e-9);
    ASSERT_TRUE(gs.humidity >= 0 && gs.humidity <= 99);
    ASSERT_TRUE(gs.waterTemp >= 50 && gs.waterTemp <= 89);
    EXPECT_EQ(gs.waterTempText.str(), std::to_string(gs.waterTemp));  // no longer "72.4"
    ASSERT_TRUE(gs.waterClarity >= 1 && gs.waterClarity <= 6);
    EXPECT_EQ(gs.waterClarityText, clarities[gs.waterClarity - 1]);
    ++sky[gs.skyText], ++water[gs.waterClarityText], ++trend[gs.barometerTrend];
  }
  // A clear sky one day in three, each other sky one in six; clear water half the time.
  EXPECT_NEAR(sky["Clear"], kDays / 3, 150);
  // The allowance of 120 around 1000 is about four standard deviations, and the fixed seeds give
  // the same counts on each run.
  for (const char* other : {"Overcast", "Rainy", "Hazy", "Stormy"})
    EXPECT_NEAR(sky[other], kDays / 6, 120) << other;
  EXPECT_NEAR(water["Clear"], kDays / 2, 160);
  EXPECT_NEAR(water["Stained"], kDays / 3, 150);
  EXPECT_NEAR(water["Cloudy"], kDays / 6, 120);
  for (const char* t : {"S", "R", "F"}) EXPECT_NEAR(trend[t], kDays / 3, 150) << t;
}

class WeatherReportTest : public ScriptedScreen {
 protected:
  void SetWeather() {
    gs.skyText = "Hazy";
    gs.airTempText = "76";
    gs.windDirectionText = "South West";
    gs.windSpeedText = "0";
    // A whole number, to show that the report keeps the decimal: "28.0R".
    gs.barometer = 28.0;
    gs.barometerTrend = "R";
    gs.humidity = 5;
  }
};

TEST_F(WeatherReportTest, ShowsTheDaysWeatherLineByLine) {
  Start("x");
  SetWeather();
  ShowWeatherReport();
  // The temperature text is split after \xF8 because a hex escape would otherwise take the
  // following F as another digit.
  const struct {
    int y, colour;
    std::string text;
  } expected[] = {
      {5, 1, "The weather for today:"},
      {15, 1, " "},
      {25, 1, "Hazy"},
      {35, 1,
       "Air Temperature: 76\xF8"
       "F"},
      {45, 1, "Wind is from the South West"},
      {55, 1, "Wind Speed: 0 Mph"},
      {65, 1, "Barometer: 28.0R"},
      {75, 1, "Humidity: 5%"},
      {95, 4, "Press any key to resume..."},
  };
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, 10);
    EXPECT_EQ(texts[i].y, expected[i].y);
    EXPECT_EQ(texts[i].colour, expected[i].colour);
    EXPECT_EQ(texts[i].text, expected[i].text);
  }
  EXPECT_EQ(gs.lastKey, 0);
  EXPECT_EQ(gs.elapsedSeconds, 0);  // the report takes no game time
}

// Whatever lies under the window comes back, also the cross of cast mode.
TEST_F(WeatherReportTest, PutsTheScreenBackExactly) {
  for (bool castMode : {false, true}) {
    Start("{ENTER}");
    SetWeather();
    // The diagonal over the filled page gives the window a pattern to restore, which repainting in
    // one colour would not bring back.
    FillBox(0, 0, 639, 349, 2);
    gfx::SetColor(14);
    gfx::Line(0, 0, 300, 120);
    if (castMode) {
      gs.castModeActive = true;
      gs.castCursorX = 120;
      gs.castCursorY = 50;
      DrawCastCursor();
    }
    // Taken after the cast cursor is drawn, so the cross is part of what must come back.
    const auto before = Page();
    ShowWeatherReport();
    EXPECT_EQ(Page(), before) << "cast mode " << castMode;
    EXPECT_TRUE(gs.reportSave.empty());
  }
}

}  // namespace
