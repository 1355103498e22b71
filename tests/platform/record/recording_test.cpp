// The form of a recording: what the writer writes the parser reads back call for call,
// runs fold without changing what they stand for, a file cut off anywhere is a shorter
// recording and never an error, and a damaged one is an error with its line.
#include "platform/record/recording.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/record/digest.h"

namespace {

using record::Ask;
using record::Call;

Call Make(Ask ask, std::array<std::int64_t, 4> n = {}, std::int64_t atMs = -1,
          std::uint32_t ticks = 0) {
  Call call;
  call.ask = ask;
  call.n = n;
  call.atMs = atMs;
  call.ticks = ticks;
  return call;
}

Call Named(Ask ask, std::string name) {
  Call call;
  call.ask = ask;
  call.name = std::move(name);
  return call;
}

Call ReadWhole(std::string name, std::string bytes) {
  Call call = Named(Ask::kRead, std::move(name));
  call.n[0] = 65536;
  call.kept = record::Kept::kWhole;
  call.size = bytes.size();
  call.digest = record::DigestOf(bytes);
  call.bytes = std::move(bytes);
  return call;
}

// Every call of a recording, its runs unfolded.
std::vector<Call> Unfold(const record::Recording& recording) {
  std::vector<Call> calls;
  for (const record::Run& run : recording.runs)
    for (std::uint64_t i = 0; i < run.count; ++i)
      calls.insert(calls.end(), run.calls.begin(), run.calls.end());
  return calls;
}

// The fields a call's kind gives meaning to.
void ExpectSame(const Call& want, const Call& got, std::size_t index) {
  SCOPED_TRACE("call " + std::to_string(index) + ": " + record::Describe(want));
  EXPECT_EQ(want.ask, got.ask);
  if (want.ask == Ask::kScreen) {
    EXPECT_EQ(want.digest & 0xFFFFFFFFu, got.digest);
    return;
  }
  EXPECT_EQ(want.n, got.n);
  EXPECT_EQ(want.name, got.name);
  EXPECT_EQ(want.names, got.names);
  EXPECT_EQ(want.ok, got.ok);
  EXPECT_EQ(want.reason, got.reason);
  EXPECT_EQ(want.ticks, got.ticks);
  EXPECT_EQ(want.atMs, got.atMs);
  if (want.ask == Ask::kRead || want.ask == Ask::kWrite || want.ask == Ask::kPrint ||
      want.ask == Ask::kAppend || want.ask == Ask::kFreeSpace || want.ask == Ask::kFileSize) {
    EXPECT_EQ(want.size, got.size);
    EXPECT_EQ(want.digest, got.digest);
    EXPECT_EQ(want.kept, got.kept);
    EXPECT_EQ(want.bytes, got.bytes);
  }
}

record::Parsed WriteAndParse(const std::vector<Call>& calls, int exitCode = 0,
                             std::uint64_t digest = 42) {
  record::Writer writer("finwater 9.9", 7);
  std::string text;
  for (const Call& call : calls) writer.Add(call);
  writer.End(exitCode, digest, nullptr);
  text += writer.Take(true);
  return record::Parse(text);
}

void ExpectRoundTrip(const std::vector<Call>& calls) {
  const record::Parsed parsed = WriteAndParse(calls);
  ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
  const std::vector<Call> got = Unfold(parsed.recording);
  ASSERT_EQ(calls.size(), got.size());
  for (std::size_t i = 0; i < calls.size(); ++i) ExpectSame(calls[i], got[i], i);
}

TEST(RecordingForm, EveryKindOfCallComesBackAsItWasWritten) {
  Call mouse = Make(Ask::kMouseRead, {1, 320, 175}, 1750);
  Call find = Named(Ask::kFind, "*.map");
  find.names = {"farmpond.map", "odd \"name\"\\ \x01\xff.map"};
  Call found = Named(Ask::kResolve, "bigfish.txt");
  found.names = {"BigFish.txt"};
  Call size = Named(Ask::kFileSize, "FINWTR.SAV");
  size.size = 58723;
  Call noSize = Named(Ask::kFileSize, "none");
  noSize.ok = false;
  Call freeSpace = Make(Ask::kFreeSpace);
  freeSpace.size = 123456789012ULL;
  Call shipped = Named(Ask::kRead, "fwmap.pic");
  shipped.n[0] = 15812;
  shipped.size = 15812;
  shipped.digest = 0x0123456789ABCDEFULL;
  Call written = shipped;
  written.kept = record::Kept::kWritten;
  Call unreadable = Named(Ask::kRead, "gone.map");
  unreadable.n[0] = 65536;
  unreadable.ok = false;
  unreadable.reason = "No such file or directory";
  Call write = Named(Ask::kWrite, "FINWTR.SAV");
  write.size = 58723;
  write.digest = 77;
  Call full = write;
  full.ok = false;
  full.reason = "No space left on device";
  Call print = Make(Ask::kPrint);
  print.size = 40;
  print.digest = 99;
  Call printFailed = print;
  printFailed.ok = false;
  Call shot = Named(Ask::kShot, "Finwater-20240501-120000.png");
  Call counted = Named(Ask::kCountLines, "ANGLER.LOG");
  counted.bytes = "day,\"O'NEIL, J\",farmpond.map,";
  counted.size = 41;
  Call notCounted = Named(Ask::kCountLines, "ANGLER.LOG");
  notCounted.bytes = "day,";
  notCounted.ok = false;
  Call screen = Make(Ask::kScreen);
  screen.digest = 0xDEADBEEFCAFEF00DULL;
  std::string binary(600, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);

  ExpectRoundTrip({
      Make(Ask::kAdapter, {9}),
      Make(Ask::kDisplay, {0}),
      Make(Ask::kDate, {2024, 5, 1}),
      Make(Ask::kDate, {2024, 5, 1, 23 * 3600 + 59 * 60 + 58}),
      counted,
      notCounted,
      Make(Ask::kSeed, {4294967295}),
      screen,
      Make(Ask::kKeyTest, {0}),
      Make(Ask::kKeyTest, {1}, 1200, 3),
      Make(Ask::kReadKey, {0}, 1200),
      Make(Ask::kReadKey, {248}, 1201, 1),
      Make(Ask::kKeyOrClose, {1}, 1500, 20),
      Make(Ask::kKeyOrClose, {0}, 1600),
      Make(Ask::kDiscardKeys, {0}),
      Make(Ask::kDiscardKeys, {3, 121}, 1700),
      Make(Ask::kMouseReset, {1}, 1700),
      mouse,
      Make(Ask::kMouseRead, {1, 320, 175}),
      Make(Ask::kMouseMove, {115, 16}),
      Make(Ask::kMouseRange, {0, 628, 0, 334}),
      Make(Ask::kMouseRange, {-5, 700, 9, -1}),
      Make(Ask::kDelay, {200}, -1, 4),
      Make(Ask::kClock, {2500}),
      Make(Ask::kCloseTest, {0}),
      Make(Ask::kCloseTest, {1}, 2600),
      Make(Ask::kCloseTake, {1}, 2600),
      find,
      found,
      Named(Ask::kResolve, "missing"),
      Make(Ask::kExists, {1}),
      Make(Ask::kCanAppend, {0}),
      size,
      noSize,
      freeSpace,
      shipped,
      written,
      unreadable,
      ReadWhole("BigFish.txt", "Lake Whitmore\r\n12.5 lb\r\n\ttab \\ \"quoted\"\r\nno end"),
      ReadWhole("FINWTR.SAV", binary),
      ReadWhole("empty.txt", ""),
      write,
      full,
      print,
      printFailed,
      Make(Ask::kPrinterStatus, {144}),
      shot,
  });
}

TEST(RecordingForm, TheEndLineKeepsTheCodeTheDigestAndTheQuestionEndedIn) {
  record::Writer writer("finwater 1.3", 3);
  const Call delay = Make(Ask::kDelay, {350});
  writer.End(3, 0xFEDCBA9876543210ULL, &delay);
  const record::Parsed parsed = record::Parse(writer.Take(true));
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  const record::Recording& r = parsed.recording;
  EXPECT_EQ("finwater 1.3", r.program);
  EXPECT_EQ(3u, r.ticksOrigin);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(3, r.exitCode);
  EXPECT_EQ(0xFEDCBA9876543210ULL, r.finalDigest);
  ASSERT_TRUE(r.endedIn);
  EXPECT_TRUE(record::SameQuestion(delay, *r.endedIn));
  EXPECT_FALSE(record::SameQuestion(Make(Ask::kDelay, {200}), *r.endedIn));
}

// Waiting as the window waits: polls of the keys, the close request and the mouse, each
// poll of a device sleeping 20 ms or until the timer's next tick, which then runs; a
// message's pauses of 200 ms with the ticks that fall in them; now and then a key.
std::vector<Call> Waiting(std::uint32_t seed, int polls) {
  std::mt19937 random(seed);
  std::vector<Call> calls{Make(Ask::kMouseRead, {0, 320, 175}, 0)};
  double ms = 0, nextTick = 54.925;
  // A poll that finds nothing sleeps 20 ms, or less when the next tick comes first.
  auto poll = [&](Call call, double most) {
    ms = std::min(ms + most, std::max(ms, nextTick));
    for (; nextTick <= ms + 1e-9; nextTick += 54.925) ++call.ticks;
    calls.push_back(call);
  };
  for (int i = 0; i < polls; ++i) {
    const bool message = (i / 1000) % 2 == 1;
    poll(Make(Ask::kKeyTest, {0}), 20);
    if (message) {
      poll(Make(Ask::kCloseTest, {0}), 0);
      Call pause = Make(Ask::kDelay, {200});
      ms += 200;
      for (; nextTick <= ms; nextTick += 54.925) ++pause.ticks;
      calls.push_back(pause);
    } else {
      poll(Make(Ask::kCloseTake, {0}), 0);
      poll(Make(Ask::kMouseRead, {0, 320, 175}), 20);
    }
    if (random() % 2000 == 0) {
      const auto at = static_cast<std::int64_t>(ms);
      calls.push_back(Make(Ask::kKeyTest, {1}, at));
      calls.push_back(Make(Ask::kReadKey, {static_cast<std::int64_t>(random() % 128)}, at));
    }
  }
  return calls;
}

TEST(RecordingForm, AWaitFoldsIntoRunsAndUnfoldsIntoTheSameCalls) {
  const std::vector<Call> calls = Waiting(1, 20000);  // some 27 minutes of the window waiting
  record::Writer writer("finwater 1.3", 0);
  for (const Call& call : calls) writer.Add(call);
  writer.End(0, 0, nullptr);
  const std::string text = writer.Take(true);
  EXPECT_LT(text.size(), 16000u) << "some 50000 calls of waiting should fold into runs";
  const record::Parsed parsed = record::Parse(text);
  ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
  const std::vector<Call> got = Unfold(parsed.recording);
  ASSERT_EQ(calls.size(), got.size());
  for (std::size_t i = 0; i < calls.size(); ++i) ExpectSame(calls[i], got[i], i);
}

// The file is written in pieces as the game plays, with a run still repeating held back; the
// pieces make the same recording whenever they are taken.
TEST(RecordingForm, PiecesTakenAtAnyTimeMakeTheSameRecording) {
  const std::vector<Call> calls = Waiting(2, 3000);
  std::string whole;
  {
    record::Writer writer("finwater 1.3", 0);
    for (const Call& call : calls) writer.Add(call);
    writer.End(0, 5, nullptr);
    whole = writer.Take(true);
  }
  std::mt19937 random(3);
  record::Writer writer("finwater 1.3", 0);
  std::string pieces;
  for (const Call& call : calls) {
    writer.Add(call);
    if (random() % 40 == 0) pieces += writer.Take(false);
  }
  writer.End(0, 5, nullptr);
  pieces += writer.Take(true);
  const std::vector<Call> a = Unfold(record::Parse(whole).recording);
  const record::Parsed parsed = record::Parse(pieces);
  ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
  const std::vector<Call> b = Unfold(parsed.recording);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], i);
}

