#include "shell/save_game.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "boat/anchor.h"
#include "platform/files.h"
#include "shell/game_state_image.h"
#include "tests/common/playable_state.h"
#include "tests/common/scratch_current_dir.h"
#include "tests/ui/scripted_screen.h"

namespace {

// Shown compares whole strings, so these must match the drawn messages to the letter.
constexpr const char* kSaved = "The game has been saved. Press any key";
constexpr const char* kNoSpace = "There is not enough space";
constexpr const char* kNotSaved = "The game could not be saved:";
constexpr const char* kDamaged = "The saved game file is damaged and cannot be restored.";

// The toolkit's screen in a directory of its own.
class SaveTest : public ScriptedScreen, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ScriptedScreen::SetUp();
    // Without a scratch directory the tests would write FINWTR.SAV wherever they were started, so
    // a failure here ends the set-up.
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("save"));
    files::ClearFaultPlan();
    SetAGame();
  }
  void TearDown() override {
    // The fault plan outlives the fixture, so it is cleared here lest it reach whatever test runs
    // next.
    files::ClearFaultPlan();
    LeaveScratchDir();
    ScriptedScreen::TearDown();
  }

  // Builds on PlayableState, then sets values that are easy to recognise after a restore. They
  // agree with one another: 6180 seconds are 1:43, which taken from 6:00 leaves the clock at 4:17,
  // and the fish of 3.25 and 1.5 weigh 4.75 together.
  static void SetAGame() {
    gs = PlayableState();
    gs.playerName = "JOE ANGLER";
    gs.skillLevel = '2';
    gs.lakeFile = "FARMPOND.MAP";
    gs.boatColumn = 40;
    gs.boatRow = 12;
    gs.viewColumn = 20;
    gs.viewRow = 3;
    gs.heading = 'f';
    gs.clockHours = 4;
    gs.clockMinutes = 17;
    gs.elapsedSeconds = 6180;  // the 1:43 used of the six hours
    gs.liveWellCount = 2;
    gs.liveWell[1] = 3.25;
    gs.liveWell[2] = 1.5;
    gs.liveWellWeight = 4.75;
    gs.selectedRod = 3;
    gs.rods[3] = RodSlot{2, 5, 4, 0};
    gs.fishCount.at(12, 7) = 3;
    gs.fishAggression.at(12, 7, 2) = 9;
    gs.windSpeed = 14;
    gs.anchorState = "Down";
  }

  bool Shown(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const DrawnText& t) { return t.text == text; });
  }
  // Turns the image into a string so that it can be compared with a file's contents or damaged
  // byte by byte.
  static std::string ImageOf(const GameState& state) {
    const auto image = SaveImage(state);
    return std::string(image.begin(), image.end());
  }
};

TEST_F(SaveTest, SavingTwiceLeavesOneFileHoldingTheSecondState) {
  SaveGame();
  // The second state must differ from the first, or a second save that wrote nothing would pass.
  gs.boatColumn = 41;
  gs.points = -15;
  SaveGame();
  EXPECT_EQ(Entries(), std::vector<std::string>{"FINWTR.SAV"}) << "no temporary file is left";
  const std::string saved = Get("FINWTR.SAV");
  EXPECT_EQ(saved.size(), kSaveImageSize);
  EXPECT_TRUE(saved == ImageOf(gs));
  EXPECT_TRUE(Shown(kSaved));
  EXPECT_TRUE(Shown("Saving the game....please wait"));
}

TEST_F(SaveTest, AFullDiskRefusesANewSaveFile) {
  files::FaultPlan plan;
  // One byte less than the image needs, the largest free space that must still be refused.
  plan.freeSpace = kSaveImageSize - 1;
  files::SetFaultPlan(plan);
  SaveGame();
  EXPECT_TRUE(Shown(kNoSpace));
  EXPECT_FALSE(Shown(kSaved));
  EXPECT_TRUE(Entries().empty());
}

// An old save is replaced without the space check; when the disk is really full the new
// record cannot be written, and the old one is kept rather than lost.
TEST_F(SaveTest, AnOldSaveSkipsTheSpaceCheckAndSurvivesAFullDisk) {
  const std::string old(kSaveImageSize, '\0');
  Put("FINWTR.SAV", old);
  files::FaultPlan plan;
  // Half an image of room would fail the space check if it were made, and is too little to write
  // the new record.
  plan.freeSpace = kSaveImageSize / 2;
  files::SetFaultPlan(plan);
  SaveGame();
  EXPECT_FALSE(Shown(kNoSpace));
  EXPECT_TRUE(Shown(kNotSaved));
  EXPECT_TRUE(Shown("Your earlier saved game is unchanged."));
  EXPECT_TRUE(Get("FINWTR.SAV") == old);
  files::ClearFaultPlan();
  // Forgets the messages of the failed try, so the ones found next belong to the second save.
  texts.clear();
  SaveGame();
  EXPECT_TRUE(Shown(kSaved));
  EXPECT_TRUE(Get("FINWTR.SAV") == ImageOf(gs)) << "with room again it is overwritten";
}

