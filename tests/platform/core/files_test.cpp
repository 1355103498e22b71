#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/backend.h"
#include "scratch_dir.h"

namespace {

using Files = ScratchDir;
using Lines = std::vector<std::string>;

// Two games writing the same roll take turns: the second waits for the first's lock, and
// when the first replaced the file meanwhile the lock taken is on the new file, the one the
// name stands for now (the old one holds nothing any longer).
TEST_F(Files, ALockWaitsForTheHolderAndEndsOnTheFileTheNameStandsFor) {
  Put("BigFish.txt", "old roll");
  int ready[2];
  ASSERT_EQ(0, ::pipe(ready));
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const files::FileLock lock("bigfish.TXT");
    const char held = lock.held() ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    ::usleep(300 * 1000);
    const bool replaced = files::WriteFileAtomic("BigFish.txt", "new roll");
    ::_exit(replaced ? 0 : 3);
  }
  // Timed from before the holder says it holds the lock, which it then keeps 300 ms: a
  // lower bound however late this process runs.
  const auto start = std::chrono::steady_clock::now();
  char held = 0;
  ASSERT_EQ(1, ::read(ready[0], &held, 1));
  EXPECT_EQ('y', held);
  const files::FileLock lock("BigFish.txt");
  const auto waited = std::chrono::steady_clock::now() - start;
  int status = 0;
  ASSERT_EQ(holder, ::waitpid(holder, &status, 0));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(lock.held());
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_EQ(Get("BigFish.txt"), "new roll");
  const int other = ::open("BigFish.txt", O_RDONLY);
  ASSERT_GE(other, 0);
  EXPECT_NE(0, ::flock(other, LOCK_EX | LOCK_NB)) << "the new file is not the one locked";
  ::close(other);
  ::close(ready[0]);
  ::close(ready[1]);
  // No file, no lock: the holder goes on without one.
  EXPECT_FALSE(files::FileLock("BigStr.txt").held());
}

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
  ASSERT_TRUE(files::ReadTextLines("MAP.trn", 100, &lines, &error)) << error;
  EXPECT_EQ(lines, (Lines{"first", "second", "third"}));
  EXPECT_FALSE(files::ReadTextLines("gone.map", 100, &lines, &error));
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
  EXPECT_FALSE(files::ReadFile("FWMAP.PIC", 200000, &bytes, &error));
  EXPECT_EQ(error, "Input/output error");
  EXPECT_TRUE(bytes.empty());
}

// Nothing is read from a pipe, a device, a directory or a file over the limit: each is
// refused from what its name leads to, before it is opened. Were the pipe opened, the read
// would wait for a writer for ever; the alarm ends the test instead.
TEST_F(Files, ReadsRefuseWhatIsNoFileOrTooLargeUnread) {
  Put("exact", std::string(100, 'x'));
  Put("over", std::string(101, 'x'));
  Put("sparse", "");
  std::filesystem::resize_file("sparse", std::uint64_t{8} << 30);
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zeros");
  std::filesystem::create_directory("dir");
  struct Case {
    const char* name;
    const char* error;  // "" for a file that is read
  } cases[] = {
      {"exact", ""},
      {"over", "File too large (over 100 bytes)"},
      {"sparse", "File too large (over 100 bytes)"},
      {"pipe", "Not a regular file"},
      {"zeros", "Not a regular file"},
      {"dir", "Is a directory"},
  };
  ::alarm(10);
  for (const Case& c : cases) {
    files::ClearFaultPlan();
    std::vector<std::uint8_t> bytes{1};
    std::string error;
    const bool read = files::ReadFile(c.name, 100, &bytes, &error);
    EXPECT_EQ(read, *c.error == '\0') << c.name;
    EXPECT_EQ(read ? "" : error, c.error) << c.name;
    EXPECT_EQ(bytes.size(), read ? 100u : 0u) << c.name;
    if (!read) {
      EXPECT_EQ(files::StepsTaken(), 0) << c.name << " was opened";
    }
  }
  ::alarm(0);
  EXPECT_EQ(files::FileSize("EXACT"), 100u);
  EXPECT_EQ(files::FileSize("pipe"), std::nullopt);
}

// A pipe in place of a file to append to is not waited on when nobody reads it.
TEST_F(Files, AppendingToAPipeNobodyReadsFailsAtOnce) {
  ASSERT_EQ(::mkfifo("log.txt", 0600), 0);
  ::alarm(10);
  EXPECT_FALSE(files::CanAppend("log.txt"));
  std::string error;
  EXPECT_FALSE(files::AppendToFile("log.txt", "line\r\n", &error));
  ::alarm(0);
  EXPECT_EQ(error, "No such device or address");
}

