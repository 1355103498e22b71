// The parser that reads a recording's words and lines back, a line at a time.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/record/digest.h"
#include "platform/record/format_internal.h"
#include "platform/record/recording.h"

namespace record {
namespace {

constexpr std::int64_t kMaxNumber = 999999999999999999;  // 18 digits
constexpr std::int64_t kScreenWidth = 640, kScreenHeight = 350;
// No session is longer than this: a recording that says more is damaged, and a replay of it
// would run for hours.
constexpr std::uint64_t kMaxCalls = 4000000000ULL;  // some two years of polling
constexpr std::uint64_t kMaxTicks = 1ULL << 30;     // some two years of the timer
constexpr std::uint64_t kMaxRepeats = kMaxCalls;
// The writer's lines are about 100 characters; a file listing of some 30,000 names is the
// longest a program could make. A line's calls are what a reader holds at once.
constexpr std::size_t kLongestLine = 1 << 20;

struct Fault {
  std::string message;
};

// A word of the recording in a message: escaped, and cut when long.
std::string Shown(std::string_view word) {
  constexpr std::size_t kLongest = 40;
  return "'" + Escape(word.substr(0, kLongest)) + (word.size() > kLongest ? "...'" : "'");
}

// A line cut into its words; quoted names are one word with their quotes.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  std::optional<std::string_view> Next() {
    while (at_ < line_.size() && line_[at_] == ' ') ++at_;
    if (at_ >= line_.size()) return std::nullopt;
    const std::size_t start = at_;
    if (line_[at_] == '"') {
      ++at_;
      while (at_ < line_.size() && line_[at_] != '"') at_ += line_[at_] == '\\' ? 2 : 1;
      if (at_ >= line_.size()) throw Fault{"a name without its closing quote"};
      ++at_;
    } else {
      while (at_ < line_.size() && line_[at_] != ' ') ++at_;
    }
    return line_.substr(start, at_ - start);
  }
  std::string_view Need(const char* what) {
    const auto word = Next();
    if (!word) throw Fault{std::string("the line ends where ") + what + " belongs"};
    return *word;
  }
  void End() {
    if (const auto word = Next()) throw Fault{Shown(*word) + " after the end of the line"};
  }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

std::int64_t Number(std::string_view text, const char* what) {
  std::int64_t value = 0;
  const bool digits = !text.empty() && text.size() <= 19 &&
                      text.find_first_not_of("-0123456789") == std::string_view::npos;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!digits || err != std::errc() || end != text.data() + text.size() || value > kMaxNumber ||
      value < -kMaxNumber)
    throw Fault{"bad " + std::string(what) + " " + Shown(text)};
  return value;
}

std::uint64_t Unsigned(std::string_view text, const char* what) {
  const std::int64_t value = Number(text, what);
  if (value < 0) throw Fault{"bad " + std::string(what) + " " + Shown(text)};
  return static_cast<std::uint64_t>(value);
}

std::uint32_t TickCount(std::string_view text) {
  const std::uint64_t ticks = Unsigned(text, "tick count");
  if (ticks > kMaxTicks) throw Fault{"more ticks than any session has"};
  return static_cast<std::uint32_t>(ticks);
}

std::string Name(std::string_view word) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"')
    throw Fault{"a name in quotes belongs where " + Shown(word) + " stands"};
  auto text = Unescape(word.substr(1, word.size() - 2));
  if (!text) throw Fault{"a bad escape in " + Shown(word)};
  return std::move(*text);
}

std::uint64_t DigestWord(std::string_view word) {
  const auto value = ParseHex64(word);
  if (!value) throw Fault{"bad digest " + Shown(word)};
  return *value;
}

void Outcome(Words& words, Call& call, bool withReason) {
  const std::string_view word = words.Need("ok or fail");
  if (word == "ok") return;
  if (word != "fail") throw Fault{"ok or fail belongs where " + Shown(word) + " stands"};
  call.ok = false;
  if (withReason) call.reason = Name(words.Need("the reason"));
}