TEST(RecordingForm, AFileCutOffAnywhereIsTheRecordingUpToTheCut) {
  std::vector<Call> calls = Waiting(4, 300);
  calls.insert(calls.begin() + 100, ReadWhole("BigStr.txt", "one\r\ntwo\r\nthree\r\n"));
  const record::Parsed full = WriteAndParse(calls);
  ASSERT_FALSE(full.error);
  record::Writer writer("finwater 1.3", 0);
  for (const Call& call : calls) writer.Add(call);
  writer.End(0, 42, nullptr);
  const std::string text = writer.Take(true);
  const std::vector<Call> all = Unfold(full.recording);
  const std::size_t headerEnd = text.find('\n', text.find("ticks-origin")) + 1;
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    const record::Parsed parsed = record::Parse(text.substr(0, cut));
    if (cut < headerEnd) {
      EXPECT_TRUE(parsed.error) << "cut at " << cut;  // no recording at all yet
      continue;
    }
    ASSERT_FALSE(parsed.error) << "cut at " << cut << ": " << parsed.error->message;
    EXPECT_FALSE(parsed.recording.ended) << "cut at " << cut;
    const std::vector<Call> got = Unfold(parsed.recording);
    ASSERT_LE(got.size(), all.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(all[i].ask, got[i].ask) << "cut at " << cut;
  }
  EXPECT_TRUE(record::Parse(text).recording.ended);
}