// The owner can always read and write what was written, whatever the old file's mode or
// the umask; a replaced file keeps every other bit of its mode exactly.
TEST_F(Files, AWrittenFileIsAlwaysItsOwnersToReadAndWrite) {
  struct Case {
    int oldMode;  // -1: no file yet
    mode_t umask;
    int mode;
  } cases[] = {
      {-1, 022, 0644},   {-1, 0277, 0600},  {0000, 022, 0600},
      {0444, 022, 0644}, {0664, 022, 0664}, {0640, 077, 0640},
  };
  const mode_t found = ::umask(022);
  for (const Case& c : cases) {
    std::filesystem::remove("FINWTR.SAV");
    if (c.oldMode >= 0) {
      Put("FINWTR.SAV", "old");
      ::chmod("FINWTR.SAV", static_cast<mode_t>(c.oldMode));
    }
    ::umask(c.umask);
    ASSERT_TRUE(files::WriteFileAtomic("FINWTR.SAV", "new"));
    struct stat st;
    ASSERT_EQ(::stat("FINWTR.SAV", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(c.mode))
        << std::oct << "old " << c.oldMode << ", umask " << c.umask;
  }
  ::umask(found);
}

// A process that ran and has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Temporary files left by writers killed before their rename go with the next write of the
// same file; a writer that still runs (another game in the same directory) keeps its own.
TEST_F(Files, TemporaryFilesOfWritersThatHaveEndedAreRemoved) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());  // an earlier process of the same id
  const Lines removed = {".FINWTR.SAV.tmp" + ended + "-1", ".finwtr.sav.tmp" + ended + "-7",
                         ".FINWTR.SAV.tmp" + self + "-3"};
  const Lines kept = {".FINWTR.SAV.tmp" + running + "-2",  // another game's, at work
                      ".BigFish.txt.tmp" + ended + "-1",   // another file's
                      ".FINWTR.SAV.tmp" + ended,           // not a temporary file's name
                      ".FINWTR.SAV.tmpx-1",
                      "FINWTR.SAV.tmp" + ended + "-1",
                      ".FINWTR.SAV.tmp0-1"};
  for (const Lines* names : {&removed, &kept})
    for (const std::string& name : *names) Put(name, "half a save");
  ASSERT_TRUE(files::WriteFileAtomic("FINWTR.SAV", "whole"));
  Lines expected = kept;
  expected.push_back("FINWTR.SAV");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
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

