// Recording and replay around a small program on a machine of the test's own: the replay
// gives back every recorded answer without asking the machine (but for a data file, which
// must be the same, and a write, which is made again), and a program that asks something
// else, draws something else or ends elsewhere is stopped there with the line it got to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/record/answers.h"
#include "platform/record/digest.h"
#include "platform/record/recording.h"

namespace {

using record::Ask;
using record::Call;

struct FakeMachine {
  std::uint64_t ticks = 0;
  std::uint64_t revision = 1;
  std::uint64_t now = 0;
  std::vector<std::uint8_t> page = std::vector<std::uint8_t>(640 * 350);

  record::Machine Get() {
    record::Machine machine;
    machine.ticksRun = [this] { return ticks; };
    machine.shownPage = [this]() -> const std::uint8_t* { return page.data(); };
    machine.pagesRevision = [this] { return revision; };
    machine.nowMs = [this] { return now; };
    return machine;
  }
  void Draw(std::uint8_t colour) {
    page[1000] = colour;
    ++revision;
  }
};

// What the program is told, and by whom.
struct Log {
  std::vector<std::string> answers;
  int machineAsked = 0;  // questions the real devices answered
};

// The program's world while recording; in a replay nothing of it may be asked but the files.
struct World {
  bool live = true;
  const bool* stopped = nullptr;  // the replay has stopped: what the program asks then is free
  std::string dataFile = "shipped bytes";
  bool writeWorks = true;
};

// A small program: the questions a game asks, with the answers it gets logged.
struct Program {
  int delayMs = 200;
  std::uint8_t secondScreen = 2;
  int exitCode = 0;

  void Run(FakeMachine& m, const World& world, Log& log) {
    auto device = [&](auto value) {
      ++log.machineAsked;
      EXPECT_TRUE(world.live || (world.stopped && *world.stopped)) << "a replay asked the machine";
      return value;
    };
    auto note = [&](const std::string& what) { log.answers.push_back(what); };
    note("adapter " +
         std::to_string(record::AnsweredValue(Ask::kAdapter, [&] { return device(9); })));
    m.Draw(1);
    note("seed " +
         std::to_string(record::AnsweredValue(Ask::kSeed, [&] { return device(12345u); })));
    for (int i = 0; i < 30; ++i) {
      const bool key = record::AnsweredValue(Ask::kKeyTest, [&] {
        m.now += 20;
        if (m.now % 55 < 20) ++m.ticks;
        return device(i == 29);
      });
      note(key ? "K" : "k");
    }
    note("key " + std::to_string(record::AnsweredValue(Ask::kReadKey, [&] { return device(65); })));
    m.Draw(secondScreen);
    record::AnsweredRequest(Ask::kDelay, {delayMs, 0, 0, 0}, [&] {
      device(0);
      m.now += 200;
      m.ticks += 4;
    });
    note("ticks " + std::to_string(m.ticks));
    // A data file the game ships, read by digest; the replay reads it again itself.
    Call data;
    data.ask = Ask::kRead;
    data.name = "fwmap.pic";
    data.n[0] = 32000;
    note("data " + record::Answered(data, [&](Call& c) {
                     ++log.machineAsked;
                     c.bytes = world.dataFile;
                   }).bytes);
    // The player's own file, kept whole: the replay gives it from the recording alone.
    Call own = data;
    own.name = "BigFish.txt";
    note("own " + record::Answered(own, [&](Call& c) {
                    c.bytes = device(std::string("my roll\r\n"));
                  }).bytes);
    // The platform's own question inside one of the program's is none of the recording's.
    note("exists " + std::to_string(record::AnsweredValue(Ask::kExists, [&] {
           return record::AnsweredValue(Ask::kCanAppend, [&] { return device(1); });
         })));
    Call write;
    write.ask = Ask::kWrite;
    write.name = "FINWTR.SAV";
    write.bytes = "saved";
    write.size = write.bytes.size();
    write.digest = record::DigestOf(write.bytes);
    note(std::string("write ") + (record::Answered(
                                      write,
                                      [&](Call& c) {
                                        ++log.machineAsked;
                                        c.ok = world.writeWorks;
                                        if (!c.ok) c.reason = "No space left on device";
                                      }).ok
                                      ? "ok"
                                      : "failed"));
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Stopped {
  bool done = false;
  int code = -1;
  std::string message;
  std::vector<std::string> said;
};

class SessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    record::Uninstall();
    std::remove(RecordingPath().c_str());
  }