struct Damage {
  const char* body;
  int line;
  const char* says;
};

TEST(RecordingForm, ADamagedRecordingIsAnErrorWithItsLine) {
  const Damage cases[] = {
      {"zz\n", 4, "unknown word 'zz'"},
      {"k k\nk (k (q)*2)*3\n", 5, "a run inside a run"},
      {"(k K@5)*3\n", 4, "a time inside a run"},
      {"(k t5)*3\n", 4, "a clock reading inside a run"},
      {"t5@3\n", 4, "a time after a clock reading"},
      {"m1,2,3@0 (k m4,5,6)*2\n", 4, "a new mouse reading inside a run"},
      {"m\n", 4, "a mouse read as the last before any reading"},
      {"(k q\n", 4, "a run not closed on its line"},
      {"k q)*3\n", 4, "a run's end without its start"},
      {"(k)*0\n", 4, "bad repeat count"},
      {"r\n", 4, "needs 1 numbers"},
      {"g1,2,3\n", 4, "needs 4 numbers"},
      {"r1,2,3,4,5\n", 4, "too many numbers"},
      {"d12x\n", 4, "bad number"},
      {"=12345\n", 4, "bad screen digest"},
      {"exists \"a\n", 4, "without its closing quote"},
      {"exists \"a\" 2\n", 4, "0 or 1"},
      {"read \"a\" 10 stolen 3 0000000000000000\n", 4, "shipped, written, whole or fail"},
      {"read \"a\" 10 whole 3 0000000000000000\n|abc\n", 5, "do not match their digest"},
      {"read \"a\" 10 whole 3 e71fa2190541574b\n|ab\nk\n", 6, "end early"},
      {"read \"a\" 10 whole 1 af63bd4c8601b7be\n|abc\n", 5, "more bytes than"},
      {"|abc\n", 4, "without a read before them"},
      {"write \"a\" 1 000000000000000g ok\n", 4, "bad digest"},
      {"write \"a\" 1 0000000000000000 maybe\n", 4, "ok or fail"},
      {"shot Finwater.png\n", 4, "a name in quotes"},
      {"exists \"\\q\" 1\n", 4, "a bad escape"},
      {"end 0 0000000000000000\nk\n", 5, "a line after the end line"},
      {"end 0 0000000000000000 in zz\n", 4, "unknown question"},
      {"free 1 2\n", 4, "after the end of the line"},
      {"r256\n", 4, "a key code out of range"},
      {"x0,27\n", 4, "a flush of no keys"},
      {"m1,640,0@0\n", 4, "a mouse reading off the screen"},
      {"m8,0,0@0\n", 4, "a mouse reading off the screen"},
      {"M2\n", 4, "neither 0 nor 1"},
      {"date 1992-13-07\n", 4, "a date no calendar has"},
      {"date 1992-03-07 24:00:00\n", 4, "a time no clock shows"},
      {"date 1992-03-07 9:00:00\n", 4, "bad time of day"},
      {"count \"ANGLER.LOG\" \"day,\" -1\n", 4, "bad count"},
      {"seed 4294967296\n", 4, "a value no device gives"},
      {"display 5\n", 4, "a value no device gives"},
      {"read \"a\" 10 shipped 11 0000000000000000\n", 4, "more bytes read than the read takes"},
      // Sums that would pass their range: each word alone is a number a recording holds.
      {"K@999999999999999999 K@999999999999999999\n", 4, "a time past any session's"},
      {"t999999999999999999\nt999999999999999999\n", 5, "a time past any session's"},
      {"(k+1073741824 k+1073741824)*4000000000\n", 4, "more calls or ticks"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.body);
    const record::Parsed parsed = record::Parse(
        std::string("finwater-recording 1\nprogram finwater 1.3\nticks-origin 0\n") + d.body);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(d.line, parsed.error->line);
    EXPECT_NE(std::string::npos, parsed.error->message.find(d.says)) << parsed.error->message;
  }
}

