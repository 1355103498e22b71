/*
 * Pins which main-loop command each key, scan code and mouse hotspot leads to, and what
 * dispatching some of them does. The table tests only look commands up by name and run nothing.
 * The DispatchTest cases run the dispatch functions on the scripted screen and see sound through a
 * speaker listener that fills a list of changes. The last case spoils the global game state and
 * checks what DayStart makes of it.
 */
#include "shell/dispatch.h"

#include <cstring>

#include "base/upper_case.h"
#include "platform/core/backend.h"
#include "platform/keyboard.h"
#include "shell/main_loop.h"
#include "tests/common/open_water.h"
#include "tests/ui/scripted_screen.h"
#include "ui/tunes.h"

namespace {

struct Bound {
  char typed;
  const char* command;  // nullptr: no command, the key beeps
};

TEST(DispatchTables, PlainKeysActTheSameInEitherCase) {
  const Bound keys[] = {
      {'h', "help menu"},       {'H', "help menu"},
      {'?', "help menu"},       {'b', "tackle box"},
      {'+', "move forward"},    {'-', "move backward"},
      {'2', "scroll down"},     {'4', "scroll left"},
      {'6', "scroll right"},    {'8', "scroll up"},
      {'q', "move north-west"}, {'c', "move south-east"},
      {'n', "anchor"},          {'G', "depth finder on/off"},
      {'v', "honor rolls"},     {'t', "trolling motor"},
      {'Y', nullptr},           {'i', nullptr},
      {'u', nullptr},           {'1', nullptr},
      {' ', nullptr},           {'\r', nullptr},
      {'{', nullptr},
  };
  for (const Bound& k : keys) {
    // The case is folded here, before the lookup, so 'q' is searched for as 'Q'.
    const Command* command = FindKeyCommand(Loop::kMain, UpperCase(k.typed));
    if (k.command == nullptr) {
      EXPECT_EQ(command, nullptr) << k.typed;
    } else {
      // Stops the test on a missing command, since the next line reads through the pointer.
      ASSERT_NE(command, nullptr) << k.typed;
      EXPECT_EQ(command->name, k.command) << k.typed;
    }
  }
}

TEST(DispatchTables, ExtendedKeysAndHotspots) {
  // Several keys may share a command, as Alt-C and F5 do. The nullptr rows, 0 and 200 among them,
  // must give a null result rather than some neighbouring command.
  const struct {
    int scan;
    const char* command;
  } scans[] = {
      {kbd::kAltQ, "quit"},
      {kbd::kAltW, "weigh in"},
      {kbd::kAltC, "cast mode"},
      {kbd::kF5, "cast mode"},
      {kbd::kF4, "sound on/off"},
      {kbd::kF8, "anchor"},
      {kbd::kIns, "outboard faster"},
      {kbd::kAltF4, "weather report"},
      {kbd::kCtrlLeft, "rotate counter-clockwise"},
      {kbd::kCtrlRight, "rotate clockwise"},
      {kbd::kF6, nullptr},
      {kbd::kUp, nullptr},
      {kbd::kAltF5, nullptr},
      {0, nullptr},
      {200, nullptr},
  };
  for (const auto& s : scans) {
    const Command* command = FindScanCommand(Loop::kMain, s.scan);
    if (s.command == nullptr) {
      EXPECT_EQ(command, nullptr) << s.scan;
    } else {
      ASSERT_NE(command, nullptr) << s.scan;
      EXPECT_EQ(command->name, s.command) << s.scan;
    }
  }
  const struct {
    int hotspot;
    const char* command;
  } clicks[] = {
      {1, "life jacket on/off"}, {4, "outboard speed 1"},
      {8, "outboard speed 5"},   {11, "cast mode"},
      {16, "live-well aerator"}, {17, "live-well aerator"},
      {20, "sound on/off"},      {25, "quit"},
      {27, "depth finder OFF"},
  };
  for (const auto& c : clicks) {
    ASSERT_NE(FindHotspotCommand(Loop::kMain, c.hotspot), nullptr) << c.hotspot;
    EXPECT_EQ(FindHotspotCommand(Loop::kMain, c.hotspot)->name, c.command) << c.hotspot;
  }
  // 0 and 28 lie just outside the lowest and highest hotspots looked up above, 1 and 27.
  EXPECT_EQ(FindHotspotCommand(Loop::kMain, 0), nullptr);
  EXPECT_EQ(FindHotspotCommand(Loop::kMain, 28), nullptr);
}

class DispatchTest : public ScriptedScreen {
 protected:
  void SetUp() override {
    ScriptedScreen::SetUp();
    // The listener holds this fixture's address, so TearDown has to remove it before the fixture
    // is destroyed.
    backend::SetSpeakerListener([this](std::uint64_t ms, unsigned hz) {
      changes.push_back({ms, hz});
    });
  }
  void TearDown() override {
    backend::SetSpeakerListener(nullptr);
    ScriptedScreen::TearDown();
  }
  // One change of the speaker: the time in milliseconds and the new frequency, where 0 means
  // silence.
  struct Change {
    std::uint64_t ms;
    unsigned hz;
  };
  std::vector<Change> changes;
};

TEST_F(DispatchTest, KeyWithoutACommandBeeps) {
  const auto start = Now();
  DispatchKey(Loop::kMain, 'Y');
  // One beep is two changes, 440 Hz on and then off 250 ms later. The clock has moved by the same
  // 250 ms, so the dispatch returns only when the tone is over.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].hz, 440u);
  EXPECT_EQ(changes[1].hz, 0u);
  EXPECT_EQ(changes[1].ms - changes[0].ms, 250u);
  EXPECT_EQ(Now() - start, 250u);
}

TEST_F(DispatchTest, ScanCodeWithoutACommandIsSilent) {
  const auto before = Page();
  // Unlike a plain key without a command, these must neither sound nor use time nor touch the
  // page.
  for (int scan : {int{kbd::kF6}, int{kbd::kF7}, int{kbd::kHome}, 0, 255})
    DispatchExtendedKey(Loop::kMain, scan);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(Page(), before);
}

TEST_F(DispatchTest, F4AndItsHotspotSwitchTheSound) {
  // Starts from a known setting, because both ways in flip it: F4 turns the sound off and hotspot
  // 20 turns it on again.
  gs.soundOn = true;
  DispatchExtendedKey(Loop::kMain, kbd::kF4);
  EXPECT_FALSE(gs.soundOn);
  DispatchClick(Loop::kMain, 20);
  EXPECT_TRUE(gs.soundOn);
}

TEST_F(DispatchTest, QuitAnsweredNoGoesOnWithTheScreenAsBefore) {
  Start("n");
  gfx::SetColor(11);
  // A diagonal across the whole page leaves something to restore under the question wherever its
  // box is drawn.
  gfx::Line(0, 0, 639, 349);
  const auto before = Page();
  DispatchExtendedKey(Loop::kMain, kbd::kAltQ);  // returns: the answer was not Y
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(gs.lastKey, 'n');
}

using DayStartTest = ScriptedScreen;

// The day's values at the first key of a day, from a state left over from a busy day.
TEST_F(DayStartTest, SetsTheDaysValues) {
  // Open water 10 feet deep everywhere, so the day's first step meets no hazard.
  OpenWaterLake();
  gs.weighInColumn = 5;
  gs.weighInRow = 5;
  // From here on each value differs from the one expected after DayStart, so a field the reset
  // passed over fails its check.
  gs.points = 75;
  gs.dollarsOwed = 40;
  gs.gasGallons = 2.5;
  gs.liveWell[3] = 4.2;
  gs.liveWellCount = 3;
  gs.anchorState = "LOST";
  gs.anchorLost = true;
  gs.dayWeighedIn = true;
  gs.quitLoop = true;
  gs.heading = 'e';
  gs.selectedRod = 2;
  gs.rodText = "Medium action";
  gs.lureName = "Jig";
  gs.colourName = "Chartreuse";
  gs.outboardRunning = true;
  gs.soundOn = false;
  gs.lastKey = 'x';
  gs.currentDrawer = 4;
  DayStart();
  EXPECT_EQ(gs.points, 0);
  EXPECT_EQ(gs.dollarsOwed, 0);
  EXPECT_EQ(gs.gasGallons, 20.0);
  EXPECT_EQ(gs.liveWell[3], 0.0);
  EXPECT_EQ(gs.liveWellCount, 0);
  EXPECT_EQ(gs.anchorState, "Up");
  EXPECT_FALSE(gs.anchorLost);
  EXPECT_FALSE(gs.dayWeighedIn);
  EXPECT_FALSE(gs.quitLoop);
  EXPECT_EQ(gs.heading, 'a');
  // Rod 7 stands for no rod in hand, which is why the text below goes with it.
  EXPECT_EQ(gs.selectedRod, 7);
  EXPECT_EQ(gs.rodText, "No Rod Selected");
  EXPECT_EQ(gs.lureName, "Straight Rapala");
  EXPECT_EQ(gs.colourName, "Black");
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_TRUE(gs.soundOn);  // every day begins with sound on
  // The tune player has a switch of its own, which must come on together with gs.soundOn.
  EXPECT_TRUE(tunePlayer.tuneEnabled);
  EXPECT_EQ(gs.lastKey, 0);
  EXPECT_EQ(gs.currentDrawer, 1);
  EXPECT_EQ(gs.viewColumn, 0);
  // Cells are 16 pixels wide and high, so adding 8 gives the middle of the boat's cell: column 10
  // would give 168. No view offset comes in, as the view column is 0.
  EXPECT_EQ(gs.castCursorX, gs.boatColumn * 16 + 8);
  EXPECT_EQ(gs.castCursorY, gs.boatRow * 16 + 8);
}

}  // namespace
