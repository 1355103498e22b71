#include "fishing/weigh_in.h"

#include <algorithm>

#include "base/format.h"
#include "base/random.h"
#include "fishing/honor_load.h"
#include "platform/keyboard.h"
#include "tests/fishing/weighin_fixture.h"

namespace {

using WeighInTest = WeighInFixture;

constexpr const char* kTooFar = "You are not close enough to the";
constexpr const char* kAreYouSure = "Are you sure you want to WEIGH IN now? <Y/N>";
constexpr const char* kPenaltyLine = "You lose 1 lb. for each dead fish:";

// The reach is measured from the row below the boat: four rows north of the flag up to
// two rows south of it, three columns either way.
TEST_F(WeighInTest, ReachAroundTheFlag) {
  struct Case {
    int dc, dr;  // boat cell minus flag cell
    bool allowed;
  } cases[] = {
      {3, 2, true},  {-3, -4, true}, {4, 0, false}, {-4, 0, false}, {0, 0, true},
      {0, -4, true}, {0, -5, false}, {0, 2, true},  {0, 3, false},
  };
  for (const Case& c : cases) {
    Begin("n");
    gs.weighInColumn = 20;
    gs.weighInRow = 10;
    gs.boatColumn = static_cast<std::int16_t>(20 + c.dc);
    gs.boatRow = static_cast<std::int16_t>(10 + c.dr);
    gs.lastKey = 'w';
    WeighIn();
    SCOPED_TRACE(testing::Message() << c.dc << "," << c.dr);
    EXPECT_EQ(Drew(kAreYouSure), c.allowed);
    EXPECT_EQ(Drew(kTooFar), !c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(gs.lastKey, 0);
    }
    EXPECT_FALSE(gs.dayWeighedIn);  // declined or refused
    EXPECT_FALSE(Drew("Your Fishing Results For Today:"));
  }
}

TEST_F(WeighInTest, AnsweringYesShowsTheResultsAndEndsTheDay) {
  for (const char* answer : {"yx", "Yx"}) {
    Begin(answer);
    gs.dayWeighedIn = true;  // cleared first, then set again by the weigh-in
    gs.weighInColumn = gs.boatColumn = 5;
    gs.weighInRow = 6;
    gs.boatRow = 5;
    WeighIn();
    EXPECT_TRUE(gs.dayWeighedIn) << answer;
    EXPECT_TRUE(Drew("Your Fishing Results For Today:")) << answer;
  }
}

TEST_F(WeighInTest, ResultsScreenShowsTheDaysFigures) {
  Begin("x");
  const auto before = Page();
  gs.castsMade = 42;
  gs.fishLanded = 3;
  gs.weightLanded = 7.255;
  Stock({2.5, 1.25});
  gs.luresLost = 2;
  gs.secondsLost = 3725;  // 1 h, 2 min and 5 s dropped
  gs.dollarsOwed = 75;
  gs.citations = 1;
  gs.gasGallons = 17.5;
  ShowDayResults();
  struct Want {
    int x, y;
    const char* text;
  } wants[] = {
      {10, 5, "Your Fishing Results For Today:"},
      {10, 20, "Number of Casts Made: "},
      {220, 20, "42"},
      {220, 30, "3"},
      {220, 40, "7.26 lbs."},
      {10, 50, "Weight of Fish Weighed In: "},
      {220, 50, "3.75 lbs."},
      {220, 60, "2"},
      {196, 70, "1 hrs  2 min"},
      {220, 80, "$75"},
      {220, 90, "1"},
      {10, 100, "Dead Fish Penalties: "},
      {220, 100, "0"},
      {220, 110, "2.50"},
  };
  for (const Want& w : wants) {
    const DrawnText* t = TextAtPos(w.x, w.y);
    ASSERT_NE(t, nullptr) << w.text;
    EXPECT_EQ(t->text, w.text);
  }
  EXPECT_TRUE(Drew("P to print, any other key to end"));
  EXPECT_EQ(gs.lostHours, 1);
  EXPECT_EQ(gs.lostMinutes, 2);
  EXPECT_EQ(Page(), before);  // the window leaves the screen as it found it
  EXPECT_TRUE(gs.statusScreenSave.empty());
}

TEST_F(WeighInTest, EmptyLiveWellWeighsInNothing) {
  Begin("x");
  gs.aeratorSeconds = 0;  // the penalty lines are shown; there is nothing to lose
  ShowDayResults();
  EXPECT_EQ(TextAtPos(220, 50)->text, "0.00 lbs.");
  EXPECT_EQ(TextAtPos(220, 100)->text, "0");
  EXPECT_EQ(TextAtPos(270, 140)->text, "0.00");
  EXPECT_EQ(gs.deadFish, 0);
  EXPECT_EQ(gs.liveWellWeight, 0.0);
}

// Fish die only when the aerator ran for no more than a quarter of the day; the
// explanation appears only below a quarter.
TEST_F(WeighInTest, AeratorQuarterRule) {
  struct Case {
    int aerator;
    bool deadPossible, explained;
  } cases[] = {{1001, false, false}, {1000, true, false}, {999, true, true}, {0, true, true}};
  for (const Case& c : cases) {
    bool sawDead = false;
    for (unsigned seed = 1; seed <= 30; ++seed) {
      Begin("x");
      gs.elapsedSeconds = 4000;
      gs.aeratorSeconds = static_cast<std::int16_t>(c.aerator);
      Stock({2.0, 3.0, 4.0});
      SetRandomSeed(seed);
      ShowDayResults();
      SCOPED_TRACE(testing::Message() << c.aerator << " seed " << seed);
      sawDead |= gs.deadFish > 0;
      EXPECT_GE(gs.deadFish, 0);
      EXPECT_LE(gs.deadFish, 2);
      EXPECT_EQ(Drew(kPenaltyLine), c.explained);
      EXPECT_EQ(Drew("Fish weight less Dead Fish Penalties: "), c.explained);
      EXPECT_DOUBLE_EQ(gs.liveWellWeight, 9.0 - gs.deadFish);  // shown or not
      EXPECT_EQ(TextAtPos(220, 50)->text, "9.00 lbs.");        // before the deduction
    }
    EXPECT_EQ(sawDead, c.deadPossible) << c.aerator;
  }
}

TEST_F(WeighInTest, FiveFishLoseAtMostFourPounds) {
  int most = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Begin("x");
    gs.aeratorSeconds = 0;
    Stock({1.0, 1.0, 1.0, 1.0, 1.0});
    SetRandomSeed(seed);
    ShowDayResults();
    most = std::max<int>(most, gs.deadFish);
    EXPECT_GE(gs.liveWellWeight, 1.0);
    EXPECT_EQ(TextAtPos(270, 140)->text, FormatFixed(5.0 - gs.deadFish, 2));
  }
  EXPECT_EQ(most, 4);
}

