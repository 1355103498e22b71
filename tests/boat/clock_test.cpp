#include "boat/angler_log.h"
#include "boat/day_clock.h"
#include "platform/files.h"
#include "tests/boat/boat_fixture.h"
#include "tests/common/scratch_current_dir.h"

namespace {

using ClockTest = BoatFixture;

// The clock fields and the elapsed count record the same time twice and have to add up to 21600
// seconds. With 1869 seconds left this gives 0:31:09 and 19731 elapsed.
void SetRemaining(int seconds) {
  gs.clockHours = static_cast<std::int16_t>(seconds / 3600);
  gs.clockMinutes = static_cast<std::int16_t>(seconds / 60 % 60);
  gs.clockSeconds = static_cast<std::int16_t>(seconds % 60);
  gs.elapsedSeconds = static_cast<std::int16_t>(21600 - seconds);
}

int Remaining() {
  return gs.clockHours * 3600 + gs.clockMinutes * 60 + gs.clockSeconds;
}

// Assigns the pending seconds rather than adding to them, so a charge here is exactly the number
// given.
void Charge(int seconds) {
  gs.pendingSeconds = static_cast<std::int16_t>(seconds);
  ChargeTime();
}

constexpr const char* kWarning = "WARNING...less than 30 minutes left!";

// One second off 6:00:00 borrows through all three fields to 5:59:59. The next 3599 land exactly
// on 5:00:00, with 3600 elapsed.
TEST_F(ClockTest, CountsDownAcrossMinutesAndHours) {
  SetRemaining(6 * 3600);
  Charge(1);
  EXPECT_EQ(gs.clockHours, 5);
  EXPECT_EQ(gs.clockMinutes, 59);
  EXPECT_EQ(gs.clockSeconds, 59);
  Charge(3599);
  EXPECT_EQ(Remaining(), 5 * 3600);
  EXPECT_EQ(gs.elapsedSeconds, 3600);
  EXPECT_EQ(gs.pendingSeconds, 0);
}

// The boundary lies between 31:00 and 30:59, so the warning already comes with 30 in the minutes
// field. The third row goes from 45:00 to 25:00 in one charge: the test must be for a time below
// the mark, not for an exact hit.
TEST_F(ClockTest, HalfHourWarningComesWithTheFirstChargeLeaving3059) {
  struct Case {
    int remaining, charge;
    bool warned;
  };
  const Case cases[] = {
      {31 * 60 + 9, 10, true},    // leaves 0:30:59
      {31 * 60 + 10, 10, false},  // leaves 0:31:00
      {45 * 60, 20 * 60, true},   // jumps well past the half hour
  };
  for (const Case& c : cases) {
    StartLake("");
    SetRemaining(c.remaining);
    Charge(c.charge);
    EXPECT_EQ(Shown(kWarning), c.warned) << c.remaining;
    EXPECT_EQ(gs.halfHourWarned, c.warned) << c.remaining;
  }
}

// The first charge leaves 30:00 and warns; the second leaves 29:00, still under the mark, and must
// stay silent because gs.halfHourWarned is set.
TEST_F(ClockTest, HalfHourWarningIsGivenOnceADay) {
  SetRemaining(31 * 60);
  Charge(60);
  Charge(60);
  EXPECT_EQ(TimesShown(kWarning), 1);
}

TEST_F(ClockTest, AeratorSecondsCountOnlyWhileItRuns) {
  Charge(100);
  gs.aeratorOn = true;
  Charge(40);
  EXPECT_EQ(gs.aeratorSeconds, 40);
  EXPECT_EQ(gs.elapsedSeconds, 140);
}

// The charge is 10 seconds more than the day has left. The new day still starts at exactly
// 6:00:00, so the excess is dropped, not carried over. Catch, points and supplies start again,
// while motor, position and heading stay. The scripted 'x' answers the prompt.
TEST_F(ClockTest, TheDayEndsWhenTheTimeRunsOutAndTheBoatFishesOnWhereItWas) {
  StartLake("x");
  SetRemaining(20);
  gs.outboardRunning = true;
  gs.gasGallons = 3.5;
  gs.batteryUnits = 50;
  gs.points = 12;
  gs.liveWell[2] = 3.25;
  gs.liveWellCount = 1;
  gs.liveWellWeight = 3.25;
  gs.boatColumn = 20;
  gs.heading = 'c';
  Charge(30);
  EXPECT_TRUE(Shown("Sorry...you have run out of time to fish."));
  EXPECT_TRUE(Shown("Press Q to QUIT, any other key"));
  EXPECT_FALSE(Shown("Are you sure you want to QUIT? <Y/N>"));
  // The clock showed 0:00 before the new day put 6:00 back.
  const auto zero =
      std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "0:"; });
  // Has to be an ASSERT: the next line dereferences the element after this one.
  ASSERT_NE(zero, texts.end());
  EXPECT_EQ(std::next(zero)->text, "00");
  EXPECT_EQ(Remaining(), 6 * 3600);
  EXPECT_EQ(gs.elapsedSeconds, 0);
  EXPECT_EQ(gs.liveWell[2], 0.0);
  EXPECT_EQ(gs.liveWellWeight, 0.0);
  EXPECT_EQ(gs.liveWellCount, 0);
  EXPECT_EQ(gs.points, 0);
  EXPECT_DOUBLE_EQ(gs.gasGallons, 20.0);
  EXPECT_DOUBLE_EQ(gs.batteryPercent, 100.0);
  EXPECT_TRUE(gs.outboardRunning);
  EXPECT_EQ(gs.boatColumn, 20);
  EXPECT_EQ(gs.heading, 'c');
}

