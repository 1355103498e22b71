// The recording or the replay of a session, when one runs, and the one door every device
// passes its answers through.
//
// Each entry point of the platform that tells the program something from outside (a key, a
// mouse reading, the clock, a file) hands its question to Answered with the work that finds
// the real answer. With no session that work just runs. While recording, it runs and the
// call is written down; while replaying, the recorded answer comes back instead (a data
// file is still read, to check it is the one the recording was made with, and a write is
// still made, so the replay leaves the same files). Questions the platform asks itself on
// the way (the printer looking up its file, the window reading its place) are no answers to
// the program: they run inside another call, or under PlatformOwn, and are passed by.
//
// At every question the screen the player sees is compared with the last one; a new one is
// written down as its digest, so a replay that draws something else is caught at the first
// screen that differs, not at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/clock.h"
#include "platform/record/recording.h"

namespace record {

// What a session needs of the backend it runs on.
struct Machine {
  std::function<std::uint64_t()> ticksRun;  // timer ticks run so far
  // The page the player sees, 640 x 350 colour numbers, or null while there are no graphics.
  std::function<const std::uint8_t*()> shownPage;
  std::function<std::uint64_t()> pagesRevision;  // moves whenever a page may have changed
  std::function<std::uint64_t()> nowMs;          // the session's clock
};

class Session {
 public:
  virtual ~Session() = default;
  bool Inside() const { return depth_ > 0; }
  // The question with its answer: the real one (recording), or the recorded one (replay).
  virtual Call Answer(Call asked, const std::function<void(Call&)>& real) = 0;
  // A screenshot the player took, as the name of its picture (recording only).
  virtual void NoteShot(const std::string&) {}
  // The program ends with this exit code: what the session makes of it (the replay's own
  // code), after any message.
  virtual int Finish(int exitCode) = 0;
  // Where a replay stands, for messages: "line 57 (answer 1234, 12.3 s in)"; "" otherwise.
  virtual std::string Where() const { return ""; }

  class Guard {
   public:
    explicit Guard(Session* session) : session_(session) {
      if (session_) ++session_->depth_;
    }
    ~Guard() {
      if (session_) --session_->depth_;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    Session* session_;
  };

 protected:
  explicit Session(Machine machine) : machine_(std::move(machine)) {}
  // The screen's digest when it changed since the last question, else nullopt.
  std::optional<std::uint64_t> NewScreen();
  // Every file written goes into the digest of the session's last state.
  void NoteWritten(const Call& call);
  std::uint64_t FinalDigest() const;

  Machine machine_;

 private:
  int depth_ = 0;
  std::uint64_t revision_ = 0;
  const std::uint8_t* page_ = nullptr;
  std::uint64_t screen_ = 0;
  std::uint64_t written_ = 0xCBF29CE484222325ULL;
};

Session* Current();
void Install(std::unique_ptr<Session> session);  // replaces the session, or ends it (null)
// A session ends its own run: the replay once it has stopped.
void Uninstall();

// Whether a question asked now goes to the session.
inline bool Taking() {
  Session* s = Current();
  return s && !s->Inside();
}

// Runs the platform's own work: any question it asks is not the program's.
class PlatformOwn {
 public:
  PlatformOwn() : guard_(Current()) {}