// An extended key answers one question whole: its scan code (Down reads as P) is neither
// left to answer the next question nor to run as a command.
TEST_F(WeighInTest, ExtendedKeysAnswerOneQuestion) {
  Begin("{DOWN}");
  gs.weighInColumn = gs.boatColumn = 5;
  gs.weighInRow = 6;
  gs.boatRow = 5;
  WeighIn();
  EXPECT_FALSE(gs.dayWeighedIn);
  EXPECT_FALSE(kbd::KeyPressed());

  Begin("{DOWN}");
  ShowDayResults();
  EXPECT_FALSE(Drew("Printer is not ready....."));
  EXPECT_FALSE(kbd::KeyPressed());
  EXPECT_FALSE(Exists("PRINTER.TXT"));
}

TEST_F(WeighInTest, HeavyDayAtNoviceLevelIsOnlyCongratulated) {
  Begin("xx");
  Put("BigFish.txt", "");
  gs.skillLevel = '0';
  Stock({4.0});
  ShowDayResults();
  EXPECT_TRUE(Drew("you weighed in is certainly impressive! If you"));
  EXPECT_TRUE(gs.bigStringerRoll[10].area.empty());
  EXPECT_FALSE(Exists("BigStr.txt"));
}

// The admission weight itself earns nothing, anything really heavier does, even by less
// than the hundredth the roll shows; a sum that is not exact in binary is not heavier.
TEST_F(WeighInTest, StringerAdmissionByTheRealWeight) {
  struct Case {
    const char* tenth;
    double second;  // the day is a 1.1 lb fish and this one
    bool earns;
  } cases[] = {{"3.30", 2.2, false},  // 3.3000000000000003 in binary
               {"3.29", 2.2, true},
               {"3.31", 2.2, false},
               {"", 2.2, true},
               {"3.30", 2.203, true}};  // 3.303 lb, shown and recorded as 3.30
  for (const Case& c : cases) {
    Begin("xx");
    Put("BigFish.txt", "");
    FillRoll(gs.bigStringerRoll,
             {"9.00", "8.00", "7.00", "6.00", "5.00", "4.50", "4.00", "3.80", "3.60", c.tenth});
    gs.stringerRollThreshold = EntryWeight(gs.bigStringerRoll[10]);
    Stock({1.1, c.second});
    ShowDayResults();
    SCOPED_TRACE(std::string(c.tenth) + " against 1.1 + " + std::to_string(c.second));
    EXPECT_EQ(Drew("you weighed in is one of the TOP TEN total"), c.earns);
    EXPECT_EQ(gs.bigStringerRoll[10].angler == "TESTER", c.earns);
    if (c.earns) {
      EXPECT_EQ(gs.bigStringerRoll[10].weightText, "3.30");
    }
  }
}

}  // namespace
