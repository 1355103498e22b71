// The writer: calls into words and lines, and runs of words that repeat folded into one.
//
// Words wait in `pending_` until a piece of text is taken (every few seconds) or enough
// have come; they are then folded: from each word on, the unit of 1 to 40 words
// that repeats over the most words becomes "(unit)*count". A run still repeating at the
// end of the words stays open, and the words that come next go on counting it, so a
// program that polls for minutes costs one run.
#include <algorithm>

#include "platform/record/digest.h"
#include "platform/record/format_internal.h"
#include "platform/record/recording.h"

namespace record {
namespace {

// A message's pauses of 200 ms against the 54.9 ms tick repeat after 11 pauses of three calls.
constexpr std::size_t kLongestUnit = 40;
constexpr std::size_t kFoldEvery = 4096;         // words
constexpr std::size_t kLineWidth = 100;          // characters, where a line may end
constexpr std::uint64_t kLongestRun = 1u << 30;  // repeats kept open at most

std::size_t TextLength(const std::vector<std::string>& words, std::size_t from, std::size_t n) {
  std::size_t length = 0;
  for (std::size_t i = from; i < from + n; ++i) length += words[i].size() + 1;
  return length;
}

struct Fold {
  std::size_t unit = 0;  // 0: the word stands alone
  std::uint64_t count = 1;
};

// The best fold from word `at` on: the one that covers the most words, when it is shorter
// written as a run than as the words themselves.
Fold BestFold(const std::vector<std::string>& words, const std::vector<bool>& foldable,
              std::size_t at) {
  Fold best;
  std::size_t bestCovered = 1;
  const std::size_t left = words.size() - at;
  for (std::size_t unit = 1; unit <= kLongestUnit && unit * 2 <= left; ++unit) {
    if (!std::all_of(foldable.begin() + at, foldable.begin() + at + unit, [](bool b) { return b; }))
      break;
    std::uint64_t count = 1;
    while ((count + 1) * unit <= left && std::equal(words.begin() + at, words.begin() + at + unit,
                                                    words.begin() + at + count * unit))
      ++count;
    const std::size_t covered = unit * count;
    if (count < 2 || covered <= bestCovered) continue;
    const std::size_t asWords = TextLength(words, at, covered);
    const std::size_t asRun = TextLength(words, at, unit) + 2 + std::to_string(count).size() + 1;
    if (asRun < asWords) {
      best = {unit, count};
      bestCovered = covered;
    }
  }
  return best;
}

}  // namespace

Writer::Writer(std::string_view program, std::uint64_t ticksOrigin) {
  text_ = std::string(kMagic) + " " + std::to_string(kFormat) + "\nprogram " +
          std::string(program) + "\nticks-origin " + std::to_string(ticksOrigin) + "\n";
}

void Writer::Add(const Call& call) {
  if (!IsWordKind(call.ask)) {
    FlushWords();
    EndLine();
    text_ += FormatRecord(call);
    return;
  }
  WordState state{lastMs_, lastReading_};
  std::string word = FormatWord(call, state);
  lastMs_ = state.lastMs;
  lastReading_ = state.lastReading;
  AddWord(std::move(word));
}

void Writer::AddWord(std::string word) {
  if (open_) {
    OpenRun& run = *open_;
    if (word == run.unit[run.matched] && run.count < kLongestRun) {
      if (++run.matched == run.unit.size()) {
        ++run.count;
        run.matched = 0;
      }
      return;
    }
    CloseOpenRun();
  }
  pending_.push_back(std::move(word));
  if (pending_.size() >= kFoldEvery) Fold(true);
}

// Folds the pending words into the text; a run at their end stays open when asked.
void Writer::Fold(bool keepLastOpen) {
  std::vector<bool> foldable(pending_.size());
  for (std::size_t i = 0; i < pending_.size(); ++i) foldable[i] = Foldable(pending_[i]);
  std::size_t at = 0;
  while (at < pending_.size()) {
    const record::Fold fold = BestFold(pending_, foldable, at);
    if (fold.unit == 0) {
      PutWord(pending_[at++]);
      continue;
    }
    std::vector<std::string> unit(pending_.begin() + at, pending_.begin() + at + fold.unit);
    at += fold.unit * fold.count;
    // A run that the last words go on repeating stays open, those words counted in it.
    const std::size_t left = pending_.size() - at;
    if (keepLastOpen && left < unit.size() &&
        std::equal(pending_.begin() + at, pending_.end(), unit.begin())) {
      open_ = OpenRun{std::move(unit), fold.count, left};
      at = pending_.size();
    } else {
      PutRun(unit, fold.count);
    }
  }
  pending_.clear();
}

// Writes the open run; the words of a repetition begun go back to the pending words (there
// are none besides while a run is open).
void Writer::CloseOpenRun() {
  if (!open_) return;
  OpenRun run = std::move(*open_);
  open_.reset();
  PutRun(run.unit, run.count);
  pending_.insert(pending_.begin(), run.unit.begin(), run.unit.begin() + run.matched);
}

void Writer::PutRun(const std::vector<std::string>& unit, std::uint64_t count) {
  if (count == 1) {
    for (const std::string& word : unit) PutWord(word);
    return;
  }
  std::string run = "(";
  for (std::size_t i = 0; i < unit.size(); ++i) run += (i ? " " : "") + unit[i];
  PutWord(run + ")*" + std::to_string(count));
}

void Writer::PutWord(const std::string& word) {
  if (!line_.empty() && line_.size() + 1 + word.size() > kLineWidth) EndLine();
  if (!line_.empty()) line_ += ' ';
  line_ += word;
}

void Writer::EndLine() {
  if (line_.empty()) return;
  text_ += line_;
  text_ += '\n';
  line_.clear();
}

// Every word into the text, the open run too.
void Writer::FlushWords() {
  CloseOpenRun();
  Fold(false);
}

void Writer::End(int exitCode, std::uint64_t finalDigest, const Call* in) {
  FlushWords();
  EndLine();
  text_ += "end " + std::to_string(exitCode) + " " + Hex64(finalDigest);
  if (in && IsWordKind(in->ask)) text_ += " in " + QuestionWord(*in);
  text_ += "\n";
}

std::string Writer::Take(bool everything) {
  if (everything) {
    FlushWords();
  } else {
    Fold(true);
  }
  EndLine();
  std::string out;
  out.swap(text_);
  return out;
}

}  // namespace record