// Every step of the write failing in turn (a full disk, a read-only directory): the old
// save stays as it was, the player is told, and no temporary file is left.
TEST_F(SaveTest, AFailedWriteKeepsTheOldSaveAndSaysSo) {
  // The image of a default state, which differs from the game in gs, so an old save that was
  // overwritten would be noticed.
  const std::string old = ImageOf(GameState{});
  Put("FINWTR.SAV", old);
  // With no fault planned, this save goes through and shows how many steps there are to fail in
  // turn.
  files::SetFaultPlan(files::FaultPlan{});
  SaveGame();
  const int steps = files::StepsTaken();
  ASSERT_GT(steps, 0);
  for (int errnoValue : {ENOSPC, EACCES, EROFS}) {
    for (int step = 1; step <= steps; ++step) {
      // A try that got through has replaced the file, so the old save is put back before each one.
      Put("FINWTR.SAV", old);
      texts.clear();
      files::FaultPlan plan;
      plan.failAtStep = step;
      plan.errnoValue = errnoValue;
      files::SetFaultPlan(plan);
      SaveGame();
      if (Shown(kSaved)) continue;  // a step that does not touch the new file
      EXPECT_TRUE(Shown(kNotSaved)) << step;
      EXPECT_TRUE(Shown("Your earlier saved game is unchanged.")) << step;
      EXPECT_TRUE(Get("FINWTR.SAV") == old) << step;
      EXPECT_EQ(Entries(), std::vector<std::string>{"FINWTR.SAV"}) << step;
    }
  }
}

TEST_F(SaveTest, AFailedFirstSaveLeavesNoFile) {
  files::FaultPlan plan;
  plan.failAtStep = 1;
  plan.errnoValue = EACCES;
  // Once the planned step lies beyond those a save takes, the save succeeds. Its file is then
  // removed, so that the next try is a first save again.
  for (int step = 1; step <= 6; ++step) {
    plan.failAtStep = step;
    files::SetFaultPlan(plan);
    texts.clear();
    SaveGame();
    if (Shown(kSaved)) {
      std::filesystem::remove("FINWTR.SAV");
      continue;
    }
    EXPECT_TRUE(Shown("Nothing was saved.")) << step;
    EXPECT_TRUE(Entries().empty()) << step;
  }
}

TEST_F(SaveTest, RestoreBringsBackTheSavedGameButKeepsThisRunsBuffers) {
  gs.castModeActive = true;
  gs.castLineDrawn = true;
  gs.fishOn = true;
  gs.snagEvent = true;
  gs.disqualified = true;  // drawn with the day's citation
  gs.citations = 1;
  SaveGame();
  const GameState saved = gs;
  gs = GameState{};
  gs.tileImages[1] = gfx::Image{1, 2, 3};
  ASSERT_TRUE(RestoreGame());
  EXPECT_EQ(gs.playerName, "JOE ANGLER");
  EXPECT_EQ(gs.boatColumn, 40);
  EXPECT_EQ(gs.viewRow, 3);
  EXPECT_EQ(gs.heading, 'f');
  EXPECT_EQ(gs.clockMinutes, 17);
  EXPECT_EQ(gs.liveWell, saved.liveWell);
  EXPECT_EQ(gs.liveWellWeight, 4.75);
  EXPECT_EQ(gs.rods, saved.rods);
  EXPECT_EQ(gs.fishCount, saved.fishCount);
  EXPECT_EQ(gs.fishAggression, saved.fishAggression);
  EXPECT_EQ(gs.anchorState, "Down");
  EXPECT_TRUE(gs.disqualified);
  EXPECT_TRUE(DisqualifiedToday()) << "a game saved on a disqualified day stays barred";
  EXPECT_EQ(gs.tileImages[1], (gfx::Image{1, 2, 3})) << "buffers are this run's";
  for (bool flag : {gs.castModeActive, gs.castLineDrawn, gs.fishOn, gs.snagEvent})
    EXPECT_FALSE(flag) << "no window of the saving run is open in this one";
}

TEST_F(SaveTest, AFileFromBeforeTheDisqualificationFlagReadsAsNotDisqualified) {
  Put("FINWTR.SAV", ImageOf(gs));  // the spare bytes all zero
  // Set only after the file was written, so the false expected below has to come from the file and
  // not from what was in memory.
  gs.disqualified = true;
  ASSERT_TRUE(RestoreGame());
  EXPECT_FALSE(gs.disqualified);
  EXPECT_EQ(FieldsWidth(), static_cast<int>(kDisqualifiedOffset)) << "the flag is after the fields";
}

