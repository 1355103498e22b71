#include "fishing/live_well.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fishing/printing.h"
#include "platform/printer.h"
#include "tests/fishing/fishing_fixture.h"

namespace {

class LiveWellTest : public FishingTest {
 protected:
  static void Fill(std::initializer_list<double> weights) {
    int i = 1;
    for (double w : weights) gs.liveWell[i++] = w;
    gs.liveWellCount = static_cast<std::int16_t>(weights.size());
    SumLiveWell();
  }
  static std::string Printed() {
    std::ifstream in(printer::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// What the log says became of a fish is what the live well then does with it.
TEST_F(LiveWellTest, TheFateLoggedIsWhatTheWellDoes) {
  struct {
    std::initializer_list<double> kept;
    double weight;
    FishFate fate;
    double totalAfter;
  } cases[] = {
      {{}, 0.99, FishFate::kReleasedUndersize, 0.0},
      {{2.0, 3.0}, 1.0, FishFate::kKept, 6.0},
      {{2.0, 3.0, 4.0, 5.0, 6.0}, 2.0, FishFate::kReleasedWellFull, 20.0},
      {{3.0, 2.0, 4.0, 5.0, 6.0}, 2.01, FishFate::kKeptReplacingSmaller, 20.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    gs.liveWell = {};
    Fill(c.kept);
    gs.fishWeight = c.weight;
    EXPECT_EQ(AdmissionOf(c.weight), c.fate);
    Type("x");
    AdmitFish();
    EXPECT_NEAR(gs.liveWellWeight, c.totalAfter, 1e-9);
  }
}

TEST_F(LiveWellTest, LegalLimitIsOnePound) {
  struct {
    double weight;
    bool kept;
    int seconds;
  } cases[] = {{0.99, false, 15}, {1.00, true, 20}};
  for (const auto& c : cases) {
    gs.liveWell = {};
    gs.liveWellCount = 0;
    gs.elapsedSeconds = 0;
    gs.fishWeight = c.weight;
    Type("x");
    AdmitFish();
    EXPECT_EQ(Shown("The fish is smaller than the legal limit"), !c.kept) << c.weight;
    EXPECT_EQ(Shown("Adding fish to live well...."), c.kept) << c.weight;
    EXPECT_EQ(gs.liveWellCount, c.kept ? 1 : 0);
    EXPECT_DOUBLE_EQ(gs.liveWellWeight, c.kept ? c.weight : 0);
    EXPECT_EQ(gs.elapsedSeconds, c.seconds);
  }
}

TEST_F(LiveWellTest, NewFishGoesIntoTheFirstEmptySlot) {
  gs.liveWell[1] = 2.0;
  gs.liveWell[3] = 3.0;
  gs.liveWellCount = 2;
  gs.fishWeight = 1.5;
  Type("x");
  AdmitFish();
  EXPECT_DOUBLE_EQ(gs.liveWell[2], 1.5);
  EXPECT_DOUBLE_EQ(gs.liveWellWeight, 6.5);
}

// A full live well keeps its five heaviest: a sixth fish must be heavier than the lightest.
TEST_F(LiveWellTest, FullLiveWellKeepsTheFiveHeaviest) {
  struct {
    double weight;
    bool replaces;
    int seconds;
  } cases[] = {{2.0, false, 0}, {1.5, false, 0}, {2.01, true, 25}};
  for (const auto& c : cases) {
    Fill({4.0, 2.0, 5.0, 3.0, 6.0});
    gs.points = 0;
    gs.elapsedSeconds = 0;
    gs.fishWeight = c.weight;
    Type("x");
    AdmitFish();
    EXPECT_EQ(Shown("This fish is larger than the smallest fish"), c.replaces) << c.weight;
    EXPECT_EQ(Shown("All fish in the live well are larger"), !c.replaces) << c.weight;
    EXPECT_EQ(gs.points, 5) << c.weight;
    EXPECT_EQ(gs.elapsedSeconds, c.seconds) << c.weight;
    EXPECT_EQ(gs.liveWellCount, 5);
    // Sorted lightest first, the new fish in slot 1 when it stayed.
    EXPECT_DOUBLE_EQ(gs.liveWell[1], c.replaces ? c.weight : 2.0);
    EXPECT_DOUBLE_EQ(gs.liveWell[5], 6.0);
    EXPECT_DOUBLE_EQ(gs.liveWellWeight, 18.0 + (c.replaces ? c.weight : 2.0));
  }
}

TEST_F(LiveWellTest, ViewListsTheFishAndTheAerator) {
  Fill({1.25, 0, 3.5});
  gs.liveWellCount = 2;
  gs.aeratorText = "ON";
  Type("{ESC}");
  ShowLiveWell();
  for (const char* line : {"The Livewell Contains:", "2 Fish", "Live well aerator is ON",
                           "Fish #1 1.25 lbs.", "Fish #3 3.50 lbs.", "Total Weight: 4.75 lbs.",
                           "Press ESC to resume...", "Press P to Print..."}) {
    EXPECT_TRUE(Shown(line)) << line;
  }
  EXPECT_FALSE(Shown("Fish #2 0.00 lbs."));
  EXPECT_EQ(gs.elapsedSeconds, 60);
  EXPECT_EQ(gs.lastKey, 0);
  EXPECT_TRUE(gs.reportSave.empty());
}

TEST_F(LiveWellTest, PrintsTheContents) {
  Fill({1.25, 3.5});
  Type("p{ESC}");
  ShowLiveWell();
  EXPECT_EQ(Printed(),
            "The Livewell Contains: 2 Fish\r\nFish #1 1.25 lbs.\r\nFish #2 3.50 lbs.\r\n"
            "Total Weight: 4.75 lbs.\r\n \r\n \r\n");
}

// A printer that is not ready prints nothing; the view stays for the next key.
TEST_F(LiveWellTest, PrinterNotReadyPrintsNothing) {
  std::filesystem::create_directory(printer::kFileName);  // cannot be written: off line
  Fill({1.25});
  Type("P{ESC}");
  ShowLiveWell();
  EXPECT_TRUE(Shown("Printer is not ready....."));
  EXPECT_TRUE(Shown("is \"on line\"...."));
  EXPECT_FALSE(gs.printerOk);
}

TEST(PrinterTest, ReasonCodesInTheirOrder) {
  struct {
    std::uint8_t status;
    int reason;
  } cases[] = {
      {0x90, 0}, {0xD7, 0},  // not busy and selected; other bits do not matter
      {0xB0, 1}, {0x20, 1},  // out of paper wins over off line and busy
      {0x80, 2}, {0x08, 2},  // off line wins over busy and an error
      {0x10, 3}, {0x18, 3},  // busy wins over an error
      {0x98, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterReason(c.status), c.reason) << int(c.status);
}

}  // namespace
