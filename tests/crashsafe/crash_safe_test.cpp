// A save or an honor-roll rewrite that fails at any step, is killed at any moment or meets
// a full disk leaves each file whole: the old one or the new one, never a mix or a stump.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "fishing/honor_load.h"
#include "fishing/honor_rolls.h"
#include "shell/save_game.h"
#include "tests/crashsafe/crash_safe_fixture.h"

namespace {

std::string Roll(const std::string& lake, double heaviest) {
  std::string text;
  for (int i = 0; i < 10; ++i) {
    char weight[16];
    std::snprintf(weight, sizeof weight, "%.2f", heaviest - i);
    text += lake + "\r\n" + weight + "\r\nANGLER\r\n3/7/92\r\n";
  }
  return text;
}

// Numbers a state in its third field, a field in the middle and its last field.
void Mark(GameState& state, int n) {
  state.suggestionCounter = static_cast<std::int16_t>(n);
  state.points = static_cast<std::int16_t>(n);
  state.mouseY = static_cast<std::int16_t>(n);
}

class SaveFile : public CrashSafeTest {
 protected:
  void SetUp() override {
    CrashSafeTest::SetUp();
    gs.playerName = "OLD";
    gs.points = 111;
    oldImage = ImageOf(gs);
    Put(kSaveFileName, oldImage);
    gs.playerName = "NEW";
    gs.points = 222;
    newImage = ImageOf(gs);
  }

  // The steps of the file layer that a save takes when nothing fails.
  int StepsOfACleanSave() {
    FailAt(0);
    TypeAnswers();
    SaveGame();
    const int steps = files::StepsTaken();
    EXPECT_EQ(Get(kSaveFileName), newImage);
    Put(kSaveFileName, oldImage);
    return steps;
  }

  std::string oldImage, newImage;
};

TEST_F(SaveFile, AFailureAtAnyStepKeepsTheEarlierSaveWholeAndSaysSo) {
  const int steps = StepsOfACleanSave();
  ASSERT_GE(steps, 4);  // at least the open, a write, the flush and the rename
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    Put(kSaveFileName, oldImage);
    TypeAnswers();
    FailAt(step);
    SaveGame();
    files::ClearFaultPlan();
    EXPECT_EQ(Get(kSaveFileName), oldImage);
    EXPECT_EQ(Entries(), std::vector<std::string>{kSaveFileName});  // no temporary file left
    EXPECT_NE(FindText("Your earlier saved game is unchanged."), nullptr);
    EXPECT_EQ(FindText("The game has been saved. Press any key"), nullptr);
  }
}

// The writer is killed at random moments while it saves one state after another, each
// with its number in a field near the start, one in the middle and the last one; whatever
// the moment, the save file is one of those states, whole.
TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesOneWholeState) {
  Mark(gs, 0);
  Put(kSaveFileName, ImageOf(gs));
  std::mt19937 random(7);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 1;; ++n) {
        Mark(gs, n % 30000);
        TypeAnswers();
        SaveGame();
      }
    }
    ::usleep(static_cast<useconds_t>(200 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string saved = Get(kSaveFileName);
    ASSERT_EQ(saved.size(), kSaveImageSize) << "round " << round;
    GameState restored = gs;
    ASSERT_TRUE(LoadImage(std::vector<std::uint8_t>(saved.begin(), saved.end()), &restored));
    EXPECT_EQ(restored.suggestionCounter, restored.points) << "round " << round;
    EXPECT_EQ(restored.mouseY, restored.points) << "round " << round;
  }
  // A writer killed between making its temporary file and renaming it leaves the file
  // behind; the next save takes every such file away.
  TypeAnswers();
  SaveGame();
  EXPECT_EQ(Entries(), std::vector<std::string>{kSaveFileName});
}

TEST_F(SaveFile, AFullDiskLeavesTheEarlierSaveByteForByte) {
  files::FaultPlan plan;
  plan.freeSpace = 1000;
  files::SetFaultPlan(plan);
  TypeAnswers();
  SaveGame();  // an existing save is overwritten without the space check, and the write fails
  EXPECT_EQ(Get(kSaveFileName), oldImage);
  EXPECT_EQ(Entries(), std::vector<std::string>{kSaveFileName});
  EXPECT_NE(FindText("Your earlier saved game is unchanged."), nullptr);
}

TEST_F(SaveFile, AFullDiskRefusesAFirstSaveBeforeWriting) {
  std::filesystem::remove(kSaveFileName);
  files::FaultPlan plan;
  plan.freeSpace = 1000;
  files::SetFaultPlan(plan);
  TypeAnswers();
  SaveGame();
  EXPECT_NE(FindText("There is not enough space"), nullptr);
  EXPECT_TRUE(Entries().empty());
}

class RollFiles : public CrashSafeTest {
 protected:
  void SetUp() override {
    CrashSafeTest::SetUp();
    Put(kBigFishFileName, oldFish);
    Put(kBigStringerFileName, oldStringer);
    gs.lakeName = "GRANITE LAKE";
    gs.playerName = "NEW ANGLER";
    gs.skillLevel = '1';
  }

  // A new Big Fish record, which rewrites both files.
  void Record() {
    LoadHonorRolls();
    TypeAnswers();
    gs.fishWeight = 30.0;
    AwardCertificate();
  }

  const std::string oldFish = Roll("OLD FISH LAKE", 12.5);
  const std::string oldStringer = Roll("OLD STRINGER LAKE", 25.0);
};

TEST_F(RollFiles, AFailureAtAnyStepLeavesEachRollOldOrNewAndWhole) {
  FailAt(0);
  Record();
  const int steps = files::StepsTaken();
  const std::string newFish = Get(kBigFishFileName);
  const std::string newStringer = Get(kBigStringerFileName);
  ASSERT_NE(newFish, oldFish);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    Put(kBigFishFileName, oldFish);
    Put(kBigStringerFileName, oldStringer);
    FailAt(step);
    Record();
    files::ClearFaultPlan();
    const std::string fish = Get(kBigFishFileName);
    const std::string stringer = Get(kBigStringerFileName);
    EXPECT_TRUE(fish == oldFish || fish == newFish);
    EXPECT_TRUE(stringer == oldStringer || stringer == newStringer);
    EXPECT_EQ(Entries(), (std::vector<std::string>{kBigFishFileName, kBigStringerFileName}));
  }
}

TEST_F(RollFiles, AFullDiskLeavesBothRollsByteForByte) {
  LoadHonorRolls();
  files::FaultPlan plan;
  plan.freeSpace = 100;
  files::SetFaultPlan(plan);
  TypeAnswers();
  gs.fishWeight = 30.0;
  AwardCertificate();
  EXPECT_EQ(Get(kBigFishFileName), oldFish);
  EXPECT_EQ(Get(kBigStringerFileName), oldStringer);
  EXPECT_NE(FindText("Cannot save your records...file not found"), nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kBigFishFileName, kBigStringerFileName}));
}

}  // namespace
