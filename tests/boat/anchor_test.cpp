#include "boat/anchor.h"

#include "boat/day_clock.h"
#include "boat/equipment_status.h"
#include "boat/movement.h"
#include "fishing/weigh_in.h"
#include "platform/graphics.h"
#include "shell/main_loop.h"
#include "tests/boat/hazard_fixture.h"

namespace {

using AnchorTest = HazardFixture;

constexpr const char* kAnchorLost = "You inadvertently left the anchor down, and";
constexpr const char* kCitation = "You have just received a citation for running";
constexpr const char* kDisqualified = "You have been disqualified from this day";

TEST_F(AnchorTest, NLowersThenRaisesForHalfAMinuteEach) {
  AnchorCommand();
  EXPECT_EQ(gs.anchorState, "Down");
  EXPECT_FALSE(gs.anchorNotHolding);
  EXPECT_EQ(gfx::GetPixel(9, 21), 14) << "the anchor area is yellow";
  EXPECT_EQ(Elapsed(), 30);
  AnchorCommand();
  EXPECT_EQ(gs.anchorState, "Up");
  EXPECT_TRUE(gs.anchorNotHolding);
  EXPECT_EQ(gfx::GetPixel(9, 21), 7);
  EXPECT_EQ(Elapsed(), 60);
}

TEST_F(AnchorTest, ALostAnchorCannotBeRaisedButTheTryCostsTime) {
  gs.anchorState = "LOST";
  gs.anchorLost = true;
  for (int i = 1; i <= 3; ++i) {
    AnchorCommand();
    EXPECT_EQ(TimesShown("You have no anchor to raise!"), i);
    EXPECT_EQ(gs.anchorState, "LOST");
    EXPECT_TRUE(gs.anchorNotHolding);
  }
  // Three failed tries at 30 seconds each, the same price as a successful one.
  EXPECT_EQ(Elapsed(), 90);
}

TEST_F(AnchorTest, TheLifeJacketTogglesForAMinute) {
  gs.lifeJacketOn = false;
  ToggleLifeJacket();
  EXPECT_TRUE(gs.lifeJacketOn);
  EXPECT_EQ(gfx::GetPixel(9, 11), 14);
  ToggleLifeJacket();
  EXPECT_FALSE(gs.lifeJacketOn);
  EXPECT_EQ(gfx::GetPixel(9, 11), 7);
  EXPECT_EQ(Elapsed(), 120);
}

// One outboard step with the anchor down and no life jacket: first the anchor goes, then
// the police come.
TEST_F(AnchorTest, AnchorLossAndCitationInTheSameStepInThatOrder) {
  gs.lifeJacketOn = false;
  gs.outboardRunning = true;
  gs.outboardSpeed = 1;
  gs.anchorState = "Down";
  // The first draw loses the anchor, the second brings the police and the third, being nonzero,
  // avoids disqualification. The && chain stops at the first failure, so the draws keep this
  // order.
  SeedSoThat([] { return Random(200) > 180 && Random(20) == 0 && Random(1000) != 0; });
  TakeStep();
  ASSERT_TRUE(Shown(kAnchorLost));
  ASSERT_TRUE(Shown(kCitation));
  EXPECT_LT(Order(kAnchorLost), Order(kCitation));
  EXPECT_EQ(gs.anchorState, "LOST");
  EXPECT_TRUE(gs.anchorLost);
  EXPECT_TRUE(gs.anchorNotHolding);
  EXPECT_EQ(gs.dollarsOwed, 30 + 50);
  EXPECT_EQ(gs.citations, 1);
  // 30 seconds for the step and 900 for the citation; only the latter counts as lost.
  EXPECT_EQ(Elapsed(), 30 + 900);
  EXPECT_EQ(gs.secondsLost, 900) << "the anchor's loss costs no time";
  EXPECT_FALSE(gs.disqualified);
}

TEST_F(AnchorTest, TheTrollingMotorNeverLosesTheAnchorNorBringsACitation) {
  gs.lifeJacketOn = false;
  gs.trollingMotorOn = true;
  gs.anchorState = "Down";
  // No seed is chosen here: if the one-in-twenty citation draw applied, 100 steps would almost
  // surely meet it.
  for (int step = 0; step < 100; ++step) TakeStep();
  EXPECT_EQ(gs.anchorState, "Down");
  EXPECT_EQ(gs.citations, 0);
  EXPECT_EQ(gs.dollarsOwed, 0);
}

TEST_F(AnchorTest, PaddlingWithTheAnchorDownCostsFiveMinutesMoreEachStep) {
  gs.paddling = true;
  gs.anchorState = "Down";
  for (int step = 0; step < 3; ++step) TakeStep();
  // Each step takes 120 seconds plus 300 for the dragging anchor, 1260 in all, of which only the
  // 900 extra are lost time.
  EXPECT_EQ(Elapsed(), 3 * (120 + 300));
  EXPECT_EQ(gs.secondsLost, 3 * 300);
  EXPECT_EQ(TimesShown("Even though your paddle strokes are admirably"), 3);
}

// The two ways a next day begins: after the time ran out, and a full new day (after a
// weigh-in or a lake change).
struct NextDay {
  const char* name;
  void (*start)();
};
const NextDay kNextDays[] = {{"the day after a time-out", NewDayOnSameLake},
                             {"a full new day", DayStart}};

// The first ordinary citation of the next day must not bring the old day's bar back.
TEST_F(AnchorTest, ADisqualificationBarsTheDaysWeighInAndEndsWithTheDay) {
  for (const NextDay& next : kNextDays) {
    texts.clear();
    gs.lifeJacketOn = false;
    gs.outboardRunning = true;
    SeedSoThat([] { return Random(20) == 0 && Random(1000) == 0; });
    CitationCheck();
    EXPECT_TRUE(Shown(kDisqualified)) << next.name;
    EXPECT_TRUE(gs.disqualified) << next.name;
    EXPECT_TRUE(RefuseDisqualifiedWeighIn()) << next.name;
    EXPECT_TRUE(Shown("You were disqualified from today's tournament")) << next.name;
    next.start();
    EXPECT_FALSE(DisqualifiedToday()) << next.name;
    EXPECT_FALSE(RefuseDisqualifiedWeighIn()) << next.name;

    gs.lifeJacketOn = false;
    gs.outboardRunning = true;
    SeedSoThat([] { return Random(20) == 0 && Random(1000) != 0; });
    CitationCheck();
    EXPECT_EQ(gs.citations, 1) << next.name;
    EXPECT_FALSE(DisqualifiedToday()) << next.name << ": an ordinary citation";
    EXPECT_FALSE(RefuseDisqualifiedWeighIn()) << next.name;
  }
}

TEST_F(AnchorTest, TheWeighInAtTheFlagRefusesADisqualifiedAngler) {
  StartLake("y");
  gs.weighInColumn = gs.boatColumn;
  // Puts the weigh-in spot one row from the boat, so that the refusal comes from the
  // disqualification and not from distance.
  gs.weighInRow = static_cast<std::int16_t>(gs.boatRow + 1);
  gs.liveWellCount = 1;
  gs.liveWell[1] = 2.5;
  gs.disqualified = true;
  gs.citations = 1;
  WeighIn();
  EXPECT_TRUE(Shown("You were disqualified from today's tournament"));
  // The refusal must come before the question, so no answer is needed.
  EXPECT_FALSE(Shown("Are you sure you want to WEIGH IN now? <Y/N>"));
  EXPECT_FALSE(gs.dayWeighedIn);
  EXPECT_EQ(gs.liveWell[1], 2.5) << "nothing is weighed in";
}

TEST_F(AnchorTest, WithoutADisqualificationTheWeighInGoesAhead) {
  // Citations alone do not bar the weigh-in; the check reads the disqualification and stays silent
  // without one.
  gs.citations = 2;
  EXPECT_FALSE(RefuseDisqualifiedWeighIn());
  EXPECT_TRUE(texts.empty());
}

}  // namespace
