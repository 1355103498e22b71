#include "boat/hazards.h"

#include "platform/graphics.h"
#include "tests/boat/hazard_fixture.h"

namespace {

class HazardsTest : public HazardFixture {
 protected:
  // Speed 5 is the top speed, at which rocks break the propeller. StartLake alone does not start
  // the motor, so a test that calls it again must also repeat these two lines if it needs them.
  void SetUp() override {
    HazardFixture::SetUp();
    gs.outboardRunning = true;
    gs.outboardSpeed = 5;
  }
};

// Points are written as a positive loss; the test compares them with -points. A dock, for example,
// costs 600 seconds, 5 points and 75 dollars.
struct FixedCase {
  char ch;
  int seconds, points, dollars;
  const char* firstLine;
};

// Every character of every hazard with a fixed cost, at the outboard's top speed: only
// rocks break the propeller.
const FixedCase kFixedCases[] = {
    {'[', 300, 5, 0, "You have struck a STUMP!"},
    {'\\', 300, 5, 0, "You have struck a STUMP!"},
    {']', 300, 5, 0, "You have struck a STUMP!"},
    {'^', 300, 5, 0, "You have struck a STUMP!"},
    {'_', 300, 5, 0, "You have struck a STUMP!"},
    {'k', 600, 5, 75, "Your boat hits a BOAT DOCK! The owner"},
    {'l', 600, 5, 75, "Your boat hits a BOAT DOCK! The owner"},
    {'p', 600, 5, 75, "Your boat hits a BOAT DOCK! The owner"},
    {'u', 600, 5, 50, "You have run into ANOTHER BOAT!"},
    {'v', 600, 5, 50, "You have run into ANOTHER BOAT!"},
    {'}', 600, 5, 50, "You have run into ANOTHER BOAT!"},
    {'~', 600, 5, 50, "You have run into ANOTHER BOAT!"},
    {'|', 300, 5, 0, "You have run into a floating sign"},
    {'Y', 300, 5, 0, "You have struck a submerged LOG!"},
    {'Z', 300, 5, 0, "You have struck a submerged LOG!"},
};

TEST_F(HazardsTest, FixedHazardsCostTheirTimePointsAndDollars) {
  for (const FixedCase& c : kFixedCases) {
    StartLake("");
    gs.outboardRunning = true;
    gs.outboardSpeed = 5;
    SetMapChar(10, 10, c.ch);
    CheckHazards();
    EXPECT_TRUE(gs.stuck) << c.ch;
    EXPECT_TRUE(Shown(c.firstLine)) << c.ch;
    EXPECT_EQ(Crunches(), 1) << c.ch;
    EXPECT_EQ(Elapsed(), c.seconds) << c.ch;
    // The lost seconds are tallied apart from the elapsed time. The two agree here because nothing
    // else is charged.
    EXPECT_EQ(gs.secondsLost, c.seconds) << c.ch;
    EXPECT_EQ(gs.points, -c.points) << c.ch;
    EXPECT_EQ(gs.dollarsOwed, c.dollars) << c.ch;
    EXPECT_TRUE(gs.propIntact) << c.ch;
    EXPECT_TRUE(gs.outboardRunning) << c.ch;
  }
}

TEST_F(HazardsTest, OpenWaterIsNoHazard) {
  CheckHazards();
  EXPECT_FALSE(gs.stuck);
  EXPECT_EQ(Crunches(), 0);
  EXPECT_EQ(Elapsed(), 0);
}

// Random(10) gives 0 to 9 and the accident lasts one minute more than that: a draw of 4 costs 5
// minutes, or 300 seconds.
TEST_F(HazardsTest, RunningAgroundCostsTheDrawnMinutesAndNamesThem) {
  for (int draw = 0; draw < 10; ++draw) {
    StartLake("");
    gs.depth.at(10, 10) = 0;
    // The predicate makes the draw itself, and the seed is then set again so that CheckHazards
    // gets the same number.
    SeedSoThat([&] { return Random(10) == draw; });
    CheckHazards();
    const int minutes = draw + 1;
    EXPECT_TRUE(Shown("You have RUN AGROUND!"));
    EXPECT_TRUE(Shown("This accident costs you " + Minutes(minutes) + " Minutes")) << draw;
    EXPECT_EQ(Elapsed(), 60 * minutes);
    EXPECT_EQ(gs.secondsLost, 60 * minutes);
    EXPECT_EQ(gs.points, -5);
    EXPECT_EQ(gs.dollarsOwed, 0);
    EXPECT_TRUE(gs.stuck);
  }
}

TEST_F(HazardsTest, RocksAtTopSpeedBreakThePropellerAndEndTheChecks) {
  gs.depth.at(10, 10) = 0;  // aground too: its check comes first
  SetMapChar(10, 10, 'c');
  // Fixes the aground cost at 1 minute. The broken propeller costs a flat 600 seconds, so no
  // second draw has to be pinned.
  SeedSoThat([] { return Random(10) == 0; });
  CheckHazards();
  EXPECT_TRUE(Shown("You have RUN AGROUND!"));
  EXPECT_TRUE(Shown("Your prop has been broken, and"));
  EXPECT_TRUE(Shown("This mistake will cost you $200"));
  EXPECT_LT(Order("Your prop has been broken, and"), Order("This mistake will cost you $200"));
  EXPECT_FALSE(gs.propIntact);
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_EQ(Crunches(), 2);
  EXPECT_EQ(Elapsed(), 60 + 600);
  EXPECT_EQ(gs.secondsLost, 60 + 600);
  EXPECT_EQ(gs.dollarsOwed, 200);
  // Aground takes 5 points and the broken propeller 25. Both hazards are billed in full, as are
  // their times, 60 + 600.
  EXPECT_EQ(gs.points, -5 - 25);
}

struct RockCase {
  const char* name;
  bool outboard, trolling, paddle;
  int speed;
  int draw;  // Random(10)
  int seconds, dollars;
  const char* line;
};

// Minutes are the draw plus one, except that 9 minutes turn into 30 and add 100 dollars. It is
// that one value and not a threshold: a draw of 9 gives 10 minutes, costs 600 seconds and no
// money.
const RockCase kRockCases[] = {
    {"speed 4, a draw of 3 minutes", true, false, false, 4, 2, 180, 0, "lose 3 minutes."},
    {"speed 4, a draw of 9 minutes becomes 30", true, false, false, 4, 8, 1800, 100,
     "30 minutes of fishing time doing a"},
    {"speed 4, a draw of 10 minutes", true, false, false, 4, 9, 600, 0, "lose 10 minutes."},
    {"trolling motor at speed 5", false, true, false, 5, 0, 60, 0, "lose 1 minutes."},
    {"paddle", false, false, true, 5, 8, 1800, 100, "You have struck some ROCKS! You waste"},
};

TEST_F(HazardsTest, RocksBelowTopSpeedCostDrawnMinutesAndNeverThePropeller) {
  for (const RockCase& c : kRockCases) {
    StartLake("");
    gs.outboardRunning = c.outboard;
    // The speed setting can stay at 5 while another propulsion is in use. The propeller must
    // survive then, so the speed counts as top speed only with the outboard running.
    gs.trollingMotorOn = c.trolling;
    gs.paddling = c.paddle;
    gs.outboardSpeed = static_cast<std::int16_t>(c.speed);
    SetMapChar(10, 10, 'j');
    SeedSoThat([&] { return Random(10) == c.draw; });
    CheckHazards();
    EXPECT_TRUE(Shown(c.line)) << c.name;
    EXPECT_EQ(Elapsed(), c.seconds) << c.name;
    EXPECT_EQ(gs.secondsLost, c.seconds) << c.name;
    EXPECT_EQ(gs.dollarsOwed, c.dollars) << c.name;
    EXPECT_EQ(gs.points, -5) << c.name;
    EXPECT_TRUE(gs.propIntact) << c.name;
    EXPECT_TRUE(gs.stuck) << c.name;
  }
}

// A real lake never has it (a stump's depth is never 0), so the grid is made by hand.
TEST_F(HazardsTest, AStumpInNoWaterIsTwoHazards) {
  gs.depth.at(10, 10) = 0;
  SetMapChar(10, 10, '^');
  // A draw of 3 makes the grounding 4 minutes, 240 seconds, to which the stump adds its fixed 300.
  SeedSoThat([] { return Random(10) == 3; });
  CheckHazards();
  EXPECT_EQ(Crunches(), 2);
  EXPECT_TRUE(Shown("You have RUN AGROUND!"));
  EXPECT_TRUE(Shown("You have struck a STUMP!"));
  EXPECT_LT(Order("You have RUN AGROUND!"), Order("You have struck a STUMP!"));
  EXPECT_EQ(gs.points, -10);
  EXPECT_EQ(Elapsed(), 240 + 300);
  EXPECT_EQ(gs.secondsLost, 240 + 300);
}

// Aground takes its points after its charge, so they land in the new day; the stump's
// check still runs and counts in the new day too.
TEST_F(HazardsTest, TheDayEndingInsideAHazardsChargeLeavesTheRestForTheNewDay) {
  gs.depth.at(10, 10) = 0;
  SetMapChar(10, 10, '[');
  // Elapsed time and clock fields have to agree on the 30 seconds left, as ChargeTime works on
  // both.
  gs.elapsedSeconds = 21600 - 30;
  gs.clockHours = 0;
  gs.clockMinutes = 0;
  gs.clockSeconds = 30;
  // Keeps the half-hour warning out of this charge.
  gs.halfHourWarned = true;
  // One minute aground is more than the 30 seconds left, so the day ends inside this charge. The
  // stump's 300 seconds then count from the new day's zero.
  SeedSoThat([] { return Random(10) == 0; });
  CheckHazards();
  EXPECT_TRUE(Shown("Sorry...you have run out of time to fish."));
  EXPECT_EQ(gs.points, -5 - 5);
  EXPECT_EQ(gs.secondsLost, 300) << "the day's totals started again after the aground";
  EXPECT_EQ(gs.elapsedSeconds, 300);
  EXPECT_EQ(Crunches(), 2);
}

struct DayEndCase {
  const char* name;
  char ch;
  int depth;
  int speed;
  int draw;                              // Random(10)
  int points, secondsLost, dollarsOwed;  // what the new day starts with
};

// A hazard whose charge ends the day, and what of its cost comes after the charge: the
// aground's points; the broken propeller's points, time and dollars; nothing of the others.
const DayEndCase kDayEndCases[] = {
    {"aground", 'R', 0, 5, 0, -5, 0, 0},
    {"rocks at top speed", 'c', 10, 5, 0, -25, 600, 200},
    {"rocks below top speed, 30 minutes", 'c', 10, 4, 8, 0, 0, 0},
    {"rocks below top speed", 'c', 10, 4, 0, 0, 0, 0},
    {"boat dock", 'k', 10, 5, 0, 0, 0, 0},
    {"another boat", 'u', 10, 5, 0, 0, 0, 0},
    {"stump", '[', 10, 5, 0, 0, 0, 0},
};

TEST_F(HazardsTest, WhatAHazardAddsAfterItsChargeLandsInTheNewDay) {
  for (const DayEndCase& c : kDayEndCases) {
    StartLake("");
    gs.outboardRunning = true;
    gs.outboardSpeed = static_cast<std::int16_t>(c.speed);
    gs.depth.at(10, 10) = static_cast<std::uint8_t>(c.depth);
    SetMapChar(10, 10, c.ch);
    gs.elapsedSeconds = 21600 - 30;
    gs.clockHours = 0;
    gs.clockMinutes = 0;
    gs.clockSeconds = 30;
    gs.halfHourWarned = true;
    SeedSoThat([&] { return Random(10) == c.draw; });
    CheckHazards();
    EXPECT_TRUE(Shown("Sorry...you have run out of time to fish.")) << c.name;
    EXPECT_EQ(gs.elapsedSeconds, 0) << c.name;
    EXPECT_EQ(gs.points, c.points) << c.name;
    EXPECT_EQ(gs.secondsLost, c.secondsLost) << c.name;
    EXPECT_EQ(gs.dollarsOwed, c.dollarsOwed) << c.name;
  }
}

TEST_F(HazardsTest, TheCrunchShakesTheScreenOnTheSecondPageAndEndsOnTheFirst) {
  gfx::PutPixel(400, 300, 9);
  const std::uint64_t before = Now();
  CrunchEffect();
  EXPECT_EQ(gfx::GetVisualPage(), 0);
  EXPECT_EQ(gfx::GetActivePage(), 0);
  // The effect holds the program for at least 600 units of Now().
  EXPECT_GE(Now() - before, 15u * 40u);
  const std::uint8_t* second = gfx::PagePixels(1);
  // Pages are stored row by row, one byte per pixel: the marker set at x = 400 has to turn up at
  // 400 - 16 = 384.
  EXPECT_EQ(second[300 * gfx::kWidth + 384], 9) << "the copy is shifted 16 pixels left";
  EXPECT_EQ(gfx::GetPixel(400, 300), 9) << "the real screen is untouched";
  // One effect writes the word three times, which is why Crunches() divides by 3.
  EXPECT_EQ(TimesShown("CRUNCH!"), 3);
}

}  // namespace