TEST(RecordingForm, TheHeaderNamesTheFormAndARecordingOfAnotherFormIsRefused) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "an empty file"},
      {"PNG\n", "not a Finwater recording"},
      {"finwater-recording 2\nprogram finwater 2.0\nticks-origin 0\n", "this program reads form 1"},
      {"finwater-recording 1\nticks-origin 0\n", "the program line is missing"},
      {"finwater-recor", "the file ends before its first line"},
      {"finwater-recording 1\nprogram finwater 1.3\nticks-or",
       "the file ends before the ticks-origin line"},
      {"finwater-recording 1\nprogram finwater 1.3\nk\n", "the ticks-origin line is missing"},
  };
  for (const auto& c : cases) {
    const record::Parsed parsed = record::Parse(c.text);
    ASSERT_TRUE(parsed.error) << c.text;
    EXPECT_NE(std::string::npos, parsed.error->message.find(c.says)) << parsed.error->message;
  }
}

TEST(RecordingForm, BytesKeptWholeAreTextWhenTheyAreTextAndBase64Otherwise) {
  const record::Parsed text = WriteAndParse({ReadWhole("BigFish.txt", "Lake\r\nLine two\r\n")});
  ASSERT_FALSE(text.error);
  record::Writer writer("finwater 1.3", 0);
  writer.Add(ReadWhole("BigFish.txt", "Lake\r\nLine two\r\n"));
  writer.Add(ReadWhole("FINWTR.SAV", std::string("\x00\x01\x02", 3)));
  const std::string out = writer.Take(true);
  EXPECT_NE(std::string::npos, out.find("|Lake\\r\\n\n|Line two\\r\\n\n")) << out;
  EXPECT_NE(std::string::npos, out.find("%AAEC\n")) << out;
}

}  // namespace
