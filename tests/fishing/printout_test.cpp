// What the day results and the honor rolls send to the printer, byte for byte.
#include "base/random.h"
#include "fishing/honor_rolls.h"
#include "fishing/weigh_in.h"
#include "platform/printer.h"
#include "tests/fishing/weighin_fixture.h"

namespace {

using PrintoutTest = WeighInFixture;

void SetUpPrintedDay() {
  gs.castsMade = 17;
  gs.fishLanded = 2;
  gs.weightLanded = 3.5;
  gs.liveWell[1] = 2.25;
  gs.liveWellCount = 1;
  gs.liveWellWeight = 2.25;
  gs.luresLost = 1;
  gs.secondsLost = 600;
  gs.dollarsOwed = 25;
  gs.gasGallons = 18.75;
  gs.aeratorSeconds = 0;  // the penalty lines; one fish cannot die
}

TEST_F(PrintoutTest, DayResults) {
  Begin("p");
  SetUpPrintedDay();
  ShowDayResults();
  EXPECT_EQ(Get(printer::kFileName), Expected("day_results.txt"));
}

TEST_F(PrintoutTest, DayResultsWithoutPenaltyLines) {
  Begin("p");
  SetUpPrintedDay();
  gs.aeratorSeconds = 4000;
  gs.skillLevel = '2';
  ShowDayResults();
  const std::string out = Get(printer::kFileName);
  EXPECT_NE(out.find("Fishing Area: LAKE TEST  Skill: PRO\r\n"), std::string::npos);
  EXPECT_EQ(out.find("You lose"), std::string::npos);
  EXPECT_NE(out.find("Gasoline Consumed: 1.25Gallons\r\n\f\r\n"), std::string::npos);
}

// A printer that is not ready prints nothing and leaves the screen up for another key.
TEST_F(PrintoutTest, PrinterNotReadyWaitsForTheNextKey) {
  Begin("p{WAIT 8000}x");
  SetUpPrintedDay();
  std::filesystem::create_directory(printer::kFileName);  // cannot be appended to
  ShowDayResults();
  EXPECT_TRUE(Drew("Printer is not ready....."));
  EXPECT_EQ(gs.lastKey, 'x');  // the next key, read by the results screen
  EXPECT_TRUE(std::filesystem::is_directory(printer::kFileName));
}

// The printout changes nothing of the outcome: the same seed weighs in the same weight
// and makes the same record whether P was pressed or not.
TEST_F(PrintoutTest, PrintingChangesNoOutcome) {
  struct Outcome {
    double weight;
    int dead;
    std::string stringers;
  };
  auto run = [this](const char* keys) {
    std::filesystem::remove(printer::kFileName);
    std::filesystem::remove("BigStr.txt");
    Put("BigFish.txt", "");
    Begin(keys);
    gs.aeratorSeconds = 0;
    Stock({3.0, 2.5, 4.25});
    SetRandomSeed(11);
    ShowDayResults();
    return Outcome{gs.liveWellWeight, gs.deadFish, Get("BigStr.txt")};
  };
  const Outcome printed = run("px");
  EXPECT_TRUE(Exists(printer::kFileName));
  const Outcome plain = run("xx");
  EXPECT_FALSE(Exists(printer::kFileName));
  EXPECT_EQ(printed.weight, plain.weight);
  EXPECT_EQ(printed.dead, plain.dead);
  EXPECT_FALSE(plain.stringers.empty());
  EXPECT_EQ(printed.stringers, plain.stringers);
}

TEST_F(PrintoutTest, BothHonorRolls) {
  Begin("pp");
  FillRoll(gs.bigFishRoll,
           {"12.07", "5.43", "4.00", "3.50", "3.25", "3.00", "2.75", "2.50", "2.25", "2.00"});
  gs.bigFishRoll[1].area = "TWENTY CHARACTER LKE";             // printed as its first 18
  gs.bigFishRoll[1].angler = "A TWENTY LONG ANGLER";           // printed as its first 16
  gs.bigFishRoll[2].weightText = "a weight text of 25 chars";  // longer than its column
  FillRoll(gs.bigStringerRoll, {"14.50", "9.75"});
  ShowHonorRolls();
  EXPECT_EQ(Get(printer::kFileName), Expected("honor_rolls.txt"));
}

}  // namespace