 private:
  Session::Guard guard_;
};

// The question with its answer, `real` filling it in when the real answer is wanted.
template <class Real>
Call Answered(Call asked, Real&& real) {
  Session* s = Current();
  if (!s || s->Inside()) {
    real(asked);
    return asked;
  }
  return s->Answer(std::move(asked), std::function<void(Call&)>(std::forward<Real>(real)));
}

// The same for the many questions answered with a number or a yes: `real` returns it.
template <class Real>
auto AnsweredValue(Ask ask, Real&& real) -> decltype(real()) {
  if (!Taking()) return real();
  Call asked;
  asked.ask = ask;
  const Call answer =
      Answered(std::move(asked), [&](Call& c) { c.n[0] = static_cast<std::int64_t>(real()); });
  return static_cast<decltype(real())>(answer.n[0]);
}

// The devices' questions that answer through pointers.

// kbd::DiscardKeys: real(last) throws the keys away and counts them.
template <class Real>
int AnsweredDiscard(char* last, Real&& real) {
  if (!Taking()) return real(last);
  Call asked;
  asked.ask = Ask::kDiscardKeys;
  const Call thrown = Answered(std::move(asked), [&](Call& c) {
    char code = 0;
    c.n[0] = real(&code);
    c.n[1] = c.n[0] > 0 ? static_cast<unsigned char>(code) : 0;
  });
  if (thrown.n[0] > 0 && last) *last = static_cast<char>(thrown.n[1]);
  return static_cast<int>(thrown.n[0]);
}

// mouse::Read: real(buttons, x, y) reads the mouse.
template <class Real>
void AnsweredMouseRead(int* buttons, int* x, int* y, Real&& real) {
  if (!Taking()) return real(buttons, x, y);
  Call asked;
  asked.ask = Ask::kMouseRead;
  const Call reading = Answered(std::move(asked), [&](Call& c) {
    int b = 0, px = 0, py = 0;
    real(&b, &px, &py);
    c.n = {b, px, py, 0};
  });
  *buttons = static_cast<int>(reading.n[0]);
  *x = static_cast<int>(reading.n[1]);
  *y = static_cast<int>(reading.n[2]);
}

// clk::Today: real() gives the date and the time of day (kept as seconds since midnight).
template <class Real>
clk::Date AnsweredDate(Real&& real) {
  if (!Taking()) return real();
  Call asked;
  asked.ask = Ask::kDate;
  const Call date = Answered(std::move(asked), [&](Call& c) {
    const clk::Date today = real();
    c.n = {today.year, today.month, today.day,
           today.hour * 3600 + today.minute * 60 + today.second};
  });
  const int seconds = static_cast<int>(date.n[3]);
  return clk::Date{static_cast<int>(date.n[0]), static_cast<int>(date.n[1]),
                   static_cast<int>(date.n[2]), seconds / 3600,
                   seconds / 60 % 60,           seconds % 60};
}

// A request that answers nothing (mouse::SetPosition, mouse::SetRange): its arguments are
// noted, so a replay sees the program ask the same.
template <class Real>
void AnsweredRequest(Ask ask, std::array<std::int64_t, 4> arguments, Real&& real) {
  if (!Taking()) return real();
  Call asked;
  asked.ask = ask;
  asked.n = arguments;
  Answered(std::move(asked), [&](Call&) { real(); });
}

// ---- recording

struct RecorderOptions {
  std::string path;     // where the recording goes, once complete
  std::string program;  // "finwater 1.3"
  std::uint64_t ticksOrigin = 0;
  // Whether bytes with this digest and size are a data file as the game ships it, kept by
  // digest alone; the player's own files are kept whole.
  std::function<bool(std::uint64_t digest, std::uint64_t size)> shipped;
  Machine machine;
};

// Starts recording to a temporary file beside options.path; false (with the reason) when it
// cannot be created. The game plays on either way.
bool StartRecording(RecorderOptions options, std::string* error);
// Inside a fatal signal handler (async-signal-safe): what was written so far becomes the
// recording, cut short.
void KeepRecordingInSignalHandler();

// ---- replay

struct ReplayOptions {
  Machine machine;
  std::function<void()> runNextTick;                  // the clock to the next tick, which runs
  std::function<void(std::uint64_t ms)> clockTo;      // the clock on to ms, short of the next tick
  std::function<void(const std::string& name)> shot;  // the screenshot the player took here
  std::function<void(const std::string& line)> say;   // a line for the one replaying
  // Ends the replay with this code after the message (the program ends here).
  std::function<void(int code, const std::string& message)> stop;
};

constexpr int kExitDiverged = 66;  // the program asked what the recording does not hold
constexpr int kExitDamaged = 65;   // the recording is damaged, or cut short

// Replays a recording's text, which Check found sound (`checked` is what it answered).
void StartReplay(std::string text, Recording checked, ReplayOptions options);

}  // namespace record