// The words after a record's own: an optional "+N" for the ticks, then nothing.
void Tail(Words& words, Call& call) {
  if (const auto word = words.Next()) {
    if (word->size() < 2 || (*word)[0] != '+')
      throw Fault{Shown(*word) + " after the end of the line"};
    call.ticks = TickCount(word->substr(1));
    words.End();
  }
}

// The values a device answers for the calls of one number.
std::pair<std::int64_t, std::int64_t> Range(Ask ask) {
  switch (ask) {
    case Ask::kSeed:
      return {0, 0xFFFFFFFFLL};
    case Ask::kAdapter:
      return {0, 10};  // the graphics kit's adapters
    case Ask::kDisplay:
      return {-18, 0};  // no error, or one of the kit's errors
    default:
      return {0, 255};  // the printer's status bits
  }
}

// HH:MM:SS as seconds since midnight.
std::int64_t TimeOfDay(std::string_view word) {
  const std::size_t a = word.find(':'), b = word.find(':', a + 1);
  if (word.size() != 8 || a != 2 || b != 5) throw Fault{"bad time of day " + Shown(word)};
  const std::int64_t h = Number(word.substr(0, 2), "hour");
  const std::int64_t m = Number(word.substr(3, 2), "minute");
  const std::int64_t sec = Number(word.substr(6, 2), "second");
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59)
    throw Fault{"a time no clock shows: " + Shown(word)};
  return h * 3600 + m * 60 + sec;
}

std::optional<Kept> KeptWord(std::string_view word) {
  for (int i = 0; i < 3; ++i)
    if (word == kKeptWords[i]) return static_cast<Kept>(i);
  return std::nullopt;
}

}  // namespace