  // The test's own: cases run side by side, and other builds share the temporary folder.
  static std::string RecordingPath() {
    return ::testing::TempDir() + "session_test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".rec";
  }

  // Runs the program while recording; the recording's text.
  std::string Record(Program program, World world = {}) {
    const std::string path = RecordingPath();
    std::remove(path.c_str());
    FakeMachine m;
    record::RecorderOptions options;
    options.path = path;
    options.program = "finwater 1.3";
    options.shipped = [](std::uint64_t digest, std::uint64_t) {
      return digest == record::DigestOf(std::string("shipped bytes"));
    };
    options.machine = m.Get();
    std::string error;
    EXPECT_TRUE(record::StartRecording(std::move(options), &error)) << error;
    program.Run(m, world, recorded_);
    EXPECT_EQ(program.exitCode, record::Current()->Finish(program.exitCode));
    record::Uninstall();
    std::string text = ReadAll(path);
    std::remove(path.c_str());
    return text;
  }

  // Replays the text with the program; the replay's own code at the program's end.
  int Replay(const std::string& text, Program program, World world = {}) {
    record::Parsed parsed = record::Check(text);
    EXPECT_FALSE(parsed.error) << parsed.error->message;
    record::ReplayOptions options;
    options.machine = m_.Get();
    options.runNextTick = [this] {
      ++m_.ticks;
      m_.now += 55;
    };
    options.clockTo = [this](std::uint64_t ms) { m_.now = std::max(m_.now, ms); };
    options.shot = [](const std::string&) {};
    options.say = [this](const std::string& line) { stopped_.said.push_back(line); };
    options.stop = [this](int code, const std::string& message) {
      stopped_.code = code;
      stopped_.message = message;
      stopped_.done = true;
    };
    record::StartReplay(text, std::move(parsed.recording), std::move(options));
    world.live = false;
    world.stopped = &stopped_.done;
    program.Run(m_, world, replayed_);
    const int code = record::Current()->Finish(program.exitCode);
    return stopped_.code >= 0 ? stopped_.code : code;
  }