class ClockLogTest : public ClockTest, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("clock-log"));
    ClockTest::SetUp();
  }
  void TearDown() override {
    ClockTest::TearDown();
    LeaveScratchDir();
  }
  // A field of every day line of the log.
  static std::vector<std::string> DayField(LogField field) {
    std::vector<std::string> values;
    for (const std::string& line : files::SplitLines(Get(kAnglerLogFileName))) {
      const auto fields = SplitCsvLine(line);
      if (fields && fields->size() == kLogFieldCount && (*fields)[0] == "day")
        values.push_back((*fields)[static_cast<std::size_t>(field)]);
    }
    return values;
  }
};

// A day that runs out is logged once, with the catch it loses, before the next day begins;
// that day is the angler's next on the lake.
TEST_F(ClockLogTest, ADayThatRunsOutIsLoggedOnceAsTimedOut) {
  StartLake("xx");
  gs.playerName = "ANN";
  gs.lakeFile = "open.map";
  LogDayBegun();
  gs.liveWellCount = 2;
  gs.points = 7;
  SetRemaining(20);
  Charge(30);
  SetRemaining(20);
  Charge(30);
  EXPECT_EQ(DayField(LogField::kEnded), (std::vector<std::string>{"timed-out", "timed-out"}));
  EXPECT_EQ(DayField(LogField::kDay), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(DayField(LogField::kFishKept), (std::vector<std::string>{"2", "0"}));
  EXPECT_EQ(DayField(LogField::kPoints), (std::vector<std::string>{"7", "0"}));
  EXPECT_EQ(DayField(LogField::kWeighedIn), (std::vector<std::string>{"0.00", "0.00"}));
}

// The 'q' asks to quit and the 'n' declines at the confirmation.
TEST_F(ClockTest, QAtTheEndOfTheDayGoesToTheQuitScreen) {
  StartLake("qn");
  SetRemaining(20);
  Charge(30);
  EXPECT_TRUE(Shown("Are you sure you want to QUIT? <Y/N>"));
  EXPECT_EQ(Remaining(), 6 * 3600);  // declined: the new day starts all the same
}

// Gas starts just below zero, so a full 20.0 shows that the tank is set and not topped up, which
// would give 19.99. A full battery is 10000 units, shown as 100.0 percent.
TEST_F(ClockTest, NewDayOnSameLakeResetsTalliesAndSuppliesOnly) {
  gs.trollingMotorOn = true;
  gs.propIntact = false;
  gs.anchorState = "Down";
  gs.lifeJacketOn = true;
  gs.aeratorOn = true;
  gs.gasGallons = -0.01;
  gs.batteryUnits = 0;
  gs.batteryPercent = 0;
  gs.citations = 2;
  gs.castsMade = 40;
  gs.dollarsOwed = 30;
  gs.halfHourWarned = true;
  gs.boatRow = 7;
  NewDayOnSameLake();
  EXPECT_DOUBLE_EQ(gs.gasGallons, 20.0);
  EXPECT_DOUBLE_EQ(gs.batteryUnits, 10000.0);
  EXPECT_DOUBLE_EQ(gs.batteryPercent, 100.0);
  EXPECT_EQ(gs.citations, 0);
  EXPECT_EQ(gs.castsMade, 0);
  EXPECT_EQ(gs.dollarsOwed, 0);
  EXPECT_FALSE(gs.halfHourWarned);
  EXPECT_EQ(Remaining(), 6 * 3600);
  EXPECT_TRUE(gs.trollingMotorOn);
  EXPECT_FALSE(gs.propIntact);
  EXPECT_EQ(gs.anchorState, "Down");
  EXPECT_TRUE(gs.aeratorOn);
  EXPECT_EQ(gs.boatRow, 7);
  EXPECT_TRUE(Shown("6:"));
  EXPECT_TRUE(Shown("100.0"));
  EXPECT_TRUE(Shown("20.0"));
}

TEST_F(ClockTest, TimeFieldShowsMinutesWithTwoDigits) {
  SetRemaining(9 * 60 + 30);
  ChargeAndShowTime(20);
  // Searches from the back for the latest drawing of the hours. On a reverse iterator std::prev
  // moves toward the end of the list, so it yields the text drawn right after the hours: 570 - 20
  // = 550 seconds, hence "0:" and "09".
  const auto hours = std::find_if(texts.rbegin(), texts.rend(), [](const DrawnText& t) {
    return t.font == "digits" && t.x == 158;
  });
  ASSERT_NE(hours, texts.rend());
  EXPECT_EQ(hours->text, "0:");
  EXPECT_EQ(std::prev(hours)->text, "09");
}

TEST_F(ClockTest, BottomLineNamesSkillLakeAndVersionOrTheCastHints) {
  struct Case {
    char skill;
    bool castMode, mouse;
    const char* first;
  };
  const Case cases[] = {
      {'0', false, false, "SKILL: NOVICE"},
      {'1', false, false, "SKILL: INTERMEDIATE"},
      {'2', false, false, "SKILL: PRO"},
      {'0', true, false, "Arrows move cast   SPACE make cast   ESC to exit"},
      {'0', true, true, "MOUSE moves cast   LFT button to cast   RGT button exits"},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.skillLevel = c.skill;
    gs.castModeActive = c.castMode;
    gs.mouseInUse = c.mouse;
    gs.lakeName = "GRANITE LAKE";
    DrawBottomLine();
    ASSERT_FALSE(texts.empty());
    // The first text since StartLake, so nothing in the setup may draw text before the bottom line
    // does.
    EXPECT_EQ(texts.front().text, c.first);
    EXPECT_EQ(texts.front().y, 340);
    EXPECT_EQ(Shown("Finwater version 1.3"), !c.castMode);
    EXPECT_EQ(Pixel(600, 336), 7);
    EXPECT_EQ(Pixel(600, 349), 7);
  }
}

}  // namespace