// Reads a recording a line at a time (Reader).
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {
    Guarded([&] { Header(); });
  }

  // The calls of the next line that holds any, appended to *out as runs; false at the end
  // of the text and at damage.
  bool Next(std::vector<Run>* out) {
    const std::size_t before = out->size();
    sink_ = out;
    bool more = true;
    while (more && out->size() == before && Guarded([&] { more = ReadLine(); })) {
    }
    sink_ = nullptr;
    recording_.lines = line_;
    return !error_ && out->size() > before;
  }

  const Recording& recording() const { return recording_; }
  const std::optional<ParseError>& error() const { return error_; }

 private:
  // The next whole line; nullopt at the end, and for a last line cut off before its end.
  std::optional<std::string_view> NextLine() {
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) {
      at_ = text_.size();
      return std::nullopt;
    }
    std::string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++line_;
    if (line.size() > kLongestLine) throw Fault{"a line longer than any recording writes"};
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // A header line, which must be whole.
  std::string_view HeaderLine(const char* what) {
    const bool empty = at_ >= text_.size();
    const auto line = NextLine();
    if (line) return *line;
    ++line_;
    throw Fault{empty && line_ == 1 ? "an empty file: no recording"
                                    : std::string("the file ends before ") + what};
  }

  void Header() {
    Words first(HeaderLine("its first line"));
    if (first.Need("the form") != kMagic) throw Fault{"not a Finwater recording"};
    const std::int64_t form = Number(first.Need("the form's number"), "form number");
    first.End();
    if (form != kFormat)
      throw Fault{"a recording of form " + std::to_string(form) + "; this program reads form " +
                  std::to_string(kFormat)};
    const std::string_view program = HeaderLine("the program line");
    if (!program.starts_with("program ")) throw Fault{"the program line is missing"};
    recording_.program = std::string(program.substr(8));
    Words words(HeaderLine("the ticks-origin line"));
    if (words.Need("ticks-origin") != "ticks-origin")
      throw Fault{"the ticks-origin line is missing"};
    recording_.ticksOrigin = Unsigned(words.Need("the origin"), "origin");
    words.End();
  }

  // Runs `read`; false, with the damage kept, when it finds the recording damaged.
  template <typename Read>
  bool Guarded(const Read& read) {
    if (error_) return false;
    try {
      read();
      return true;
    } catch (const Fault& fault) {
      error_ = ParseError{line_, fault.message};
      return false;
    }
  }

  // One line: calls, a comment or the end line; false at the end of the text.
  bool ReadLine() {
    const auto line = NextLine();
    if (!line) return false;
    if (line->empty() || (*line)[0] == '#') return true;
    if (recording_.ended) throw Fault{"a line after the end line"};
    if ((*line)[0] == '|' || (*line)[0] == '%')
      throw Fault{"bytes of a file without a read before them"};
    Line(*line);
    return true;
  }

  void Line(std::string_view line) {
    Words words(line);
    const std::string_view first = *words.Next();
    if (first == "end") return End(words);
    for (const RecordKind& r : kRecords) {
      if (first == r.keyword) return Record(r.ask, words);
    }
    WordLine(line);
  }

  void End(Words& words) {
    recording_.exitCode = static_cast<int>(Number(words.Need("the exit code"), "exit code"));
    recording_.finalDigest = DigestWord(words.Need("the final digest"));
    if (const auto in = words.Next()) {
      if (*in != "in") throw Fault{Shown(*in) + " after the end line's digest"};
      recording_.endedIn = Question(words.Need("the question"));
      words.End();
    }
    recording_.ended = true;
    recording_.endLine = line_;
  }

  void Add(Call call) {
    call.line = line_;
    Run run;
    run.calls.push_back(std::move(call));
    Keep(std::move(run));
  }

  // A run into the recording, counting the calls and ticks it stands for.
  void Keep(Run run) {
    std::uint64_t ticks = 0;
    for (const Call& call : run.calls) ticks += call.ticks;  // a line's worth: far from the top
    // Each sum is checked before it is made, so that none can wrap round.
    const auto add = [&](std::uint64_t& sum, std::uint64_t each, std::uint64_t most) {
      if (each != 0 && (run.count > (most - sum) / each))
        throw Fault{"more calls or ticks than any session has"};
      sum += each * run.count;
    };
    add(calls_, run.calls.size(), kMaxCalls);
    add(ticks_, ticks, kMaxTicks);
    sink_->push_back(std::move(run));
  }

  void Record(Ask ask, Words& words) {
    Call call;
    call.ask = ask;
    switch (ask) {
      case Ask::kDate: {
        const std::string_view date = words.Need("the date");
        if (date.size() < 5 || date.find('-') == std::string_view::npos) throw Fault{"bad date"};
        const std::size_t a = date.find('-'), b = date.find('-', a + 1);
        if (b == std::string_view::npos) throw Fault{"bad date " + Shown(date)};
        call.n[0] = Number(date.substr(0, a), "year");
        call.n[1] = Number(date.substr(a + 1, b - a - 1), "month");
        call.n[2] = Number(date.substr(b + 1), "day");
        if (call.n[0] < 1 || call.n[0] > 9999 || call.n[1] < 1 || call.n[1] > 12 || call.n[2] < 1 ||
            call.n[2] > 31)
          throw Fault{"a date no calendar has: " + Shown(date)};
        const auto next = words.Next();
        if (next && next->find(':') != std::string_view::npos) {
          call.n[3] = TimeOfDay(*next);
        } else if (next) {
          return TailFrom(*next, words, std::move(call));
        }
        break;
      }
      case Ask::kSeed:
      case Ask::kAdapter:
      case Ask::kDisplay:
      case Ask::kPrinterStatus: {
        call.n[0] = Number(words.Need("the value"), "value");
        const auto [least, most] = Range(ask);
        if (call.n[0] < least || call.n[0] > most)
          throw Fault{"a value no device gives: " + std::to_string(call.n[0])};
        break;
      }
      case Ask::kFind:
      case Ask::kResolve: {
        call.name = Name(words.Need("the name"));
        if (words.Need("':'") != ":") throw Fault{"':' belongs after the name"};
        std::optional<std::string_view> found;
        while ((found = words.Next()) && (*found)[0] == '"') call.names.push_back(Name(*found));
        if (ask == Ask::kResolve && call.names.size() > 1) throw Fault{"more than one name found"};
        if (found) return TailFrom(*found, words, std::move(call));
        break;
      }
      case Ask::kExists:
      case Ask::kCanAppend:
        call.name = Name(words.Need("the name"));
        call.n[0] = Number(words.Need("0 or 1"), "answer");
        if (call.n[0] != 0 && call.n[0] != 1) throw Fault{"0 or 1 belongs after the name"};
        break;
      case Ask::kFreeSpace:
        call.size = Unsigned(words.Need("the bytes free"), "byte count");
        break;
      case Ask::kFileSize: {
        call.name = Name(words.Need("the name"));
        const std::string_view size = words.Need("the size");
        call.ok = size != "none";
        if (call.ok) call.size = Unsigned(size, "size");
        break;
      }
      case Ask::kCountLines: {
        call.name = Name(words.Need("the name"));
        call.bytes = Name(words.Need("the start of the lines"));
        const std::string_view count = words.Need("the count");
        call.ok = count != "none";
        if (call.ok) call.size = Unsigned(count, "count");
        break;
      }
      case Ask::kRead:
        return Read(words, std::move(call));
      case Ask::kWrite:
      case Ask::kAppend:
        call.name = Name(words.Need("the name"));
        call.size = Unsigned(words.Need("the size"), "size");
        call.digest = DigestWord(words.Need("the digest"));
        Outcome(words, call, true);
        break;
      case Ask::kPrint:
        call.size = Unsigned(words.Need("the size"), "size");
        call.digest = DigestWord(words.Need("the digest"));
        Outcome(words, call, false);
        break;
      case Ask::kShot:
        call.name = Name(words.Need("the picture's name"));
        break;
      default:
        break;
    }
    Tail(words, call);
    Add(std::move(call));
  }

  // A listing whose last word was no name: the ticks, then the end.
  void TailFrom(std::string_view word, Words& words, Call call) {
    if (word.size() < 2 || word[0] != '+') throw Fault{Shown(word) + " after the end of the line"};
    call.ticks = TickCount(word.substr(1));
    words.End();
    Add(std::move(call));
  }

  void Read(Words& words, Call call) {
    call.name = Name(words.Need("the name"));
    call.n[0] = Number(words.Need("the most bytes"), "byte limit");
    const std::string_view how = words.Need("how the bytes are kept");
    if (how == "fail") {
      call.ok = false;
      call.reason = Name(words.Need("the reason"));
    } else {
      const auto kept = KeptWord(how);
      if (!kept)
        throw Fault{"shipped, written, whole or fail belongs where " + Shown(how) + " stands"};
      call.kept = *kept;
      call.size = Unsigned(words.Need("the size"), "size");
      call.digest = DigestWord(words.Need("the digest"));
      if (call.n[0] < 0 || call.size > static_cast<std::uint64_t>(call.n[0]))
        throw Fault{"more bytes read than the read takes"};
    }
    Tail(words, call);
    const int line = line_;
    if (call.ok && call.kept == Kept::kWhole && !Bytes(call)) return;  // cut off in its bytes
    call.line = line;
    Run run;
    run.calls.push_back(std::move(call));
    Keep(std::move(run));
  }

  // The lines of a read kept whole; false when the recording ends in them.
  bool Bytes(Call& call) {
    const int readLine = line_;
    while (call.bytes.size() < call.size) {
      const auto line = NextLine();
      if (!line) return false;
      std::optional<std::string> bytes;
      if (!line->empty() && (*line)[0] == '|') {
        bytes = Unescape(line->substr(1));
      } else if (!line->empty() && (*line)[0] == '%') {
        bytes = FromBase64(line->substr(1));
      } else {
        throw Fault{"the bytes of the read on line " + std::to_string(readLine) + " end early"};
      }
      if (!bytes) throw Fault{"bad bytes of a file"};
      if (call.bytes.size() + bytes->size() > call.size)
        throw Fault{"more bytes than the read on line " + std::to_string(readLine) + " says"};
      call.bytes += *bytes;
    }
    if (DigestOf(call.bytes) != call.digest)
      throw Fault{"the bytes of the read on line " + std::to_string(readLine) +
                  " do not match their digest"};
    return true;
  }

  // A line of device words, with runs in parentheses.
  void WordLine(std::string_view line) {
    Words words(line);
    std::optional<Run> run;
    while (const auto next = words.Next()) {
      std::string_view word = *next;
      bool opens = false, closes = false;
      std::uint64_t count = 1;
      if (word[0] == '(') {
        if (run) throw Fault{"a run inside a run"};
        opens = true;
        word.remove_prefix(1);
      }
      if (const std::size_t close = word.find(")*"); close != std::string_view::npos) {
        if (!run && !opens) throw Fault{"a run's end without its start"};
        closes = true;
        count = Unsigned(word.substr(close + 2), "repeat count");
        if (count < 1 || count > kMaxRepeats) throw Fault{"bad repeat count"};
        word = word.substr(0, close);
      }
      if (opens) run.emplace();
      Call call = DeviceWord(word, run.has_value());
      if (run) {
        run->calls.push_back(std::move(call));
      } else {
        Add(std::move(call));
      }
      if (closes) {
        run->count = count;
        Keep(std::move(*run));
        run.reset();
      }
    }
    if (run) throw Fault{"a run not closed on its line"};
  }

  // A device call's question alone (QuestionWord).
  Call Question(std::string_view word) {
    Call call;
    call.line = line_;
    for (const WordKind& w : kWords) {
      if (word[0] != w.letter) continue;
      call.ask = w.ask;
      const int count = PassesNumbers(w.ask) ? w.numbers : 0;
      std::size_t from = 1;
      for (int i = 0; i < count; ++i) {
        const std::size_t comma = i + 1 < count ? word.find(',', from) : word.size();
        if (comma == std::string_view::npos || from > word.size())
          throw Fault{Shown(word) + " needs " + std::to_string(count) + " numbers"};
        call.n[i] = Number(word.substr(from, comma - from), "number");
        from = comma + 1;
      }
      if (count == 0 && word.size() != 1) throw Fault{"bad question " + Shown(word)};
      return call;
    }
    throw Fault{"unknown question " + Shown(word)};
  }

  Call DeviceWord(std::string_view word, bool inRun) {
    if (word.empty()) throw Fault{"an empty word"};
    Call call;
    call.line = line_;
    const WordKind* kind = nullptr;
    for (const WordKind& w : kWords) {
      if (word[0] == w.letter || (w.yes && word[0] == w.yes)) kind = &w;
    }
    if (!kind) throw Fault{"unknown word " + Shown(word)};
    call.ask = kind->ask;
    if (kind->yes) call.n[0] = word[0] == kind->yes;
    std::string_view rest = word.substr(1);
    if (kind->ask == Ask::kScreen) {
      if (rest.size() != 8) throw Fault{"bad screen digest " + Shown(word)};
      call.digest = DigestWord("00000000" + std::string(rest));
      return call;
    }
    // The numbers, up to '+' or '@'.
    const std::size_t numbersEnd = std::min(rest.find('+'), rest.find('@'));
    const std::string_view numbers = rest.substr(0, std::min(numbersEnd, rest.size()));
    rest.remove_prefix(numbers.size());
    int count = 0;
    if (!numbers.empty()) {
      std::size_t from = 0;
      for (;;) {
        const std::size_t comma = numbers.find(',', from);
        if (count == 4) throw Fault{"too many numbers in " + Shown(word)};
        call.n[count++] = Number(numbers.substr(from, comma - from), "number");
        if (comma == std::string_view::npos) break;
        from = comma + 1;
      }
    }
    if (count != kind->numbers && !(kind->noneToo && count == 0))
      throw Fault{Shown(word) + " needs " + std::to_string(kind->numbers) + " numbers"};
    if (!rest.empty() && rest[0] == '+') {
      rest.remove_prefix(1);
      const std::size_t end = std::min(rest.find('@'), rest.size());
      call.ticks = end == 0 ? 1 : TickCount(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    if (!rest.empty()) {
      if (rest[0] != '@') throw Fault{"bad word " + Shown(word)};
      if (inRun) throw Fault{"a time inside a run"};
      // A clock reading is its own time: the writer never puts one after it.
      if (call.ask == Ask::kClock) throw Fault{"a time after a clock reading in " + Shown(word)};
      Later(static_cast<std::int64_t>(Unsigned(rest.substr(1), "time")), word);
      call.atMs = lastMs_;
    }
    Settle(call, count, inRun, word);
    return call;
  }

  // What a word means beyond its numbers: clock readings and mouse readings as the last one.
  // Numbers no device gives are damage: the program trusts its devices.
  void Settle(Call& call, int count, bool inRun, std::string_view word) {
    const auto fault = [&](const char* what) { throw Fault{what + (" in " + Shown(word))}; };
    switch (call.ask) {
      case Ask::kReadKey:
        if (call.n[0] < 0 || call.n[0] > 255) fault("a key code out of range");
        break;
      case Ask::kDiscardKeys:
        if (count > 0 && call.n[0] < 1) fault("a flush of no keys (written x)");
        if (count > 0 && (call.n[1] < 0 || call.n[1] > 255)) fault("a key code out of range");
        break;
      case Ask::kMouseReset:
        if (call.n[0] != 0 && call.n[0] != 1) fault("a mouse reset answering neither 0 nor 1");
        break;
      case Ask::kMouseRead:
        if (count > 0 && (call.n[0] < 0 || call.n[0] > 7 || call.n[1] < 0 ||
                          call.n[1] >= kScreenWidth || call.n[2] < 0 || call.n[2] >= kScreenHeight))
          fault("a mouse reading off the screen");
        break;
      default:
        break;
    }
    if (call.ask == Ask::kClock) {
      if (inRun) throw Fault{"a clock reading inside a run"};
      Later(call.n[0], word);
      call.n[0] = lastMs_;
    } else if (call.ask == Ask::kMouseRead) {
      if (count == 0) {
        if (lastReading_[0] < 0) throw Fault{"a mouse read as the last before any reading"};
        std::copy(lastReading_.begin(), lastReading_.end(), call.n.begin());
      } else {
        if (inRun) throw Fault{"a new mouse reading inside a run"};
        std::copy(call.n.begin(), call.n.begin() + 3, lastReading_.begin());
      }
    }
  }

  // The time noted moved on by `ms`: the times of a recording add up, and no sum may pass
  // the largest number a recording holds (ten times near it would overflow).
  void Later(std::int64_t ms, std::string_view word) {
    if (ms < 0) throw Fault{"a clock going back in " + Shown(word)};
    if (ms > kMaxNumber - lastMs_) throw Fault{"a time past any session's in " + Shown(word)};
    lastMs_ += ms;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 0;
  Recording recording_;  // the header, and the end once read; the calls go to sink_
  std::vector<Run>* sink_ = nullptr;
  std::optional<ParseError> error_;
  std::int64_t lastMs_ = 0;
  std::array<std::int64_t, 3> lastReading_{-1, -1, -1};
  std::uint64_t calls_ = 0, ticks_ = 0;
};

Reader::Reader(std::string_view text) : parser_(std::make_unique<Parser>(text)) {}
Reader::~Reader() = default;

bool Reader::Next(std::vector<Run>* out) {
  return parser_->Next(out);
}

const Recording& Reader::recording() const {
  return parser_->recording();
}

const std::optional<ParseError>& Reader::error() const {
  return parser_->error();
}

Parsed Parse(std::string_view text) {
  Reader reader(text);
  std::vector<Run> runs;
  while (reader.Next(&runs)) {
  }
  Parsed out{reader.recording(), reader.error()};
  out.recording.runs = std::move(runs);
  return out;
}

Parsed Check(std::string_view text) {
  Reader reader(text);
  std::vector<Run> line;
  do line.clear();
  while (reader.Next(&line));
  return {reader.recording(), reader.error()};
}

}  // namespace record
