#include "fishing/honor_rolls.h"

#include "fishing/honor_load.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "tests/fishing/weighin_fixture.h"
#include "ui/tunes.h"

namespace {

using HonorRollTest = WeighInFixture;

std::vector<std::string> Lines(const std::string& text) {
  return files::SplitLines(text);
}

TEST_F(HonorRollTest, CertificateEntersTheFishAndSortsIt) {
  Begin("x");
  Put("BigFish.txt", "");
  gs.soundOn = true;
  FillRoll(gs.bigFishRoll,
           {"10.00", "9.00", "8.00", "7.00", "6.00", "5.00", "4.00", "3.00", "2.00", "1.00"});
  gs.fishWeight = 12.345;
  AwardCertificate();
  EXPECT_TRUE(Drew("TOP TEN biggest fish! After weighing the fish"));
  EXPECT_EQ(tunePlayer.tune, &kTuneFanfare);
  EXPECT_EQ(tunePlayer.repeatsLeft, 3);
  const HonorEntry& first = gs.bigFishRoll[1];
  EXPECT_EQ(first.area, "LAKE TEST");
  EXPECT_EQ(first.weightText, "12.35");  // the half goes up
  EXPECT_EQ(first.angler, "TESTER");
  EXPECT_EQ(first.date, "3/7/92");
  EXPECT_EQ(gs.bigFishRoll[10].weightText, "2.00");  // the former tenth is gone
  EXPECT_DOUBLE_EQ(gs.fishRollThreshold, 2.0);
  const auto fishLines = Lines(Get("BigFish.txt"));
  ASSERT_EQ(fishLines.size(), 40u);
  EXPECT_EQ(fishLines[1], "12.35");
  EXPECT_EQ(fishLines[37], "2.00");
  EXPECT_EQ(Lines(Get("BigStr.txt")).size(), 40u);  // both files go together
  EXPECT_NE(Get("BigFish.txt").find("\r\n"), std::string::npos);
}

// A record goes by the real weight against the weight the roll's tenth entry reads as: a
// fish may beat "1.64" though it shows as 1.64 too, but the noise of adding binary fractions
// never earns a place.
TEST(EarnsRecordTest, RealWeightAgainstTheTenthEntry) {
  struct {
    double weight;
    const char* tenth;
    bool earns;
  } cases[] = {
      {1.643, "1.64", true},      {3.303, "3.30", true},
      {1.65, "1.64", true},       {1.64, "1.64", false},
      {1.1 + 2.2, "3.30", false}, {1.64 + 5e-7, "1.64", false},  // within the noise
      {1.6399, "1.64", false},    {10.55, "10.5", true},
      {10.5, "10.55", false},     {0.5, "", true},
      {0.0, "", false},           {2.0, "heavy", true},
  };
  for (const auto& c : cases) {
    HonorEntry tenth;
    tenth.weightText = c.tenth;
    EXPECT_EQ(EarnsRecord(c.weight, EntryWeight(tenth)), c.earns)
        << c.weight << " against \"" << c.tenth << '"';
  }
}

TEST_F(HonorRollTest, SortIsByFullWeightHeaviestFirst) {
  Begin("");
  Put("BigFish.txt", "");
  FillRoll(gs.bigStringerRoll, {"9.99", "10.5", "", "10.55", "abc", "2.00"});
  SaveHonorRolls();
  const char* order[] = {"10.55", "10.5", "9.99", "2.00"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(gs.bigStringerRoll[i].weightText, order[i - 1]);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(EntryWeight(gs.bigStringerRoll[i]), 0.0) << i;
}

TEST_F(HonorRollTest, LongNamesComeBackCut) {
  Begin("x");
  Put("BigFish.txt", "");
  gs.lakeName = "TWENTY CHARACTER LKE";
  gs.playerName = "twenty character guy";
  gs.fishWeight = 3.0;
  AwardCertificate();
  const auto lines = Lines(Get("BigFish.txt"));
  EXPECT_EQ(lines[0], "TWENTY CHARACTER LKE");  // written in full
  EXPECT_EQ(lines[2], "twenty character guy");
  LoadHonorRolls();
  EXPECT_EQ(gs.bigFishRoll[1].area, "TWENTY CHARACTER L");
  EXPECT_EQ(gs.bigFishRoll[1].angler, "TWENTY CHARACTER");  // and upper case
}

TEST_F(HonorRollTest, StringerRecordAtIntermediateAndPro) {
  for (char skill : {'1', '2'}) {
    Begin("x");
    Put("BigFish.txt", "");
    gs.skillLevel = skill;
    gs.liveWellWeight = 14.5;  // the weighed-in weight the day results leave
    RecordStringer();
    EXPECT_TRUE(Drew("weights on record! The officials are adding"));
    EXPECT_EQ(gs.bigStringerRoll[1].weightText, "14.50");
    EXPECT_EQ(Lines(Get("BigStr.txt"))[1], "14.50");
  }
}

// Without "BigFish.txt" nothing is written, and the new entry stays in play.
TEST_F(HonorRollTest, SaveWithoutTheBigFishFileChangesNoFile) {
  Begin("xx");
  gs.fishWeight = 4.0;
  AwardCertificate();
  EXPECT_TRUE(Drew("Cannot save your records...file not found"));
  EXPECT_EQ(gs.bigFishRoll[1].weightText, "4.00");
  EXPECT_FALSE(Exists("BigFish.txt"));
  EXPECT_FALSE(Exists("BigStr.txt"));
}

// A file that cannot be written keeps its old contents, and the player is told.
TEST_F(HonorRollTest, FailedWriteKeepsTheOldFiles) {
  Begin("x");
  Put("BigFish.txt", "OLD\r\n1.00\r\nME\r\n1/1/91\r\n");
  Put("BigStr.txt", "OLD STRINGER\r\n");
  files::FaultPlan plan;
  plan.failAtStep = 8;  // after both rolls are read again: a write into the first temporary file
  files::SetFaultPlan(plan);
  gs.fishWeight = 4.0;
  AwardCertificate();
  files::ClearFaultPlan();
  EXPECT_TRUE(Drew("Cannot save your records...file not found"));
  EXPECT_EQ(Get("BigFish.txt"), "OLD\r\n1.00\r\nME\r\n1/1/91\r\n");
  EXPECT_EQ(Get("BigStr.txt"), "OLD STRINGER\r\n");
  for (const auto& e : std::filesystem::directory_iterator("."))
    EXPECT_TRUE(e.path().filename() == "BigFish.txt" || e.path().filename() == "BigStr.txt")
        << e.path();  // no temporary file left behind
}

// A roll file of entries with these weights, in this order.
std::string RollText(const std::vector<std::string>& weights, const std::string& angler = "ME") {
  std::string text;
  for (const std::string& w : weights) text += "POND\r\n" + w + "\r\n" + angler + "\r\n1/1/91\r\n";
  return text;
}

std::vector<std::string> WeightsIn(const HonorRoll& roll) {
  std::vector<std::string> weights;
  for (const HonorEntry& e : roll)
    if (!e.area.empty()) weights.push_back(e.weightText.str());
  return weights;
}

// Another game in the same directory set a record after this one read the rolls: this
// game's record is added to what the files hold now, and neither game's is dropped. When
// the other's record holds the tenth place and outweighs this one, it keeps it.
TEST_F(HonorRollTest, ARecordOfAnotherGameMeanwhileIsKept) {
  const std::vector<std::string> ten = {"10.00", "9.00", "8.00", "7.00", "6.00",
                                        "5.00",  "4.00", "3.00", "2.00", "1.00"};
  std::vector<std::string> theirTen = ten;
  theirTen.back() = "1.50";
  const struct {
    std::string before, meanwhile;
    double weight;
    std::vector<std::string> after;
  } cases[] = {
      {RollText({"5.00", "3.00"}),
       RollText({"6.07"}, "OTHER") + RollText({"5.00", "3.00"}),
       4.0,
       {"6.07", "5.00", "4.00", "3.00"}},
      {RollText(ten), RollText(theirTen), 1.2, theirTen},
      {RollText(ten),
       RollText(theirTen),
       1.7,
       {"10.00", "9.00", "8.00", "7.00", "6.00", "5.00", "4.00", "3.00", "2.00", "1.70"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    Begin("x");
    Put("BigFish.txt", c.before);
    Put("BigStr.txt", "");
    LoadHonorRolls();
    Put("BigFish.txt", c.meanwhile);
    Put("BigStr.txt", RollText({"12.00"}, "OTHER"));
    gs.fishWeight = c.weight;
    AwardCertificate();
    const HonorRoll written = RollFromLines(Lines(Get("BigFish.txt")));
    EXPECT_EQ(WeightsIn(written), c.after);
    EXPECT_EQ(gs.bigFishRoll, written) << "the roll in play is the roll written";
    EXPECT_EQ(WeightsIn(RollFromLines(Lines(Get("BigStr.txt")))),
              std::vector<std::string>{"12.00"});
    EXPECT_DOUBLE_EQ(gs.fishRollThreshold, EntryWeight(written[10]));
  }
}

// A damaged roll is read as far as it makes sense; nothing past ten entries, nothing past
// a field's width, a weight that is no number weighs nothing.
TEST_F(HonorRollTest, DamagedRollFileIsReadAsFarAsItGoes) {
  Begin("");
  std::string text = std::string(300, 'x') + "\r\n5.5\r\n" + std::string(300, 'y') + "\r\n" +
                     std::string(300, '1') + "\r\n";
  text += "AREA\r\nheavy\r\nNAME\r\n1/1/91\r\n";
  for (int i = 0; i < 12; ++i) text += "MORE\r\n1.00\r\nANGLER\r\n2/2/92\r\n";
  text += "LAST\r\n3.00\r\n";  // an entry cut short
  Put("BigFish.txt", text);
  Put("BigStr.txt", "ONLY AREA\n7.25");  // three fields missing, no line end
  LoadHonorRolls();
  EXPECT_EQ(gs.bigFishRoll[1].area.str(), std::string(18, 'X'));
  EXPECT_EQ(gs.bigFishRoll[1].angler.str(), std::string(16, 'Y'));
  EXPECT_EQ(gs.bigFishRoll[1].date.size(), 25);
  EXPECT_EQ(EntryWeight(gs.bigFishRoll[2]), 0.0);
  EXPECT_EQ(gs.bigFishRoll[10].area, "MORE");
  EXPECT_DOUBLE_EQ(gs.fishRollThreshold, 1.0);
  EXPECT_EQ(gs.bigStringerRoll[1].area, "ONLY AREA");
  EXPECT_DOUBLE_EQ(EntryWeight(gs.bigStringerRoll[1]), 7.25);
  EXPECT_TRUE(gs.bigStringerRoll[1].angler.empty());
  EXPECT_TRUE(gs.bigStringerRoll[2].area.empty());
}

TEST_F(HonorRollTest, PlaqueNeedsTenBigFish) {
  Begin("x");
  FillRoll(gs.bigFishRoll, {"5.00", "4.00", "3.00"});
  ShowHonorRolls();
  EXPECT_TRUE(Drew("Record information is not available...."));
  EXPECT_FALSE(Drew("Finwater BIG FISH Honor Roll"));
}

TEST_F(HonorRollTest, PlaqueShowsBothRollsAndPutsTheScreenBack) {
  Begin("{SHOT fish}x{SHOT stringers}x");
  const auto before = Page();
  FillRoll(gs.bigFishRoll,
           {"5.43", "5.00", "4.90", "4.00", "3.00", "2.90", "2.80", "2.70", "2.60", "2.50"});
  FillRoll(gs.bigStringerRoll, {"12.34"});
  gs.bigFishRoll[1].area = "A VERY LONG AREA NAME";
  gs.bigFishRoll[1].date = "3/7/92";
  gs.bigStringerRoll[1].date = "3/7/92";
  gs.lastKey = 'V';
  ShowHonorRolls();
  EXPECT_EQ(gs.lastKey, 0);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(gs.reportSave.empty());
  struct Want {
    int x, y;
    const char* text;
  } wants[] = {
      {186, 108, "Finwater BIG FISH Honor Roll"},
      {230, 126, "ANGLER 1"},
      {230, 136, "5.43 lb. 3/7/92"},
      {230, 146, "A VERY LONG AREA "},  // its first 17 characters
      {385, 126, "ANGLER 6"},
      {165, 108, "Finwater HEAVY STRINGER Honor Roll"},
      {230, 136, "12.34lb. 3/7/92"},
      {230, 171, "lb. "},  // an empty place
  };
  for (const Want& w : wants) {
    bool found = false;
    for (const DrawnText& t : texts) found |= t.x == w.x && t.y == w.y && t.text == w.text;
    EXPECT_TRUE(found) << w.text;
  }
  // The plaque: brown board, white top and left edges, dark grey bottom and right, yellow
  // plates with white left and top edges.
  const auto& shot = shots.at("fish");
  struct Probe {
    int x, y, colour;
  } probes[] = {{151, 101, 15}, {464, 299, 8},  {464, 101, 8},  {155, 200, 6},
                {160, 120, 15}, {161, 121, 14}, {299, 149, 14}, {300, 149, 6},
                {315, 260, 15}, {454, 289, 14}, {455, 289, 6}};
  for (const Probe& p : probes) EXPECT_EQ(ShotPixel(shot, p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_NE(shots.at("fish"), shots.at("stringers"));
}

TEST_F(HonorRollTest, ExtendedKeyOnThePlaqueAnswersOnePage) {
  Begin("{DOWN}{WAIT 100}{SHOT stringers}x");
  FillRoll(gs.bigFishRoll, {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0.5"});
  ShowHonorRolls();
  EXPECT_TRUE(shots.count("stringers"));  // the second page waited for its own key
  EXPECT_TRUE(Drew("Press P to print Heavy Stringer records"));
  EXPECT_FALSE(Exists("PRINTER.TXT"));
  EXPECT_FALSE(kbd::KeyPressed());
}

}  // namespace
