#include <filesystem>

#include "platform/core/backend.h"
#include "scratch_dir.h"

namespace {

using Files = ScratchDir;
using Lines = std::vector<std::string>;

TEST_F(Files, ResolveFindsNamesWithoutRegardToCase) {
  Put("bigfish.TXT", "x");
  Put("FINWTR.SAV", "upper");
  Put("finwtr.sav", "lower");
  std::filesystem::create_directory("Lakes");
  struct Case {
    const char* asked;
    std::optional<std::string> found;
  } cases[] = {
      {"BigFish.txt", "bigfish.TXT"},
      {"FINWTR.SAV", "FINWTR.SAV"},  // the exact name wins over another case
      {"finwtr.sav", "finwtr.sav"},
      {"Finwtr.Sav", "FINWTR.SAV"},  // else the first in name order
      {"bigstr.txt", std::nullopt},
      {"lakes", std::nullopt},  // directories are not files
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(files::Resolve(c.asked), c.found) << c.asked;
  EXPECT_TRUE(files::Exists("BIGFISH.txt"));
  EXPECT_FALSE(files::Exists("lakes"));
}

TEST_F(Files, FindFilesMatchesWildcardsAndListsInNameOrder) {
  for (const char* name : {"b.MAP", "A.map", "Z.Map", "c.txt", "tips.ran", "README", "ab.map"})
    Put(name, "");
  std::filesystem::create_directory("dir.map");
  EXPECT_EQ(files::FindFiles("*.map"), (Lines{"A.map", "ab.map", "b.MAP", "Z.Map"}));
  EXPECT_EQ(files::FindFiles("?.MAP"), (Lines{"A.map", "b.MAP", "Z.Map"}));
  EXPECT_EQ(files::FindFiles("*.RAN"), (Lines{"tips.ran"}));
  EXPECT_EQ(files::FindFiles("readme.*"), (Lines{"README"}));  // no extension, as on DOS
  EXPECT_EQ(files::FindFiles("*.doc"), Lines{});
}

TEST(SplitLines, CrLfAndLfBothEndALine) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\n\r\nthree\n", {"one", "", "three"}},
      {"a\rb\n", {"a\rb"}},  // a CR inside a line is kept
  };
  for (const Case& c : cases) EXPECT_EQ(files::SplitLines(c.text), c.lines) << c.text;
}

