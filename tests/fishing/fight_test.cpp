/*
 * Tests whether a fish strikes, how the fight ends, what the fish weighs and scores, and the Fish
 * Formula. A strike case stocks one cell, rigs a bait and reads gs.fishOn after TestStrike. A
 * fight case looks for a seed, calls FightFish on the cell's centre and reads messages and
 * counters. The search repeats the fight's own draws in their order: one out of 10, R out of 40,
 * then those of WeighFish. If the fight draws differently, these searches must change with it.
 */
#include "fishing/fight.h"

#include <cmath>
#include <string>

#include "fishing/honor_load.h"
#include "tests/fishing/fishing_fixture.h"

namespace {

class StrikeTest : public FishingTest {
 protected:
  static constexpr int kC = 20, kR = 12;
  // Adds a fish with these traits to cell (20, 12).
  static void AddFish(int aggression, int colour, int lure, int drawer) {
    const int k = gs.fishCount.at(kC, kR)++;
    gs.fishAggression.at(kC, kR, k) = static_cast<std::uint8_t>(aggression);
    gs.fishColour.at(kC, kR, k) = static_cast<std::uint8_t>(colour);
    gs.fishLure.at(kC, kR, k) = static_cast<std::uint8_t>(lure);
    gs.fishDrawer.at(kC, kR, k) = static_cast<std::uint8_t>(drawer);
  }
  // Every fish of the cell passes its gate (odds 1 in `gate`).
  static void GatesPass(int fish, int gate) {
    // Stops at the first gate that fails; a seed is kept only after `fish` zeros in a row. This
    // matches TestStrike as long as nothing else is drawn between two gates.
    SeedFor([=] {
      for (int k = 0; k < fish; ++k)
        if (Random(gate) != 0) return false;
      return true;
    });
  }
};

// The bait is drawer 2, lure 5, colour 10 throughout.
TEST_F(StrikeTest, ChoosinessBySkill) {
  // PRO fish want the exact drawer plus one of three things: high aggression, the exact colour or
  // the exact lure. Intermediate fish take a drawer within 2, for instance with colour or lure
  // within 1. Novice fish go by colour, so 12 against the bait's 10 strikes and 13 does not.
  struct {
    char skill;
    bool formula;
    int aggression, colour, lure, drawer;
    bool strike;
    const char* what;
  } cases[] = {
      {'2', false, 9, 1, 1, 2, true, "PRO: aggression 9 bites with the exact drawer"},
      {'2', false, 9, 1, 1, 3, false, "PRO: but not with any other drawer"},
      {'2', false, 8, 1, 1, 2, false, "PRO: aggression 8 needs more"},
      {'2', true, 8, 1, 1, 2, true, "PRO: Fish Formula lowers the threshold to 7"},
      {'2', false, 8, 10, 1, 2, true, "PRO: the exact colour"},
      {'2', false, 8, 11, 1, 2, false, "PRO: a colour one off"},
      {'2', false, 8, 1, 5, 2, true, "PRO: the exact lure"},
      {'2', false, 8, 10, 5, 1, false, "PRO: exact colour and lure, wrong drawer"},
      {'1', false, 1, 11, 1, 4, true, "intermediate: colour within 1, drawer within 2"},
      {'1', false, 1, 1, 6, 2, true, "intermediate: lure within 1"},
      {'1', false, 9, 1, 1, 5, false, "intermediate: drawer three away"},
      {'0', false, 1, 12, 1, 6, true, "novice: colour within 2, any drawer"},
      {'0', false, 1, 13, 5, 2, false, "novice: the lure does not count"},
      {'0', true, 8, 1, 1, 2, false, "novice: Fish Formula does nothing"},
  };
  for (const auto& c : cases) {
    gs.fishCount.at(kC, kR) = 0;
    AddFish(c.aggression, c.colour, c.lure, c.drawer);
    gs.skillLevel = c.skill;
    gs.fishFormulaActive = c.formula;
    Rig(1, 2, 5, 10);
    GatesPass(1, c.skill == '0' ? 3 : 4);
    TestStrike(kC, kR);
    // The flag is not reset between cases: the second row follows a strike, so TestStrike itself
    // has to clear it.
    EXPECT_EQ(gs.fishOn, c.strike) << c.what;
  }
}

TEST_F(StrikeTest, FishThatFailsItsGateIsPassedOver) {
  AddFish(10, 10, 5, 2);
  gs.skillLevel = '2';
  Rig(1, 2, 5, 10);
  SeedFor([] { return Random(4) != 0; });
  TestStrike(kC, kR);
  EXPECT_FALSE(gs.fishOn);
}

// The fish share one flag: a second fish that dislikes the drawer cancels the first's strike.
TEST_F(StrikeTest, SecondFishCancelsTheStrike) {
  AddFish(10, 1, 1, 2);
  // Drawer 5 is three away from the bait's 2, one more than this skill allows, while the first
  // fish strikes on aggression with the right drawer.
  AddFish(1, 1, 1, 5);
  gs.skillLevel = '1';
  Rig(1, 2, 5, 10);
  GatesPass(2, 4);
  TestStrike(kC, kR);
  EXPECT_FALSE(gs.fishOn);
  SeedFor([] { return Random(4) == 0 && Random(4) != 0; });  // only the first looks
  TestStrike(kC, kR);
  EXPECT_TRUE(gs.fishOn);
}

TEST_F(StrikeTest, CellOffTheMapHasNoFish) {
  gs.skillLevel = '0';
  EXPECT_NO_THROW(TestStrike(75, 0));
  EXPECT_NO_THROW(TestStrike(-1, 5));
  EXPECT_FALSE(gs.fishOn);
}

class FightTest : public StrikeTest {
 protected:
  // Seeds the fight so that the fish is hooked (R = r) and weighs `weight` on the scale,
  // with `more` deciding the draws after the weighing.
  static void SeedLanding(int r, double weight, const std::function<bool()>& more) {
    SeedFor([&] {
      Random(10);
      if (Random(40) != r) return false;
      // Each try starts from a last weight of 0, because WeighFish adds a part of the last weight
      // to the new one. The match below is exact, so `weight` has to be a value the weighing can
      // produce, or SeedFor fails.
      gs.fishWeight = 0;
      WeighFish();
      return gs.fishWeight == weight && more();
    });
    // The search leaves the matching weight behind; without this the fight would weigh the fish
    // differently from the seed's trial.
    gs.fishWeight = 0;
  }
};

// R below 7 loses the fish; the frog bait loses a leg to a pike or a pickerel.
TEST_F(FightTest, LostFishOutcomes) {
  const char* lines[7] = {
      "The fish jumped and threw the bait!",
      "The hook was not set well, and pulled free!",
      "The fish got off after a brief struggle!",
      "It is a Northern Pike! The fish does not count!",
      "The fish you hooked was a PICKEREL!",
      "The fish was a large CRAPPIE! It will not help.",
      "It is a BOWFIN! Your lure has been mangled!",
  };
  for (bool frog : {false, true}) {
    for (int r = 0; r < 7; ++r) {
      // Wipes what SetUp prepared along with the last pass, so sound and lake are set again. The
      // exact totals below, such as -1 point, need this fresh start.
      gs = GameState{};
      gs.soundOn = false;
      OpenWaterLake();
      gs.fishCount.at(kC, kR) = 2;
      // The frog is lure 24 of drawer 3; the same lure number in drawer 5 has no leg to lose.
      Rig(1, frog ? 3 : 5, 24);
      gs.badLuckCounter = 9;
      SeedFor([r] {
        Random(10);
        return Random(40) == r;
      });
      Type("x");
      FightFish(CentreX(kC), CentreY(kR));
      const bool leg = frog && (r == 3 || r == 4);
      const std::string what = (frog ? "frog R " : "R ") + std::to_string(r);
      EXPECT_TRUE(Shown(lines[r])) << what;
      EXPECT_EQ(Shown("The pike chomped one of the legs off your frog!"), leg && r == 3) << what;
      EXPECT_EQ(Shown("The pickerel bit a leg off your frog!"), leg && r == 4) << what;
      EXPECT_EQ(gs.elapsedSeconds, leg ? 210 : 30) << what;
      EXPECT_EQ(gs.secondsLost, leg ? 180 : 0) << what;
      EXPECT_EQ(gs.dollarsOwed, leg ? 3 : 0) << what;
      EXPECT_EQ(gs.luresLost, leg ? 1 : 0) << what;
      EXPECT_EQ(gs.points, -1) << what;
      EXPECT_EQ(gs.fishCount.at(kC, kR), 1) << what << ": the fish leaves the lake";
      EXPECT_EQ(gs.badLuckCounter, 0) << what;
      EXPECT_EQ(gs.fishLanded, 0) << what;
    }
  }
}

// The 6 lb line holds a 6.00 lb fish and loses a 6.01 lb one.
TEST_F(FightTest, LightLineHoldsItsRatingAndNoMore) {
  Rig(5, 5, 1);
  gs.fishRollThreshold = 100;  // no honor-roll ceremony
  // After weighing too heavy a fish the next draw is out of 2: 0 snaps the line with a message, 1
  // is the silent escape tested further down.
  SeedLanding(10, 6.01, [] { return Random(2) == 0; });
  Type("x");
  FightFish(CentreX(kC), CentreY(kR));
  EXPECT_TRUE(Shown("The fish was heavy and snapped your line!"));
  EXPECT_EQ(gs.fishWeight, 0);
  EXPECT_EQ(gs.points, -5);
  EXPECT_EQ(gs.fishLanded, 0);

  gs.points = 0;
  SeedLanding(10, 6.0, [] { return Random(20) != 0; });
  Type("xx");
  FightFish(CentreX(kC), CentreY(kR));
  EXPECT_TRUE(Shown("You got him!"));
  EXPECT_TRUE(Shown("The fish weighs 6.00 lbs."));
  EXPECT_TRUE(Shown("A decent fish!"));
  EXPECT_EQ(gs.points, 10);
  EXPECT_EQ(gs.fishLanded, 1);
  EXPECT_DOUBLE_EQ(gs.weightLanded, 6.0);
  EXPECT_EQ(gs.liveWellCount, 1);
}

// A landed fish earns the certificate when its real weight beats the tenth Big Fish; the
// weight of the day's last fish adds a little to the hundredths, so a fish can weigh more
// than the 1.64 it shows. A fish under the legal limit is released and is no record, even
// against an empty roll.
TEST_F(FightTest, CertificateByTheRealWeightOfTheLandedFish) {
  // In the first row the last weight of 0.3 adds 0.003 to 1.64, and 1.643 beats the tenth's 1.64
  // though both show the same. Equal weight, as in the second row, is not enough. 1.0 is just
  // legal, 0.56 is not.
  struct {
    double previous, weight;  // the day's last weight, and the new fish's
    const char* shown;
    const char* tenth;  // nullptr: an empty roll
    bool certificate;
  } cases[] = {
      {0.3, 1.643, "1.64", "1.64", true}, {0.0, 1.64, "1.64", "1.64", false},
      {0.0, 1.65, "1.65", "1.64", true},  {0.0, 0.56, "0.56", nullptr, false},
      {0.0, 1.0, "1.00", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    gs.liveWellCount = 0;
    gs.liveWell = {};
    gs.playerName = "TESTER";
    gs.bigFishRoll = {};
    // Places count from 1. Nine entries of 9.00 leave only the tenth to be beaten, and a null
    // `tenth` skips the loop.
    for (int i = 1; c.tenth != nullptr && i <= 10; ++i) {
      gs.bigFishRoll[i].area = "AREA";
      gs.bigFishRoll[i].weightText = i < 10 ? "9.00" : c.tenth;
    }
    gs.fishRollThreshold = EntryWeight(gs.bigFishRoll[10]);
    Put("BigFish.txt", "");
    Rig(1, 5, 1);
    SeedFor([&] {
      Random(10);
      if (Random(40) < 7) return false;
      gs.fishWeight = c.previous;
      WeighFish();
      return std::fabs(gs.fishWeight - c.weight) < 1e-9 && Random(20) != 0;
    });
    // SeedFor ran the weighing once or more, so the last weight has to be put back for the fight
    // to reach the weight that was searched for.
    gs.fishWeight = c.previous;
    Type("xxxx");
    FightFish(CentreX(kC), CentreY(kR));
    EXPECT_TRUE(Shown(std::string("The fish weighs ") + c.shown + " lbs."));
    EXPECT_EQ(Shown("The fish is smaller than the legal limit"), c.weight < 1.0);
    EXPECT_EQ(Shown("A nearby official has noticed the large fish"), c.certificate);
    const auto entered = std::find_if(gs.bigFishRoll.begin(), gs.bigFishRoll.end(),
                                      [](const HonorEntry& e) { return e.angler == "TESTER"; });
    EXPECT_EQ(entered != gs.bigFishRoll.end(), c.certificate);
    if (c.certificate && entered != gs.bigFishRoll.end()) {
      // The roll stores the weight as shown: 1.643 is entered as 1.64.
      EXPECT_EQ(entered->weightText, c.shown);
    }
    EXPECT_EQ(Get("BigFish.txt").empty(), !c.certificate) << "the file is left alone";
  }
}

TEST_F(FightTest, LineOnlyGetsAwaySilentlyHalfTheTime) {
  Rig(6, 5, 1);
  SeedFor([] {
    Random(10);
    if (Random(40) < 7) return false;
    gs.fishWeight = 0;
    WeighFish();
    return gs.fishWeight > 8.0 && Random(2) == 1;
  });
  gs.fishWeight = 0;
  FightFish(CentreX(kC), CentreY(kR));  // no message: the script has no key for one
  EXPECT_GT(gs.fishWeight, 8.0);
  EXPECT_EQ(gs.points, 0);
  EXPECT_EQ(gs.elapsedSeconds, 0);
}

TEST_F(FightTest, LandingLineAndCommentFollowRAndWeight) {
  // 19 and 20, then 26 and 27, lie on either side of the two changes of landing line. The weights
  // just above 3, 4 and 8 pounds each bring a different comment.
  struct {
    int r;
    double weight;
    const char* line1;
    const char* comment;
  } cases[] = {
      {19, 4.0, "You got him!", ""},
      {20, 4.01, "After an wild fight you landed the fish!", "A decent fish!"},
      {26, 8.01, "After an wild fight you landed the fish!", "A wall-hanger for most people!"},
      {27, 3.01, "This fish was a fighter, but you got him!", "Not a bad fish!"},
  };
  for (const auto& c : cases) {
    gs.liveWellCount = 0;
    gs.liveWell = {};
    Rig(1, 5, 1);
    gs.fishRollThreshold = 100;
    SeedLanding(c.r, c.weight, [] { return true; });
    Type("xxx");
    FightFish(CentreX(kC), CentreY(kR));
    EXPECT_TRUE(Shown(c.line1)) << c.r;
    if (*c.comment) {
      EXPECT_TRUE(Shown(c.comment)) << c.weight;
    }
    EXPECT_FALSE(Shown("Not a bad fish!") && c.weight <= 3.0);
  }
}

TEST(FishPointsTest, ByWeightRoundedToThePound) {
  // 0.5 rounds up to 1 pound and earns 2 points, while 0.49 rounds to 0 and still earns 1.
  struct {
    double weight;
    int points;
  } cases[] = {{0.5, 2}, {0.49, 1}, {3.5, 6}, {6.0, 10}, {12.6, 75}, {17.2, 300}, {18.4, 1000}};
  for (const auto& c : cases) EXPECT_EQ(FishPoints(c.weight), c.points) << c.weight;
}

// The day's first fish weighs B + h / 100; the smallest becomes half a pound. Later fish get
// the last weight added to the hundredths.
TEST_F(FightTest, WeightOfTheFirstFishAndAfter) {
  SeedFor([] {  // B = 0 and h = 0
    const int s = Random(21);
    // For these first draws the pounds come from Random(2). With 0 there and 0 out of 100 the
    // weight is 0 + 0 / 100, which is raised to 0.5.
    if (!(s <= 8 || s == 12 || s == 13 || s == 16)) return false;
    return Random(2) == 0 && Random(100) == 0;
  });
  gs.fishWeight = 0;
  WeighFish();
  EXPECT_DOUBLE_EQ(gs.fishWeight, 0.5);

  SetRandomSeed(77);
  gs.fishWeight = 0;
  WeighFish();
  const double first = gs.fishWeight;
  // The same seed repeats the same draws, so the two weights differ only by 2.5 / 100 = 0.025. A
  // first weight raised to the half-pound floor hides what was drawn and is not compared.
  SetRandomSeed(77);
  gs.fishWeight = 2.5;
  WeighFish();
  if (first > 0.5) {
    EXPECT_NEAR(gs.fishWeight, first + 0.025, 1e-9) << first;
  }
}

TEST_F(FightTest, FishFormulaNeedsARodAndABait) {
  struct {
    const char* rodText;
    const char* lureName;
    const char* message;
    bool adds;
  } cases[] = {
      {"No Rod Selected", "Some Lure", "You have not selected a rod to use....", false},
      {"Spin Rod, 6 lb line, ", "No Bait", "This rod has no bait attached!", false},
      {"Spin Rod, 6 lb line, ", "Some Lure", "Adding shot of Fish Formula....", true},
  };
  for (const auto& c : cases) {
    // Each case starts with 3 casts left, so a refusal can be seen to leave them alone; a shot
    // brings them to 7.
    gs.fishFormulaActive = false;
    gs.fishFormulaCasts = 3;
    gs.elapsedSeconds = 0;
    gs.rodText = c.rodText;
    gs.lureName = c.lureName;
    Type("x");
    AddFishFormula();
    EXPECT_TRUE(Shown(c.message));
    EXPECT_EQ(gs.fishFormulaActive, c.adds);
    EXPECT_EQ(gs.fishFormulaCasts, c.adds ? 7 : 3);
    EXPECT_EQ(gs.elapsedSeconds, c.adds ? 10 : 0);
  }
}

}  // namespace