// The backend keeps every file written, under its name on disk, from the new contents
// before they count as written; a write that failed on the disk is not handed on.
TEST_F(Files, EveryWriteIsHandedToTheKeeperBeforeItCounts) {
  Put("bigfish.txt", "old");
  Lines kept;
  backend::SetFileKeeper([&](const std::string& path, const std::string& contents, std::string*) {
    std::ifstream in(contents, std::ios::binary);
    kept.push_back(path + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
    return true;
  });
  EXPECT_TRUE(files::WriteFileAtomic("BigFish.txt", "new"));
  EXPECT_TRUE(files::AppendToFile("PRINTER.TXT", "line\r\n"));
  files::FaultPlan plan;
  plan.failAtStep = 2;
  files::SetFaultPlan(plan);
  EXPECT_FALSE(files::WriteFileAtomic("FINWTR.SAV", "data"));
  files::SetFaultPlan(plan);
  EXPECT_FALSE(files::AppendToFile("PRINTER.TXT", "more\r\n"));
  backend::SetFileKeeper(nullptr);
  EXPECT_EQ(kept, (Lines{"bigfish.txt=new", "PRINTER.TXT=line\r\n"}));
}

// A keeper that refuses (the browser's storage is full) fails the write with its reason and
// leaves every file as it was: a replaced file keeps its old contents, an appended one its
// old length, a new one is not made, and no temporary file is left.
TEST_F(Files, AWriteTheKeeperRefusesLeavesTheFileAsItWas) {
  Put("FINWTR.SAV", "saved");
  Put("PRINTER.TXT", "page 1\r\n");
  backend::SetFileKeeper([](const std::string&, const std::string&, std::string* error) {
    *error = "QuotaExceededError: the storage is full";
    return false;
  });
  std::string error;
  EXPECT_FALSE(files::WriteFileAtomic("FINWTR.SAV", "newer", &error));
  EXPECT_EQ(error, "QuotaExceededError: the storage is full");
  EXPECT_FALSE(files::AppendToFile("PRINTER.TXT", "page 2\r\n"));
  EXPECT_FALSE(files::WriteFileAtomic("BigStr.txt", "roll"));
  EXPECT_FALSE(files::AppendToFile("ANGLER.LOG", "line\r\n"));
  backend::SetFileKeeper(nullptr);
  EXPECT_EQ(Entries(), (Lines{"FINWTR.SAV", "PRINTER.TXT"}));
  EXPECT_EQ(Get("FINWTR.SAV"), "saved");
  EXPECT_EQ(Get("PRINTER.TXT"), "page 1\r\n");
}

// The backend's storage may have less room than the disk: the free space is the smaller.
TEST_F(Files, FreeSpaceIsTheStoragesWhenItHasLess) {
  backend::SetFreeSpaceSource([] { return std::uint64_t{20000}; });
  EXPECT_EQ(files::FreeSpace(), 20000u);
  backend::SetFreeSpaceSource([] { return UINT64_MAX; });
  EXPECT_LT(files::FreeSpace(), UINT64_MAX);
  backend::SetFreeSpaceSource(nullptr);
}

// The angler's log: a header for a new file, then one whole line per append; lines are
// counted by how they begin, a torn last line not at all.
TEST_F(Files, ALogGetsItsHeaderOnceAndItsLinesAreCountedByTheirStart) {
  EXPECT_EQ(files::CountLinesStarting("ANGLER.LOG", "day,"), std::nullopt);
  EXPECT_TRUE(files::AppendLine("ANGLER.LOG", "day,A,x.map,1", "kind,player"));
  EXPECT_TRUE(files::AppendLine("angler.log", "fish,A,x.map,2", "kind,player"));
  EXPECT_TRUE(files::AppendLine("ANGLER.LOG", "day,B,x.map,3", "kind,player"));
  EXPECT_EQ(Entries(), (Lines{"ANGLER.LOG"}));
  EXPECT_EQ(Get("ANGLER.LOG"), "kind,player\nday,A,x.map,1\nfish,A,x.map,2\nday,B,x.map,3\n");
  EXPECT_EQ(files::CountLinesStarting("angler.log", "day,"), 2u);
  EXPECT_EQ(files::CountLinesStarting("ANGLER.LOG", "day,A,x.map,"), 1u);
  EXPECT_EQ(files::CountLinesStarting("ANGLER.LOG", ""), 4u);
  Put("ANGLER.LOG", Get("ANGLER.LOG") + "day,A,x.map,4");  // a crash in the middle of a line
  EXPECT_EQ(files::CountLinesStarting("ANGLER.LOG", "day,A,"), 1u);
  Put("empty", "");
  EXPECT_EQ(files::CountLinesStarting("empty", "day,"), 0u);
  EXPECT_TRUE(files::AppendLine("empty", "day", "head"));
  EXPECT_EQ(Get("empty"), "head\nday\n");
}

// A link, a directory or a pipe under the log's name is never written through or waited on.
TEST_F(Files, ALogIsNeverWrittenThroughALinkOrIntoWhatIsNoFile) {
  Put("victim", "precious\n");
  ASSERT_EQ(::symlink("victim", "ANGLER.LOG"), 0);
  std::string error;
  EXPECT_FALSE(files::AppendLine("ANGLER.LOG", "fish", "head", &error));
  EXPECT_EQ(error, "Too many levels of symbolic links");
  EXPECT_EQ(Get("victim"), "precious\n");
  ASSERT_EQ(::unlink("ANGLER.LOG"), 0);
  ASSERT_EQ(::mkfifo("ANGLER.LOG", 0600), 0);
  ::alarm(10);
  EXPECT_FALSE(files::AppendLine("ANGLER.LOG", "fish", "head", &error));
  EXPECT_EQ(files::CountLinesStarting("ANGLER.LOG", ""), std::nullopt);
  ::alarm(0);
  ASSERT_EQ(::unlink("ANGLER.LOG"), 0);
  std::filesystem::create_directory("ANGLER.LOG");
  EXPECT_FALSE(files::AppendLine("ANGLER.LOG", "fish", "head", &error));
}

// A disk that fills in the middle of a line takes the line back: the next line starts clean.
TEST_F(Files, ALogLineCutShortByAFullDiskIsTakenBack) {
  EXPECT_TRUE(files::AppendLine("ANGLER.LOG", "first", "head"));
  files::FaultPlan plan;
  plan.freeSpace = 3;
  files::SetFaultPlan(plan);
  std::string error;
  EXPECT_FALSE(files::AppendLine("ANGLER.LOG", "second", "head", &error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(Get("ANGLER.LOG"), "head\nfirst\n");
  for (int step = 1; step <= 2; ++step) {  // the open, the write
    SCOPED_TRACE(step);
    plan = files::FaultPlan{};
    plan.failAtStep = step;
    files::SetFaultPlan(plan);
    EXPECT_FALSE(files::AppendLine("ANGLER.LOG", "third", "head"));
  }
  files::ClearFaultPlan();
  EXPECT_TRUE(files::AppendLine("ANGLER.LOG", "fourth", "head"));
  EXPECT_EQ(Get("ANGLER.LOG"), "head\nfirst\nfourth\n");
}

}  // namespace
