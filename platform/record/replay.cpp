// Replay: each question the program asks gets the answer the recording holds for it, with
// the timer ticks that ran then and the clock of then, so the program runs as it ran.
//
// A question the recording does not hold next (another kind, other arguments, a screen
// that differs) means the program is not the one that was recorded: the replay stops there
// and says where. A data file is read from the directory the replay runs in and must be the
// one the recording was made with; the player's own files come from the recording. Writes
// are made as they were, so the replay leaves the files the session left.
#include <cstdio>
#include <map>

#include "platform/record/answers.h"
#include "platform/record/digest.h"

namespace record {
namespace {

std::string Seconds(std::uint64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000);
  return text;
}

// The calls of a recording one by one, read a line at a time and runs unfolded as they are
// walked. A call pointed at stays valid until the next Advance.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : reader_(text) { Settle(); }

  const Call* Peek() const { return run_ < runs_.size() ? &runs_[run_].calls[call_] : nullptr; }
  void Advance() {
    if (++call_ == runs_[run_].calls.size()) {
      call_ = 0;
      if (++repeat_ == runs_[run_].count) {
        repeat_ = 0;
        ++run_;
      }
    }
    Settle();
  }

 private:
  void Settle() {
    for (;;) {
      while (run_ < runs_.size() && runs_[run_].calls.empty()) ++run_;
      if (run_ < runs_.size()) return;
      runs_.clear();
      run_ = 0;
      if (!reader_.Next(&runs_)) return;
    }
  }

  Reader reader_;
  std::vector<Run> runs_;  // the line being walked
  std::size_t run_ = 0;
  std::size_t call_ = 0;
  std::uint64_t repeat_ = 0;
};

class Replayer : public Session {
 public:
  Replayer(std::string text, Recording checked, ReplayOptions options)
      : Session(options.machine),
        text_(std::move(text)),
        recording_(std::move(checked)),
        options_(std::move(options)),
        cursor_(text_) {}

  Call Answer(Call asked, const std::function<void(Call&)>& real) override {
    if (!stopped_) CheckScreen();
    const Call* recorded = stopped_ ? nullptr : Next();
    if (!stopped_ && !recorded) AfterTheEnd(asked);
    if (!stopped_ && !SameQuestion(asked, *recorded))
      Diverge(*recorded, "it asked for " + Describe(asked) + " where the recording has " +
                             Describe(*recorded));
    if (stopped_) {
      const Guard inside(this);
      real(asked);
      return asked;
    }
    Call answer = *recorded;
    cursor_.Advance();
    ++answers_;
    const std::uint64_t startMs = machine_.nowMs();
    if (!Carry(asked, answer, real)) return asked;
    for (std::uint32_t i = 0; i < answer.ticks; ++i) options_.runNextTick();
    if (answer.ask == Ask::kDelay)
      options_.clockTo(startMs + static_cast<std::uint64_t>(answer.n[0]));
    if (answer.ask == Ask::kClock) options_.clockTo(static_cast<std::uint64_t>(answer.n[0]));
    if (answer.atMs >= 0) options_.clockTo(static_cast<std::uint64_t>(answer.atMs));
    return answer;
  }

  int Finish(int exitCode) override {
    if (stopped_) return exitCode;
    return Verdict(exitCode);
  }

  std::string Where() const override {
    const Call* next = cursor_.Peek();
    return At(next ? next->line : recording_.lines);
  }

 private:
  // How the game's end compares with the recorded one: 0, or the code of the fault said.
  int Verdict(int exitCode) {
    const Call* next = Next();
    std::string fault;
    int code = kExitDiverged;
    if (next) {
      fault = "the game ended (exit code " + std::to_string(exitCode) + ") at line " +
              std::to_string(next->line) + " where the recording goes on with " + Describe(*next);
    } else if (!recording_.ended) {
      fault = "the game ended (exit code " + std::to_string(exitCode) +
              ") where the recording was cut short";
      code = kExitDamaged;
    } else if (exitCode != recording_.exitCode) {
      fault = "the game ended with exit code " + std::to_string(exitCode) +
              " where the recorded one ended with " + std::to_string(recording_.exitCode);
    } else if (FinalDigest() != recording_.finalDigest) {
      fault =
          "the game's last state (the files it wrote and its last screen) differs from the "
          "recorded one";
    }
    stopped_ = true;
    if (!fault.empty()) {
      options_.say(fault);
      return code;
    }
    options_.say("the replay matches the recording: " + std::to_string(answers_) + " answers, " +
                 Seconds(machine_.nowMs()));
    return 0;
  }

  // The next recorded call, with the screenshots before it taken on the way.
  const Call* Next() {
    while (const Call* call = cursor_.Peek()) {
      if (call->ask != Ask::kShot) return call;
      options_.shot(call->name);
      cursor_.Advance();
    }
    return nullptr;
  }

