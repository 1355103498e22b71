// A file of the player's that exists but cannot be read is never overwritten or replaced:
// not when it is read, and not later when the game would write it back.
#include <filesystem>

#include "fishing/honor_load.h"
#include "fishing/honor_rolls.h"
#include "shell/save_game.h"
#include "tests/crashsafe/crash_safe_fixture.h"

namespace {

const std::string kRoll = "GRANITE\r\n9.50\r\nANN\r\n3/7/92\r\n";

class Unreadable : public CrashSafeTest {
 protected:
  static void FailReads() {
    files::FaultPlan plan;
    plan.failReads = true;
    files::SetFaultPlan(plan);
  }
};

// Both rolls unreadable at start-up (an I/O error, say) and readable again by the time of
// a record: writing the rolls back would put empty rolls over the records on disk.
TEST_F(Unreadable, RollsThatCouldNotBeReadAreNotWrittenBackLater) {
  Put(kBigFishFileName, kRoll);
  Put(kBigStringerFileName, kRoll);
  FailReads();
  LoadHonorRolls();
  files::ClearFaultPlan();
  EXPECT_FALSE(HonorRollsRead());
  TypeAnswers();
  gs.lakeName = "HOLLOW";
  gs.fishWeight = 3.0;
  AwardCertificate();
  EXPECT_EQ(Get(kBigFishFileName), kRoll);
  EXPECT_EQ(Get(kBigStringerFileName), kRoll);
  EXPECT_NE(FindText("Cannot save your records...file not found"), nullptr);
}

// Rolls read whole do get written: the guard is only for a roll that was lost to reading.
TEST_F(Unreadable, RollsReadWholeAreWrittenBack) {
  Put(kBigFishFileName, kRoll);
  Put(kBigStringerFileName, kRoll);
  LoadHonorRolls();
  EXPECT_TRUE(HonorRollsRead());
  TypeAnswers();
  gs.lakeName = "HOLLOW";
  gs.fishWeight = 3.0;
  AwardCertificate();
  EXPECT_NE(Get(kBigFishFileName).find("HOLLOW"), std::string::npos);
  EXPECT_EQ(FindText("Cannot save your records...file not found"), nullptr);
}

// A directory where a roll file belongs is neither replaced at start-up nor by a record,
// and the player hears that the records could not be saved.
TEST_F(Unreadable, ADirectoryInPlaceOfARollStaysADirectory) {
  Put(kBigFishFileName, kRoll);
  std::filesystem::create_directory(kBigStringerFileName);
  LoadHonorRolls();
  TypeAnswers();
  gs.lakeName = "HOLLOW";
  gs.fishWeight = 3.0;
  AwardCertificate();
  EXPECT_TRUE(std::filesystem::is_directory(kBigStringerFileName));
  EXPECT_NE(FindText("Cannot save your records...file not found"), nullptr);
  // The Big Fish roll was read whole, so it takes the record.
  EXPECT_NE(Get(kBigFishFileName).find("HOLLOW"), std::string::npos);
}

// Saving over a save file that its owner may not read (mode 000) makes one the next run
// can restore. (The tests may run as root, who reads anything: the mode tells.)
TEST_F(Unreadable, ASaveOverAnUnreadableSaveFileCanBeReadByItsOwner) {
  Put(kSaveFileName, ImageOf(gs));
  std::filesystem::permissions(kSaveFileName, std::filesystem::perms::none);
  TypeAnswers();
  SaveGame();
  EXPECT_NE(FindText("The game has been saved. Press any key"), nullptr);
  using std::filesystem::perms;
  const perms mode = std::filesystem::status(kSaveFileName).permissions();
  EXPECT_EQ(mode & (perms::owner_read | perms::owner_write),
            perms::owner_read | perms::owner_write);
}

TEST_F(Unreadable, ASaveFileThatCannotBeReadIsLeftAndTheRestoreRefused) {
  gs.points = 77;
  const std::string image = ImageOf(gs);
  Put(kSaveFileName, image);
  gs.points = 5;
  FailReads();
  TypeAnswers();
  EXPECT_FALSE(RestoreGame());
  files::ClearFaultPlan();
  EXPECT_EQ(gs.points, 5);
  EXPECT_EQ(Get(kSaveFileName), image);
  EXPECT_NE(FindText("The saved game file cannot be read:"), nullptr);
}

}  // namespace
