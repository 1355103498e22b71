// Loading the honor rolls at start-up, whatever the two files hold.
#include "fishing/honor_load.h"

#include "platform/files.h"
#include "tests/lake/lake_fixture.h"

namespace {

// One entry as the file holds it: four lines in this order, each ended by CR LF.
std::string Entry(const std::string& area, const std::string& weight, const std::string& angler,
                  const std::string& date) {
  return area + "\r\n" + weight + "\r\n" + angler + "\r\n" + date + "\r\n";
}

std::string Roll(int entries, double heaviest) {
  std::string text;
  for (int i = 0; i < entries; ++i) {
    char weight[16];
    // Each entry weighs one pound less than the one before, so from 15.5 the tenth has 15.5 - 9 =
    // 6.50.
    std::snprintf(weight, sizeof weight, "%.2f", heaviest - i);
    text += Entry("Lake " + std::to_string(i + 1), weight, "Angler", "3/7/92");
  }
  return text;
}

using HonorLoad = LakeTest;

TEST_F(HonorLoad, MissingFilesAreCreatedEmpty) {
  // An entry left in memory must be gone afterwards: loading replaces the roll even when there is
  // no file to read.
  gs.bigFishRoll[3].area = "OLD";
  LoadHonorRolls();
  EXPECT_EQ(Get("BigFish.txt"), "");
  EXPECT_EQ(Get("BigStr.txt"), "");
  EXPECT_EQ(gs.bigFishRoll, HonorRoll{});
  EXPECT_EQ(gs.bigStringerRoll, HonorRoll{});
  EXPECT_EQ(gs.fishRollThreshold, 0);
  EXPECT_EQ(gs.stringerRollThreshold, 0);
}

TEST_F(HonorLoad, ReadsTenEntriesAndTheAdmissionWeights) {
  Put("bigfish.TXT", Roll(10, 15.5));  // names are matched without regard to case
  Put("BigStr.txt", Roll(12, 30.25));  // more than ten: the rest is never read
  LoadHonorRolls();
  // Places count from 1, and names are turned to capitals on loading.
  EXPECT_EQ(gs.bigFishRoll[1].area, "LAKE 1");
  EXPECT_EQ(gs.bigFishRoll[1].weightText, "15.50");
  EXPECT_EQ(gs.bigFishRoll[1].angler, "ANGLER");
  EXPECT_EQ(gs.bigFishRoll[1].date, "3/7/92");
  EXPECT_DOUBLE_EQ(gs.fishRollThreshold, 6.5);
  // The threshold is the tenth weight, 30.25 - 9 = 21.25, and not that of the twelfth and last
  // entry, 19.25.
  EXPECT_DOUBLE_EQ(gs.stringerRollThreshold, 21.25);
  EXPECT_EQ(gs.bigStringerRoll[10].area, "LAKE 10");
  EXPECT_FALSE(files::Exists("BigFish.txt.tmp"));
  EXPECT_EQ(Get("bigfish.TXT"), Roll(10, 15.5));  // reading leaves the files alone
}

TEST_F(HonorLoad, BadLinesReadAsFarAsTheyMakeSense) {
  const std::string longText(40, 'x');
  Put("BigFish.txt", Entry("Twenty character lak", "12.07", "twenty character man", "12/31/99") +
                         Entry("Long", longText, longText, longText) +
                         Entry("Word", "heavy", "Ann", "1/1/91") +
                         "Cut short\r\n4.50\r\n");  // an entry of two lines
  LoadHonorRolls();
  EXPECT_EQ(gs.bigFishRoll[1].area, "TWENTY CHARACTER L");  // 18 characters
  EXPECT_EQ(gs.bigFishRoll[1].angler, "TWENTY CHARACTER");  // 16 characters
  // The 40 characters are cut to 25 here, a longer limit than area and angler have.
  EXPECT_EQ(gs.bigFishRoll[2].weightText.size(), 25);
  EXPECT_EQ(gs.bigFishRoll[2].date.size(), 25);
  EXPECT_EQ(EntryWeight(gs.bigFishRoll[3]), 0);
  EXPECT_EQ(gs.bigFishRoll[4].area, "CUT SHORT");
  EXPECT_EQ(gs.bigFishRoll[4].weightText, "4.50");
  // A file that ends inside an entry leaves the remaining fields empty and keeps those already
  // read.
  EXPECT_TRUE(gs.bigFishRoll[4].angler.empty());
  EXPECT_EQ(gs.bigFishRoll[5], HonorEntry{});
  EXPECT_EQ(gs.fishRollThreshold, 0);  // place 10 is empty
}

TEST_F(HonorLoad, ARollThatCannotBeReadStaysEmptyAndIsNotOverwritten) {
  Put("BigFish.txt", Roll(10, 15.5));
  files::FaultPlan plan;
  // The file exists but cannot be read. Taken for a missing one, it would be created anew and its
  // ten entries lost.
  plan.failReads = true;
  files::SetFaultPlan(plan);
  LoadHonorRolls();
  files::ClearFaultPlan();
  EXPECT_EQ(gs.bigFishRoll, HonorRoll{});
  EXPECT_EQ(gs.fishRollThreshold, 0);
  EXPECT_EQ(Get("BigFish.txt"), Roll(10, 15.5));
}

TEST(EntryWeights, AreTheNumberTheWeightTextReadsAs) {
  // The whole text must be a decimal number, with spaces allowed around it and a minus sign in
  // front. A tab, a plus sign, hexadecimal, words, infinity, NaN and values too large or too small
  // for a double give 0. A NaN let through would make every greater-or-less comparison with a
  // threshold false.
  struct {
    const char* text;
    double weight;
  } cases[] = {{"5.43", 5.43}, {"12.07", 12.07}, {"10.55", 10.55}, {"  3.10 ", 3.1}, {"7", 7},
               {"", 0},        {"heavy", 0},     {"5.4 lb", 0},    {"inf", 0},       {"nan", 0},
               {"1e400", 0},   {"-2.5", -2.5},   {".5", 0.5},      {"+5", 0},        {"0x10", 0},
               {"\t5", 0},     {"-", 0},         {"1e-400", 0}};
  for (auto c : cases) {
    HonorEntry entry;
    entry.weightText = c.text;
    EXPECT_DOUBLE_EQ(EntryWeight(entry), c.weight) << '"' << c.text << '"';
  }
}

}  // namespace