TEST_F(Files, ReadTextLinesFindsTheFileAndReportsAMissingOne) {
  Put("map.TRN", "first\r\nsecond\nthird");
  Lines lines;
  std::string error;
  ASSERT_TRUE(files::ReadTextLines("MAP.trn", &lines, &error)) << error;
  EXPECT_EQ(lines, (Lines{"first", "second", "third"}));
  EXPECT_FALSE(files::ReadTextLines("gone.map", &lines, &error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_TRUE(lines.empty());
}

TEST_F(Files, FailedReadsReturnNothing) {
  Put("fwmap.pic", std::string(100000, 'x'));
  files::FaultPlan plan;
  plan.failReads = true;
  plan.errnoValue = 5;  // EIO
  files::SetFaultPlan(plan);
  std::vector<std::uint8_t> bytes{1, 2, 3};
  std::string error;
  EXPECT_FALSE(files::ReadFile("FWMAP.PIC", &bytes, &error));
  EXPECT_EQ(error, "Input/output error");
  EXPECT_TRUE(bytes.empty());
}

TEST_F(Files, AtomicWriteReplacesUnderTheNameOnDisk) {
  Put("bigfish.txt", "old");
  std::string error;
  ASSERT_TRUE(files::WriteFileAtomic("BigFish.txt", "new\r\n", &error)) << error;
  EXPECT_EQ(Entries(), (Lines{"bigfish.txt"}));
  EXPECT_EQ(Get("bigfish.txt"), "new\r\n");
  ASSERT_TRUE(files::WriteFileAtomic("FINWTR.SAV", std::string(3, '\0'), &error)) << error;
  EXPECT_EQ(Get("FINWTR.SAV"), std::string(3, '\0'));
}

TEST_F(Files, AtomicWriteFailingAtAnyStepKeepsTheOldFile) {
  const std::string oldBytes = "old honor roll\r\nsecond line\r\n";
  const std::string newBytes(200000, 'n');
  Put("BigStr.txt", oldBytes);
  files::ClearFaultPlan();
  ASSERT_TRUE(files::WriteFileAtomic("bigstr.txt", newBytes));
  const int steps = files::StepsTaken();
  ASSERT_GE(steps, 4);  // open, write, flush, close, rename
  for (int failAt = 1; failAt <= steps; ++failAt) {
    Put("BigStr.txt", oldBytes);
    files::FaultPlan plan;
    plan.failAtStep = failAt;
    plan.errnoValue = 5;
    files::SetFaultPlan(plan);
    std::string error;
    EXPECT_FALSE(files::WriteFileAtomic("bigstr.txt", newBytes, &error)) << "step " << failAt;
    EXPECT_EQ(error, "Input/output error") << "step " << failAt;
    EXPECT_EQ(Get("BigStr.txt"), oldBytes) << "step " << failAt;
    EXPECT_EQ(Entries(), (Lines{"BigStr.txt"})) << "step " << failAt;
  }
}

TEST_F(Files, AtomicWriteOfANewFileFailingLeavesNothing) {
  files::FaultPlan plan;
  plan.failAtStep = 2;  // the first write
  files::SetFaultPlan(plan);
  std::string error;
  EXPECT_FALSE(files::WriteFileAtomic("FINWTR.SAV", "data", &error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(Entries(), Lines{});
}

TEST_F(Files, FullDiskFromTheFaultPlan) {
  Put("FINWTR.SAV", "old save");
  files::FaultPlan plan;
  plan.freeSpace = 100;
  files::SetFaultPlan(plan);
  EXPECT_EQ(files::FreeSpace(), 100u);
  std::string error;
  EXPECT_FALSE(files::WriteFileAtomic("finwtr.sav", std::string(101, 's'), &error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(Get("FINWTR.SAV"), "old save");
  EXPECT_EQ(Entries(), (Lines{"FINWTR.SAV"}));
  EXPECT_TRUE(files::WriteFileAtomic("finwtr.sav", std::string(100, 's'), &error));
  files::ClearFaultPlan();
  EXPECT_GT(files::FreeSpace(), 0u);
}

TEST(JoinLinesCrLf, EndsEveryLine) {
  EXPECT_EQ(files::JoinLinesCrLf({}), "");
  EXPECT_EQ(files::JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(files::SplitLines(files::JoinLinesCrLf({"a", "", "b"})), (Lines{"a", "", "b"}));
}

TEST_F(Files, AppendCreatesThenAppends) {
  EXPECT_TRUE(files::AppendToFile("log.txt", "one\r\n"));
  EXPECT_TRUE(files::AppendToFile("LOG.TXT", "two\r\n"));
  EXPECT_EQ(Entries(), (Lines{"log.txt"}));
  EXPECT_EQ(Get("log.txt"), "one\r\ntwo\r\n");
}

// The backend hears of every file written, under its name on disk, once it is in place;
// a write that failed is not reported.
TEST_F(Files, EveryWriteThatSucceededIsReportedOnce) {
  Put("bigfish.txt", "old");
  Lines reported;
  backend::SetFileWrittenListener([&](const std::string& path) { reported.push_back(path); });
  EXPECT_TRUE(files::WriteFileAtomic("BigFish.txt", "new"));
  EXPECT_TRUE(files::AppendToFile("PRINTER.TXT", "line\r\n"));
  files::FaultPlan plan;
  plan.failAtStep = 2;
  files::SetFaultPlan(plan);
  EXPECT_FALSE(files::WriteFileAtomic("FINWTR.SAV", "data"));
  files::SetFaultPlan(plan);
  EXPECT_FALSE(files::AppendToFile("PRINTER.TXT", "more\r\n"));
  backend::SetFileWrittenListener(nullptr);
  EXPECT_EQ(reported, (Lines{"bigfish.txt", "PRINTER.TXT"}));
}

}  // namespace
