// A recording as a harness script: the keys, clicks and closes of the session, each after
// the time the game had been waiting for it, so a real session becomes an end-to-end test.
//
// The harness delivers an event once the game has waited for input for the pace plus the
// event's {WAIT}; the script sets the pace to 0 and gives every event the wait it had in the
// window, counted from the first empty poll after the event before. What a script cannot
// say (the seed readings, keys thrown away unseen) is noted in comments.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/harness/harness.h"
#include "platform/headless/game_start.h"
#include "platform/record/digest.h"
#include "platform/speaker.h"

namespace headless {
namespace {

using record::Ask;
using record::Call;

class Converter {
 public:
  explicit Converter(const record::Recording& checked) : recording_(checked) {}

  // nullopt when the script would be longer than any session's.
  std::optional<std::string> Run(std::string_view text) {
    record::Reader reader(text);
    std::vector<record::Run> line;
    while (!tooLong_ && reader.Next(&line)) {
      for (const record::Run& run : line)
        for (std::uint64_t i = 0; i < run.count && !tooLong_; ++i)
          for (const Call& call : run.calls) Take(call);
      line.clear();
    }
    if (tooLong_) return std::nullopt;
    if (!recording_.ended) Comment("the recording was cut short here");
    return Header() + "{PACE 0}\n" + body_ + (body_.empty() || body_.back() == '\n' ? "" : "\n");
  }

 private:
  void Take(const Call& call) {
    const std::uint64_t before = nowMs_;
    ticks_ += call.ticks;
    nowMs_ = std::max<std::uint64_t>(
        nowMs_, recording_.ticksOrigin + ticks_ * 65536000ULL / speaker::kPitClock);
    if (call.ask == Ask::kDelay)
      nowMs_ = std::max(nowMs_, before + static_cast<std::uint64_t>(call.n[0]));
    if (call.atMs >= 0) nowMs_ = std::max(nowMs_, static_cast<std::uint64_t>(call.atMs));
    if (call.ask == Ask::kClock) nowMs_ = std::max(nowMs_, static_cast<std::uint64_t>(call.n[0]));
    switch (call.ask) {
      case Ask::kKeyTest:
        return call.n[0] ? Seen() : Idle(before);
      case Ask::kReadKey:
        return Key(static_cast<char>(call.n[0]));
      case Ask::kKeyOrClose:
        return call.n[0] ? Seen() : Close();
      case Ask::kDiscardKeys:
        return Discarded(call);
      case Ask::kMouseRead:
        return Mouse(call, before);
      case Ask::kMouseReset:
        mouse_ = call.n[0] != 0;
        return;
      case Ask::kMouseMove:  // the game puts the pointer there: no move of the player's
        x_ = std::clamp(static_cast<int>(call.n[0]), minX_, maxX_);
        y_ = std::clamp(static_cast<int>(call.n[1]), minY_, maxY_);
        return;
      case Ask::kMouseRange:
        minX_ = static_cast<int>(std::min(call.n[0], call.n[1]));
        maxX_ = static_cast<int>(std::max(call.n[0], call.n[1]));
        minY_ = static_cast<int>(std::min(call.n[2], call.n[3]));
        maxY_ = static_cast<int>(std::max(call.n[2], call.n[3]));
        x_ = std::clamp(x_, minX_, maxX_);
        y_ = std::clamp(y_, minY_, maxY_);
        return;
      case Ask::kCloseTest:
      case Ask::kCloseTake:
        if (call.n[0]) Close();
        if (call.ask == Ask::kCloseTake && call.n[0]) closeSent_ = false;
        if (!call.n[0]) Idle(before);
        return;
      case Ask::kDate:
        date_ = std::to_string(call.n[0]) + "-" + Two(call.n[1]) + "-" + Two(call.n[2]);
        return;
      case Ask::kSeed:
        seeds_ += (seeds_.empty() ? "" : ", ") + std::to_string(call.n[0]);
        return;
      case Ask::kShot:
        return Put("{SHOT " + ShotStem(call.name, ++shots_) + "}");
      default:
        return;
    }
  }

