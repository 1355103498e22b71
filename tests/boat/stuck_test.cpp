/*
 * Tests a stuck boat from the single key check up to the rescue. StuckTest compares a key with the
 * last move and the heading, and frees the boat when the key takes it back the way it came. Other
 * moves are refused and counted in the shared game state, and the fifth refusal brings the rescue,
 * which looks for open water in the eight cells around the boat.
 */
#include "boat/drift.h"
#include "boat/movement.h"
#include "tests/boat/hazard_fixture.h"

namespace {

using StuckTestFixture = HazardFixture;

constexpr const char* kRefused = "You are stuck. You cannot move";
constexpr const char* kRescued = "Just when you thought you were hopelessly";

struct StuckCase {
  const char* name;
  char lastMove;
  char heading;
  const char* permitted;  // keys the test lets through
  const char* refused;
};

// The way out is the opposite of the last move: after 'Q' to the north-west it is 'C', and '-'
// backs out as well. After '-' every listed key except '-' itself is permitted. After '+' or with
// no last move, nothing is.
const StuckCase kStuckCases[] = {
    {"after D, heading east", 'D', 'c', "A-a", "WXE+DQZCdw"},
    {"after a lower-case d", 'd', 'c', "Aa-", "W+D"},
    {"after W, heading north", 'W', 'a', "X-", "ADWQEZC+"},
    {"after Q, heading north-west", 'Q', 'h', "C-", "ADWXEZQ+"},
    {"after E, heading north-east", 'E', 'b', "Z-", "ADWXQCE+"},
    {"after backing with '-'", '-', 'c', "ADWXQEZC+adwxqezc", "-"},
    {"after '+', heading east", '+', 'c', "", "ADWXQEZC+-"},
    {"after the rescue", 0, 'c', "", "ADWXQEZC+-"},
};

TEST_F(StuckTestFixture, TheBoatBacksOutTheWayItCame) {
  for (const StuckCase& c : kStuckCases) {
    gs.lastMoveKey = c.lastMove;
    gs.heading = c.heading;
    for (const char* k = c.permitted; *k; ++k) {
      // A permitted key clears the flag, so it is set again before each key.
      gs.stuck = true;
      EXPECT_TRUE(StuckTest(*k)) << c.name << ": " << *k;
      EXPECT_FALSE(gs.stuck) << c.name << ": a permitted move frees the boat";
    }
    for (const char* k = c.refused; *k; ++k) {
      gs.stuck = true;
      EXPECT_FALSE(StuckTest(*k)) << c.name << ": " << *k;
      EXPECT_TRUE(gs.stuck) << c.name;
    }
  }
}

// '+' leaves the boat heading east with '+' as its last move: the rescue is the only way.
TEST_F(StuckTestFixture, FiveRefusalsBringTheRescue) {
  gs.paddling = true;
  gs.heading = 'c';
  gs.lastMoveKey = '+';
  gs.stuck = true;
  for (int i = 1; i <= 4; ++i) {
    MoveInDirection('A');
    EXPECT_EQ(gs.refusedMoves, i);
    EXPECT_EQ(gs.boatColumn, 10);
  }
  EXPECT_EQ(TimesShown(kRefused), 4);
  EXPECT_FALSE(Shown(kRescued));
  // The fifth refusal comes through another command, which shows that both share one counter.
  MoveForward();
  EXPECT_TRUE(Shown(kRescued));
  EXPECT_EQ(TimesShown(kRefused), 5);
  EXPECT_EQ(gs.boatColumn, 11) << "east is the first place to look";
  EXPECT_EQ(gs.boatRow, 10);
  EXPECT_FALSE(gs.stuck);
  EXPECT_EQ(gs.refusedMoves, 0);
  EXPECT_EQ(gs.lastMoveKey, 0);
  EXPECT_EQ(Elapsed(), 5 * 10) << "the rescue itself costs no time";
  EXPECT_EQ(gs.secondsLost, 5 * 10);
}

TEST_F(StuckTestFixture, TheRescueTakesTheFirstOpenWaterInItsOrder) {
  struct Offset {
    int dc, dr;
  };
  // East, west, north and south come first, then the four diagonals.
  const Offset order[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (int open = 0; open < 8; ++open) {
    StartLake("");
    // Cells earlier in the order are closed and later ones stay open, so a search in another order
    // would land elsewhere. With open = 2, east and west are '!' and the boat must go north to
    // (10, 9).
    for (int k = 0; k < 8; ++k)
      SetMapChar(10 + order[k].dc, 10 + order[k].dr, k < open ? '!' : 'R');
    // Alternates 'S' and 'X', so that both count as open water for the rescue.
    SetMapChar(10 + order[open].dc, 10 + order[open].dr, open % 2 ? 'X' : 'S');
    gs.stuck = true;
    RescueBoat();
    EXPECT_EQ(gs.boatColumn, 10 + order[open].dc) << open;
    EXPECT_EQ(gs.boatRow, 10 + order[open].dr) << open;
    EXPECT_FALSE(gs.stuck);
  }
}

TEST_F(StuckTestFixture, WithNoWaterAroundTheBoatStaysStuck) {
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr)
      if (dc || dr) SetMapChar(10 + dc, 10 + dr, '!');
  gs.stuck = true;
  gs.lastMoveKey = 'D';
  // With four refusals already counted, the single call below is the fifth and sets off the
  // rescue.
  gs.refusedMoves = 4;
  RefuseStuckMove();
  EXPECT_TRUE(Shown(kRescued));
  EXPECT_EQ(gs.boatColumn, 10);
  EXPECT_TRUE(gs.stuck);
  EXPECT_EQ(gs.lastMoveKey, 0);
  // Heading east after 'D', 'A' would have freed the boat; the failed rescue has cleared the last
  // move, so it no longer does.
  gs.heading = 'c';
  EXPECT_FALSE(StuckTest('A')) << "every move is refused until the next rescue";
}

// The rescue moves past the view's edge handling; the view then comes after the boat.
TEST_F(StuckTestFixture, TheViewFollowsARescueOutOfTheWindow) {
  gs.boatColumn = 32;  // the last view column
  gs.boatRow = 19;
  gs.stuck = true;
  RescueBoat();
  EXPECT_EQ(gs.boatColumn, 33);
  EXPECT_GE(gs.boatColumn - gs.viewColumn, 0);
  // The view shows 33 columns, offsets 0 to 32, so a boat at column 33 needs a view that has
  // scrolled.
  EXPECT_LE(gs.boatColumn - gs.viewColumn, 32);
  EXPECT_EQ(gs.viewRow, 0);
}

}  // namespace