  void CheckScreen() {
    const auto screen = NewScreen();
    const Call* next = Next();
    const bool recordedNew = next && next->ask == Ask::kScreen;
    if (!screen && !recordedNew) return;
    if (!screen) return Diverge(*next, "the game drew no new screen where the recording has one");
    if (!next) {
      Call drawn;
      drawn.ask = Ask::kScreen;
      return AfterTheEnd(drawn);
    }
    if (!recordedNew)
      return Diverge(*next,
                     "the game drew a new screen where the recording has " + Describe(*next));
    if (((next->digest ^ *screen) & 0xFFFFFFFFu) != 0)
      return Diverge(*next, "the screen differs from the recorded one");
    cursor_.Advance();
  }

  // What a read, a write or a print does in the replay; false when the replay stops there.
  bool Carry(const Call& asked, Call& answer, const std::function<void(Call&)>& real) {
    switch (answer.ask) {
      case Ask::kRead:
        return Read(asked, answer, real);
      case Ask::kWrite:
      case Ask::kAppend:
      case Ask::kPrint: {
        if (!answer.ok) return true;  // it failed then: nothing is written now either
        Call made = asked;
        {
          const Guard inside(this);
          real(made);
        }
        if (!made.ok) {
          Stop(kExitIoError,
               "cannot write " +
                   (made.name.empty() ? std::string("the printer") : Quote(made.name)) +
                   " in the replay: " + made.reason);
          return false;
        }
        if (answer.ask == Ask::kWrite) written_[made.digest] = asked.bytes;
        NoteWritten(made);
        return true;
      }
      default:
        return true;
    }
  }

  bool Read(const Call& asked, Call& answer, const std::function<void(Call&)>& real) {
    if (!answer.ok) return true;
    if (answer.kept == Kept::kWhole) return true;
    if (answer.kept == Kept::kWritten) {
      const auto found = written_.find(answer.digest);
      if (found == written_.end() || found->second.size() != answer.size) {
        Stop(kExitDamaged, "line " + std::to_string(answer.line) + " of the recording has " +
                               Quote(answer.name) + " read as written before, and it was not");
        return false;
      }
      answer.bytes = found->second;
      return true;
    }
    Call here = asked;
    {
      const Guard inside(this);
      real(here);
    }
    if (!here.ok || here.bytes.size() != answer.size || DigestOf(here.bytes) != answer.digest) {
      Stop(kExitDiverged,
           "the data file " + Quote(answer.name) + " (line " + std::to_string(answer.line) + ") " +
               (here.ok ? "here is not the one"
                        : "cannot be read here (" + here.reason + "); it is needed as") +
               " the recording was made with: replay in a copy of the play "
               "directory of " +
               recording_.program);
      return false;
    }
    answer.bytes = std::move(here.bytes);
    return true;
  }

  void AfterTheEnd(const Call& asked) {
    // The program ended in this question: it ends here again, with the recorded code.
    if (recording_.endedIn && SameQuestion(asked, *recording_.endedIn)) {
      const int code = Verdict(recording_.exitCode);
      options_.stop(code, "");
      return;
    }
    if (recording_.ended) {
      Stop(kExitDiverged, "the game asked for " + Describe(asked) +
                              " after the end of the recording (line " +
                              std::to_string(recording_.endLine) + ")");
    } else {
      Stop(kExitDamaged, "the recording was cut short: it ends at line " +
                             std::to_string(recording_.lines) + " after " +
                             std::to_string(answers_) + " answers (" + Seconds(machine_.nowMs()) +
                             "), and the replay went as far as it goes");
    }
  }

  std::string At(int line) const {
    return "line " + std::to_string(line) + " (answer " + std::to_string(answers_ + 1) + ", " +
           Seconds(machine_.nowMs()) + " in)";
  }

  void Diverge(const Call& where, const std::string& what) {
    Stop(kExitDiverged, "the game differs from the recording at " + At(where.line) + ": " + what);
  }

  void Stop(int code, const std::string& message) {
    if (stopped_) return;
    stopped_ = true;
    options_.stop(code, message);
  }

  static constexpr int kExitIoError = 74;

  std::string text_;
  Recording recording_;  // its header and end; the calls come from the text, line by line
  ReplayOptions options_;
  Cursor cursor_;
  bool stopped_ = false;
  std::uint64_t answers_ = 0;
  std::map<std::uint64_t, std::string> written_;  // the bytes of each file written, by digest
};

}  // namespace

void StartReplay(std::string text, Recording checked, ReplayOptions options) {
  Install(std::make_unique<Replayer>(std::move(text), std::move(checked), std::move(options)));
}

}  // namespace record
