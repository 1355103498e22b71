/*
 * Covers how the boat moves: steps by key or by heading, scrolling at the edge of the view,
 * rotation, the time a step takes, and the cells and flag worked out from the position. A move
 * meets the view's edge first, then the need for propulsion, and only after both does the boat
 * step and time pass. Headings run clockwise from 'a' for north to 'h' for north-west, and rows
 * grow southward.
 */
#include "boat/movement.h"

#include "boat/motors.h"
#include "tests/boat/boat_fixture.h"

namespace {

using MovementTest = BoatFixture;

constexpr const char* kNoPropulsion = "You need to start the outboard, lower the";
constexpr const char* kMapEnd = "You have reached the end of the map.";

TEST_F(MovementTest, DirectionKeysStepOneCellAndTurnTheBoat) {
  struct Case {
    char key;
    int dc, dr;
    char heading;
  };
  // The keys lie in a ring around S on the keyboard and give the eight directions clockwise from
  // north. W leads to row 9 and heading 'a', C to column 11, row 11 and heading 'd'.
  const Case cases[] = {
      {'W', 0, -1, 'a'}, {'e', 1, -1, 'b'}, {'D', 1, 0, 'c'},  {'c', 1, 1, 'd'},
      {'X', 0, 1, 'e'},  {'Z', -1, 1, 'f'}, {'a', -1, 0, 'g'}, {'Q', -1, -1, 'h'},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.paddling = true;
    gs.refusedMoves = 3;
    gs.lastKey = c.key;
    // MoveInDirection takes the capital letter, 32 below the small one in ASCII. The key as typed
    // reaches it through gs.lastKey.
    MoveInDirection(c.key >= 'a' ? static_cast<char>(c.key - 32) : c.key);
    EXPECT_EQ(gs.boatColumn, 10 + c.dc) << c.key;
    EXPECT_EQ(gs.boatRow, 10 + c.dr) << c.key;
    EXPECT_EQ(gs.heading, c.heading) << c.key;
    EXPECT_EQ(gs.lastMoveKey, c.key) << "the key is kept as typed";
    EXPECT_EQ(gs.refusedMoves, 0);
    EXPECT_EQ(Elapsed(), 120) << "a paddle step takes two minutes";
  }
}

// Heading 'd' is south-east, so forward goes from (10, 10) to (11, 11) and two steps back end at
// (9, 9). Backing does not turn the boat while it is clear of the view's edge.
TEST_F(MovementTest, ForwardFollowsTheHeadingAndBackKeepsIt) {
  gs.trollingMotorOn = true;
  gs.heading = 'd';
  MoveForward();
  EXPECT_EQ(gs.boatColumn, 11);
  EXPECT_EQ(gs.boatRow, 11);
  EXPECT_EQ(gs.lastMoveKey, '+');
  MoveBack();
  MoveBack();
  EXPECT_EQ(gs.boatColumn, 9);
  EXPECT_EQ(gs.boatRow, 9);
  EXPECT_EQ(gs.heading, 'd');
  EXPECT_EQ(gs.lastMoveKey, '-');
  EXPECT_EQ(Elapsed(), 3 * 45);
}

// The heading must stay as well: the refusal comes before the boat is turned toward the new
// direction.
TEST_F(MovementTest, WithoutPropulsionAMoveIsRefusedAndFree) {
  gs.heading = 'c';
  MoveInDirection('W');
  EXPECT_TRUE(Shown(kNoPropulsion));
  EXPECT_EQ(gs.boatRow, 10);
  EXPECT_EQ(gs.heading, 'c');
  EXPECT_EQ(Elapsed(), 0);
}

struct EdgeCase {
  const char* name;
  int boatColumn, boatRow, viewColumn, viewRow;
  char heading;
  bool propulsion;
  char key;  // '+', '-' or a direction key
  int wantViewColumn, wantViewRow;
  char wantHeading;
  const char* wantMessage;  // nullptr: none
};

// The boat never moves in these cases: the key is used up by the view's edge.
const EdgeCase kEdgeCases[] = {
    {"north edge scrolls north", 10, 5, 0, 5, 'c', true, 'W', 0, 0, 'a', nullptr},
    {"end of map east", 74, 10, 42, 0, 'a', true, 'D', 42, 0, 'a', kMapEnd},
    {"north-east from the top row scrolls east only", 15, 0, 10, 0, 'a', true, 'E', 15, 0, 'b',
     nullptr},
    {"north-east from the top-left corner is refused by the scroll", 10, 0, 10, 0, 'a', true, 'E',
     10, 0, 'b', "You cannot scroll the boat off the screen!"},
    {"back at the west edge turns to face west", 5, 10, 5, 0, 'c', true, '-', 0, 0, 'g', nullptr},
    {"no propulsion at the edge still scrolls", 10, 5, 0, 5, 'c', false, 'W', 0, 0, 'a', nullptr},
    {"end of map north-west in the corner", 0, 0, 0, 0, 'a', true, 'Q', 0, 0, 'a', kMapEnd},
    {"south edge at the last view row", 10, 29, 0, 10, 'a', true, 'X', 0, 10, 'a', kMapEnd},
    {"a boat outside the window cannot leave the map", 74, 4, 0, 0, 'a', true, 'D', 0, 0, 'a',
     kMapEnd},
};

// A boat on the outer row or column of the view uses up the key by scrolling, which turns the boat
// but costs no time. At the map's end it gets the message and keeps its heading. Since the row
// without propulsion scrolls too, the edge has to be handled before propulsion is checked. In the
// corner row the boat already sits in the first view column, so scrolling east would lose it: the
// view stays, though the heading turns.
TEST_F(MovementTest, TheViewsEdgeScrollsOrEndsTheMapInsteadOfMoving) {
  for (const EdgeCase& c : kEdgeCases) {
    StartLake("");
    gs.boatColumn = static_cast<std::int16_t>(c.boatColumn);
    gs.boatRow = static_cast<std::int16_t>(c.boatRow);
    gs.viewColumn = static_cast<std::int16_t>(c.viewColumn);
    gs.viewRow = static_cast<std::int16_t>(c.viewRow);
    gs.heading = c.heading;
    gs.outboardRunning = c.propulsion;
    gs.outboardSpeed = 1;
    if (c.key == '+') {
      MoveForward();
    } else if (c.key == '-') {
      MoveBack();
    } else {
      MoveInDirection(c.key);
    }
    EXPECT_EQ(gs.boatColumn, c.boatColumn) << c.name;
    EXPECT_EQ(gs.boatRow, c.boatRow) << c.name;
    EXPECT_EQ(gs.viewColumn, c.wantViewColumn) << c.name;
    EXPECT_EQ(gs.viewRow, c.wantViewRow) << c.name;
    EXPECT_EQ(gs.heading, c.wantHeading) << c.name;
    // The flag has to be down again when the move returns, so that the next key starts fresh.
    EXPECT_FALSE(gs.edgeHandled) << c.name;
    EXPECT_EQ(Elapsed(), 0) << c.name;
    EXPECT_FALSE(Shown(kNoPropulsion)) << c.name;
    if (c.wantMessage) {
      EXPECT_TRUE(Shown(c.wantMessage)) << c.name;
    }
  }
}

// With the boat in the view's top row the first key just scrolls; the second finds room above and
// takes the boat to row 4.
TEST_F(MovementTest, AfterTheScrollTheSameKeyMovesTheBoat) {
  gs.boatRow = 5;
  gs.viewRow = 5;
  gs.paddling = true;
  MoveInDirection('W');
  EXPECT_EQ(gs.boatRow, 5);
  MoveInDirection('W');
  EXPECT_EQ(gs.boatRow, 4);
}

// One turn right from 'h' wraps to 'a' and one left from 'a' wraps back, at 5 seconds a turn.
TEST_F(MovementTest, RotationWrapsAroundAndCostsFiveSeconds) {
  gs.paddling = true;
  gs.heading = 'h';
  Rotate(true);
  EXPECT_EQ(gs.heading, 'a');
  Rotate(false);
  EXPECT_EQ(gs.heading, 'h');
  EXPECT_EQ(Elapsed(), 10);
}

// Two refusals with different prices: without propulsion the turn is free, while a stuck boat with
// the paddle out loses 10 seconds and has its pending key cleared.
TEST_F(MovementTest, RotationIsRefusedWhileStuckOrWithoutPropulsion) {
  Rotate(true);
  EXPECT_EQ(gs.heading, 'a');
  EXPECT_TRUE(Shown(kNoPropulsion));
  EXPECT_EQ(Elapsed(), 0);
  gs.paddling = true;
  gs.stuck = true;
  gs.lastKey = 't';
  Rotate(true);
  EXPECT_EQ(gs.heading, 'a');
  EXPECT_TRUE(Shown("Your boat is hung up. It cannot rotate."));
  EXPECT_EQ(Elapsed(), 10);
  EXPECT_EQ(gs.lastKey, 0);
}

TEST_F(MovementTest, SideCellsLieSquareToTheHeadingOneRowNorth) {
  struct Case {
    char heading;
    int c1, r1, c2, r2;  // offsets from the boat before the row shift
  };
  // The first cell lies to the left of the heading, the second to the right. Heading 'b',
  // north-east, has (-1, -1) and (1, 1); with the boat at (10, 10) and the shift of one row north
  // the cells are (9, 8) and (11, 10).
  const Case cases[] = {
      {'a', -1, 0, 1, 0}, {'b', -1, -1, 1, 1}, {'c', 0, -1, 0, 1}, {'d', 1, -1, -1, 1},
      {'e', 1, 0, -1, 0}, {'f', 1, 1, -1, -1}, {'g', 0, 1, 0, -1}, {'h', -1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    gs.heading = c.heading;
    UpdateSideCells();
    EXPECT_EQ(gs.sideCell1[0], 10 + c.c1) << c.heading;
    EXPECT_EQ(gs.sideCell1[1], 10 + c.r1 - 1) << c.heading;
    EXPECT_EQ(gs.sideCell2[0], 10 + c.c2) << c.heading;
    EXPECT_EQ(gs.sideCell2[1], 10 + c.r2 - 1) << c.heading;
  }
}

TEST_F(MovementTest, TheWeighInFlagIsTheLastOneFoundInTheSearchedPart) {
  // The index into lakeRows is one more than the map row. The replaced lines have different
  // lengths, one of them a single character, so the search must not read past the end of a short
  // line.
  gs.lakeRows[3] = std::string(5, 'R') + "{" + std::string(60, 'R');  // row 2, column 5
  gs.lakeRows[8] = std::string(20, 'R') + "{";                        // row 7, column 20
  gs.lakeRows[9] = std::string(55, 'R') + "{";                        // beyond column 49
  gs.lakeRows[28] = "{";                                              // row 27: not searched
  LocateWeighInFlag();
  // Of the two flags inside the searched part, (5, 2) and (20, 7), the later row wins.
  EXPECT_EQ(gs.weighInColumn, 20);
  EXPECT_EQ(gs.weighInRow, 7);
}

TEST_F(MovementTest, StepTimeFollowsThePropulsion) {
  struct Case {
    bool outboard, trolling, paddle;
    int speed, seconds;
  };
  // The outboard takes 30 seconds at speed 1 and 5 fewer for each speed above it, down to 10 at
  // speed 5. The speed is ignored for the trolling motor and the paddle, and without propulsion a
  // step takes no time.
  const Case cases[] = {
      {true, false, false, 1, 30},  {true, false, false, 2, 25}, {true, false, false, 3, 20},
      {true, false, false, 4, 15},  {true, false, false, 5, 10}, {false, true, false, 1, 45},
      {false, false, true, 1, 120}, {false, false, false, 1, 0},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.outboardRunning = c.outboard;
    gs.trollingMotorOn = c.trolling;
    gs.paddling = c.paddle;
    gs.outboardSpeed = static_cast<std::int16_t>(c.speed);
    gs.castsSinceStep = 4;
    gs.stuck = true;
    TakeStep();
    EXPECT_EQ(Elapsed(), c.seconds) << c.speed << c.trolling << c.paddle;
    // Every step clears the cast count and the stuck flag, even the one that takes no time.
    EXPECT_EQ(gs.castsSinceStep, 0);
    EXPECT_FALSE(gs.stuck);
  }
}

}  // namespace