  static std::string Two(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

  // A poll that found nothing: the first after an event starts the game's wait.
  void Idle(std::uint64_t at) {
    if (!waitStart_) waitStart_ = at;
  }
  // A key is waiting: it arrived by now.
  void Seen() {
    if (!seenMs_) seenMs_ = nowMs_;
  }

  void Key(char code) {
    Seen();
    codes_ += code;
    if (code == 0 && codes_.size() == 1) return;  // the scan code follows
    Event(KeyText(codes_), codes_.size() == 1 && code == 13);
    codes_.clear();
  }

  void Discarded(const Call& call) {
    if (call.n[0] == 0) return;
    Seen();
    if (call.n[0] > 1)
      Comment(std::to_string(call.n[0]) + " codes thrown away unread here; only the last is known");
    Event(KeyText(std::string(1, static_cast<char>(call.n[1]))), false);
  }

  void Close() {
    if (closeSent_) return;
    Seen();
    closeSent_ = true;
    Event("{CLOSE}", true);
  }

  void Mouse(const Call& call, std::uint64_t before) {
    const int b = static_cast<int>(call.n[0]), x = static_cast<int>(call.n[1]),
              y = static_cast<int>(call.n[2]);
    if (b == buttons_ && x == x_ && y == y_) return Idle(before);
    seenMs_ = nowMs_;
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "}";
    if (b == buttons_) {
      Event("{MOUSE" + at, false);
    } else if (buttons_ == 0 && (b == 1 || b == 2 || b == 4)) {
      Event(std::string(b == 1 ? "{PRESS" : b == 2 ? "{RPRESS" : "{MPRESS") + at, false);
    } else if (b == 0) {
      if (x != x_ || y != y_) Event("{MOUSE" + at, false);
      Event("{RELEASE}", false);
    } else {
      Comment("the buttons went from " + std::to_string(buttons_) + " to " + std::to_string(b) +
              ", which a script cannot say");
    }
    buttons_ = b;
    x_ = x;
    y_ = y;
  }

  std::string KeyText(const std::string& codes) {
    if (const auto text = harness::ScriptKeys(codes)) return *text;
    std::string what;
    for (const char c : codes) what += " " + std::to_string(static_cast<unsigned char>(c));
    Comment("a key (codes" + what + ") a script cannot type");
    return "";
  }

  // An event after the game had waited for it.
  void Event(const std::string& text, bool endsLine) {
    const std::uint64_t seen = seenMs_.value_or(nowMs_);
    const std::uint64_t wait = waitStart_ && seen > *waitStart_ ? seen - *waitStart_ : 0;
    if (!text.empty()) {
      // A wait longer than a script may say goes as several, which the harness runs alike.
      for (std::uint64_t left = wait; left > 0 && !tooLong_;
           left -= std::min<std::uint64_t>(left, harness::kMaxWaitMs))
        Put("{WAIT " + std::to_string(std::min<std::uint64_t>(left, harness::kMaxWaitMs)) + "}");
      Put(text);
      if (endsLine) NewLine();
    }
    waitStart_.reset();
    seenMs_.reset();
  }

  void Put(const std::string& text) {
    if (body_.size() + text.size() > kMaxScriptBytes) tooLong_ = true;
    if (tooLong_) return;
    body_ += text;
    column_ += text.size();
    if (column_ > 90) NewLine();
  }
  void NewLine() {
    if (column_ == 0) return;
    body_ += '\n';
    column_ = 0;
  }
  void Comment(const std::string& text) {
    NewLine();
    Put("# " + text);
    NewLine();
  }

  std::string Header() const {
    std::string run = "finwater-headless --script FILE";
    if (!date_.empty()) run += " --date " + date_;
    if (mouse_) run += " --mouse";
    std::string out = "# A session recorded by " + record::Escape(recording_.program) +
                      ", as a script:\n#   " + run + "\n";
    if (!seeds_.empty())
      out += "# Its seed readings (" + seeds_ +
             ") are not carried over: the harness draws its own from --seed.\n";
    return out;
  }

  const record::Recording& recording_;
  std::uint64_t nowMs_ = 0;
  std::uint64_t ticks_ = 0;
  std::optional<std::uint64_t> waitStart_;
  std::optional<std::uint64_t> seenMs_;
  std::string codes_;
  // The pointer as the driver's reset leaves it.
  int buttons_ = 0, x_ = harness::kScreenWidth / 2, y_ = harness::kScreenHeight / 2;
  int minX_ = 0, maxX_ = harness::kScreenWidth - 1, minY_ = 0, maxY_ = harness::kScreenHeight - 1;
  bool mouse_ = false;
  bool closeSent_ = false;
  int shots_ = 0;
  std::string date_, seeds_, body_;
  std::size_t column_ = 0;
  bool tooLong_ = false;
};

}  // namespace

std::string ShotStem(const std::string& name, int number) {
  std::string stem = name;
  if (stem.size() > 4 && stem.ends_with(".png")) stem.resize(stem.size() - 4);
  const bool safe =
      !stem.empty() && stem[0] != '.' && std::all_of(stem.begin(), stem.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
      });
  return safe ? stem : "shot-" + std::to_string(number);
}

std::optional<std::string> RecordingToScript(std::string_view text,
                                             const record::Recording& checked) {
  return Converter(checked).Run(text);
}

}  // namespace headless
