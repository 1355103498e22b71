// Whatever stands where a data file belongs - a pipe, a device, a file of gigabytes - the
// game neither waits on it nor fills its memory from it: a file it cannot do without ends
// the program with a clear message at once, an optional one is passed over, and a save
// file of the wrong size is refused before a byte of it is read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "base/file_limits.h"
#include "help/topic_file.h"
#include "lake/lake_file.h"
#include "lake/map_window.h"
#include "shell/save_game.h"
#include "tests/crashsafe/crash_safe_fixture.h"

namespace {

// How a test puts something in a file's place.
using StandIn = std::function<void(const std::string& name)>;

void Pipe(const std::string& name) {
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
}
void Zeros(const std::string& name) {
  std::filesystem::create_symlink("/dev/zero", name);
}
// A file of the given size that takes no room on the disk.
StandIn Sized(std::uint64_t bytes) {
  return [bytes](const std::string& name) {
    std::ofstream{name};
    std::filesystem::resize_file(name, bytes);
  };
}

struct FatalCase {
  const char* what;
  const char* file;
  StandIn standIn;
  std::function<void()> load;
  const char* message;
};

class StandIns : public CrashSafeTest {
 protected:
  void SetUp() override {
    CrashSafeTest::SetUp();
    PutLake("x.map", "X", MapRows('R'));
    PutIdentityTranslate();
  }
};

// A pipe that nobody writes would hold the game for ever; the alarm ends a child that waits.
TEST_F(StandIns, AFileTheGameNeedsEndsTheProgramAtOnceNamingIt) {
  const FatalCase cases[] = {
      {"a pipe for the translate table", "map.trn", Pipe, [] { LoadLake("x.map", true); },
       "File error in map.trn: Not a regular file"},
      {"a huge lake", "x.map", Sized(kFileLimits.lakeFile + 1), [] { LoadLake("x.map", true); },
       "File error in x.map: File too large \\(over 65536 bytes\\)"},
      {"the tile file linked to a device", "fwmap.pic", Zeros, [] { LoadTiles(); },
       "File error in fwmap.pic: Not a regular file"},
      {"a pipe for a topic file", "tips.ran", Pipe, [] { OpenTopicFile("tips.ran"); },
       "File error in tips.ran: Not a regular file"},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(c.file);
    c.standIn(c.file);
    EXPECT_EXIT(
        {
          ::alarm(10);
          ::dup2(2, 1);
          c.load();
        },
        ::testing::ExitedWithCode(2), c.message);
  }
}

TEST_F(StandIns, APictureLinkedToADeviceIsPassedOver) {
  Zeros("bboard.pic");
  Zeros("lcd.pic");
  ::alarm(10);  // reading /dev/zero would end only when memory does
  ShowTitlePictures();
  EXPECT_FALSE(DrawPictureFile("lcd.pic", 10, 220));
  ::alarm(0);
  EXPECT_EQ(gfx::GetPixel(5, 205), 0);
}

// With every read failing, a save file one byte too long gets the message of a damaged
// file, not of one that could not be read: its size alone refused it.
TEST_F(StandIns, ASaveFileOfTheWrongSizeIsRefusedUnread) {
  Put(kSaveFileName, ImageOf(gs) + "x");
  files::FaultPlan plan;
  plan.failReads = true;
  files::SetFaultPlan(plan);
  TypeAnswers();
  EXPECT_FALSE(RestoreGame());
  EXPECT_NE(FindText("The saved game file is damaged and cannot be restored."), nullptr);
  EXPECT_EQ(FindText("The saved game file cannot be read:"), nullptr);
  EXPECT_EQ(Get(kSaveFileName).size(), kSaveImageSize + 1);  // left as it is
}

TEST_F(StandIns, AHugeSaveFileIsRefusedAtOnce) {
  Sized(std::uint64_t{4} << 30)(kSaveFileName);  // 4 GiB, sparse
  TypeAnswers();
  ::alarm(10);
  EXPECT_FALSE(RestoreGame());
  ::alarm(0);
  EXPECT_NE(FindText("The saved game file is damaged and cannot be restored."), nullptr);
}

}  // namespace