  FakeMachine m_;
  Log recorded_, replayed_;
  Stopped stopped_;
};

TEST_F(SessionTest, AReplayGivesEveryRecordedAnswerWithoutAskingTheMachine) {
  const std::string text = Record(Program{});
  EXPECT_EQ(0, Replay(text, Program{}));
  EXPECT_EQ(recorded_.answers, replayed_.answers);
  // The data file is read again to check it, the save is written again; nothing else.
  EXPECT_EQ(2, replayed_.machineAsked);
  EXPECT_EQ(-1, stopped_.code) << stopped_.message;
  ASSERT_FALSE(stopped_.said.empty());
  EXPECT_NE(std::string::npos, stopped_.said.back().find("matches")) << stopped_.said.back();
  // The platform's own question inside the program's was passed by.
  EXPECT_EQ(std::string::npos, text.find("can-append")) << text;
  EXPECT_NE(std::string::npos, text.find("read \"fwmap.pic\" 32000 shipped")) << text;
  EXPECT_NE(std::string::npos, text.find("|my roll\\r\\n")) << text;
}

TEST_F(SessionTest, AReplayStopsWhereTheProgramDiffers) {
  const std::string text = Record(Program{});
  const struct {
    const char* what;
    Program program;
    World world;
    int code;
    const char* says;
  } cases[] = {
      {"another question",
       Program{.delayMs = 100},
       {},
       66,
       "it asked for a 100 ms delay where the recording has a 200 ms delay"},
      {"another screen", Program{.secondScreen = 7}, {}, 66, "the screen differs"},
      {"another data file", Program{}, World{.dataFile = "other bytes"}, 66, "\"fwmap.pic\" (line"},
      {"another exit code", Program{.exitCode = 1}, {}, 66, "ended with exit code 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ = FakeMachine{};
    stopped_ = Stopped{};
    replayed_ = Log{};
    const int code = Replay(text, c.program, c.world);
    EXPECT_EQ(c.code, code);
    const std::string said = stopped_.message + (stopped_.said.empty() ? "" : stopped_.said.back());
    EXPECT_NE(std::string::npos, said.find(c.says)) << said;
    record::Uninstall();
  }
}

TEST_F(SessionTest, TheLineNamedIsTheCallWhereTheProgramFirstDiffers) {
  const std::string text = Record(Program{});
  EXPECT_EQ(66, Replay(text, Program{.delayMs = 100}));
  // The delay's word stands on the line of the recording that holds "d200".
  int line = 0, delayLine = 0;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    ++line;
    if (l.find("d200") != std::string::npos) delayLine = line;
  }
  ASSERT_GT(delayLine, 0);
  EXPECT_NE(std::string::npos, stopped_.message.find("at line " + std::to_string(delayLine) + " "))
      << stopped_.message;
}

TEST_F(SessionTest, AWriteThatFailedThenIsNotMadeInTheReplay) {
  const std::string text = Record(Program{}, World{.writeWorks = false});
  EXPECT_NE(std::string::npos, text.find("fail \"No space left on device\"")) << text;
  EXPECT_EQ(0, Replay(text, Program{}));
  EXPECT_EQ(recorded_.answers, replayed_.answers);
  EXPECT_EQ("write failed", replayed_.answers.back());
  EXPECT_EQ(1, replayed_.machineAsked);  // the data file only
}

TEST_F(SessionTest, ARecordingCutShortReplaysToItsEndAndSaysSo) {
  const std::string text = Record(Program{});
  const std::size_t cut = text.find("read \"BigFish.txt\"");
  ASSERT_NE(std::string::npos, cut);
  EXPECT_EQ(65, Replay(text.substr(0, cut), Program{}));
  EXPECT_NE(std::string::npos, stopped_.message.find("cut short")) << stopped_.message;
  // Everything before the cut was answered as recorded.
  ASSERT_GE(replayed_.answers.size(), 35u);
  EXPECT_EQ(std::vector<std::string>(recorded_.answers.begin(), recorded_.answers.begin() + 35),
            std::vector<std::string>(replayed_.answers.begin(), replayed_.answers.begin() + 35));
}

TEST_F(SessionTest, ARecordingThatCannotBeMadeSaysWhyAndLeavesNoSession) {
  record::RecorderOptions options;
  options.path = ::testing::TempDir() + "no such folder/session.rec";
  std::string error;
  EXPECT_FALSE(record::StartRecording(std::move(options), &error));
  EXPECT_EQ("No such file or directory", error);
  EXPECT_EQ(nullptr, record::Current());
}

TEST_F(SessionTest, ARecordingIsNeverWrittenThroughALinkPlantedUnderItsTemporaryName) {
  // The temporary name is guessable (the process id): a link planted there must not be
  // followed, and the file it points to keeps every byte.
  const std::string victim = RecordingPath() + ".victim";
  const std::string planted = RecordingPath() + "." + std::to_string(::getpid()) + ".part";
  std::ofstream(victim, std::ios::binary) << "the victim's own bytes\n";
  ASSERT_EQ(0, ::symlink(victim.c_str(), planted.c_str()));
  const std::string text = Record(Program{});
  EXPECT_EQ("the victim's own bytes\n", ReadAll(victim));
  EXPECT_FALSE(record::Parse(text).error);
  EXPECT_EQ(0, Replay(text, Program{}));
  char target[512] = {};
  EXPECT_GT(::readlink(planted.c_str(), target, sizeof target - 1), 0) << "the link was replaced";
  std::remove(planted.c_str());
  std::remove(victim.c_str());
}

TEST_F(SessionTest, WithoutASessionEveryQuestionGoesToTheMachine) {
  FakeMachine m;
  Log log;
  Program{}.Run(m, World{}, log);
  EXPECT_EQ(38, log.machineAsked);
}

}  // namespace