// One way to spoil a good save image, with the name that failures report.
struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// Writes a field's first two bytes, low byte first: 75 becomes 4B 00 and -1 becomes FF FF.
void SetInt16(std::string& image, const char* field, int value) {
  const int at = FieldOffset(field);
  image[static_cast<std::size_t>(at)] = static_cast<char>(value & 0xFF);
  image[static_cast<std::size_t>(at + 1)] = static_cast<char>((value >> 8) & 0xFF);
}
// Writes a single byte at an offset counted from the start of the field.
void SetByte(std::string& image, const char* field, int offset, int value) {
  image[static_cast<std::size_t>(FieldOffset(field) + offset)] = static_cast<char>(value);
}

// The first three change the file's length; the others keep it, so only a check of the contents
// can catch them. Numbers are often the first one out of range: the last map column is 74, so the
// boat is put at 75. In strings the byte changed is the length in front of the text, and 71 * 7
// reaches that of the eighth message line.
const Damage kDamages[] = {
    {"truncated", [](std::string& s) { s.resize(kSaveImageSize - 1); }},
    {"too long", [](std::string& s) { s += '\0'; }},
    {"empty", [](std::string& s) { s.clear(); }},
    {"boat east of the map", [](std::string& s) { SetInt16(s, "boatColumn", 75); }},
    {"boat north of the map", [](std::string& s) { SetInt16(s, "boatRow", -1); }},
    {"view past the map", [](std::string& s) { SetInt16(s, "viewColumn", 43); }},
    {"view row past the map", [](std::string& s) { SetInt16(s, "viewRow", 11); }},
    {"rod 8", [](std::string& s) { SetInt16(s, "selectedRod", 8); }},
    {"drawer 7", [](std::string& s) { SetInt16(s, "currentDrawer", 7); }},
    {"lure 29", [](std::string& s) { SetInt16(s, "currentLure", 29); }},
    {"colour 26", [](std::string& s) { SetInt16(s, "currentColour", 26); }},
    {"a rod's drawer", [](std::string& s) { SetInt16(s, "rods", 9); }},
    {"skill 3", [](std::string& s) { SetByte(s, "skillLevel", 0, '3'); }},
    {"heading i", [](std::string& s) { SetByte(s, "heading", 0, 'i'); }},
    {"six fish in the live well", [](std::string& s) { SetInt16(s, "liveWellCount", 6); }},
    {"four fish in a cell", [](std::string& s) { SetByte(s, "fishCount", 200, 4); }},
    {"a lake file name of 14", [](std::string& s) { SetByte(s, "lakeFile", 0, 14); }},
    {"a message line of 255", [](std::string& s) { SetByte(s, "messageLines", 71 * 7, 255); }},
};

TEST_F(SaveTest, ADamagedFileIsRefusedAndLeftAsItWas) {
  const std::string good = ImageOf(gs);
  for (const Damage& d : kDamages) {
    std::string bad = good;
    d.apply(bad);
    // Makes sure the damage took effect; a value equal to the one already there would test
    // nothing.
    ASSERT_TRUE(bad != good) << d.name;
    Put("FINWTR.SAV", bad);
    texts.clear();
    // Differs from the 40 in the file, so a restore that copied fields before finding the damage
    // would be seen.
    gs.boatColumn = 5;  // the game in play before the try
    EXPECT_FALSE(RestoreGame()) << d.name;
    EXPECT_TRUE(Shown(kDamaged)) << d.name;
    EXPECT_EQ(gs.boatColumn, 5) << d.name << ": the state is untouched";
    EXPECT_TRUE(Get("FINWTR.SAV") == bad) << d.name << ": the file is untouched";
  }
}

TEST_F(SaveTest, TheStringCheckWalksTheFieldsInTheImagesWidths) {
  auto image = SaveImage(gs);
  EXPECT_TRUE(SaveImageStringsFit(image));
  // Each page line takes 81 bytes, a length and up to 80 characters, so 81 * 7 = 567 is the length
  // byte of the eighth line. A length of 81 is one too many and 80 just fits. A walk that got an
  // earlier field's width wrong would look at another byte and miss the change.
  image[static_cast<std::size_t>(FieldOffset("pageLines") + 81 * 7)] = 81;  // the last line
  EXPECT_FALSE(SaveImageStringsFit(image));
  image[static_cast<std::size_t>(FieldOffset("pageLines") + 81 * 7)] = 80;
  EXPECT_TRUE(SaveImageStringsFit(image));
}

TEST_F(SaveTest, ANoSaveFileIsNotTakenForADamagedOne) {
  // The scratch directory is empty here, so the restore has to fail without the message meant for
  // a damaged file.
  EXPECT_FALSE(RestoreGame());
  EXPECT_FALSE(Shown(kDamaged));
}

}  // namespace
