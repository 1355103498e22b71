// The recording's words and lines as the writer formats them, and the words of the
// replay's messages.
#include <algorithm>
#include <string>

#include "platform/record/digest.h"
#include "platform/record/format_internal.h"
#include "platform/record/recording.h"

namespace record {
namespace {

const WordKind* WordOf(Ask ask) {
  for (const WordKind& w : kWords)
    if (w.ask == ask) return &w;
  return nullptr;
}

const RecordKind* RecordOf(Ask ask) {
  for (const RecordKind& r : kRecords)
    if (r.ask == ask) return &r;
  return nullptr;
}

std::string Numbers(const Call& call, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ',';
    out += std::to_string(call.n[i]);
  }
  return out;
}

std::string Ticks(std::uint32_t ticks, bool spaced) {
  if (ticks == 0) return "";
  if (ticks == 1 && !spaced) return "+";
  return (spaced ? " +" : "+") + std::to_string(ticks);
}

std::string Outcome(const Call& call) {
  return call.ok ? "ok" : "fail " + Quote(call.reason);
}

std::string Hex32(std::uint64_t value) {
  return Hex64(value).substr(8);
}

}  // namespace

bool IsWordKind(Ask ask) {
  return WordOf(ask) != nullptr;
}

// ---- writing

std::string FormatWord(const Call& call, WordState& state) {
  const WordKind& kind = *WordOf(call.ask);
  std::string word;
  switch (call.ask) {
    case Ask::kScreen:
      return "=" + Hex32(call.digest);
    case Ask::kMouseRead: {
      const std::array<std::int64_t, 3> reading{call.n[0], call.n[1], call.n[2]};
      word = reading == state.lastReading ? "m" : "m" + Numbers(call, 3);
      state.lastReading = reading;
      break;
    }
    case Ask::kDiscardKeys:
      word = call.n[0] == 0 ? "x" : "x" + Numbers(call, 2);
      break;
    case Ask::kClock:
      word = "t" + std::to_string(call.n[0] - state.lastMs);
      state.lastMs = call.n[0];
      break;
    default:
      if (kind.yes) {
        word = call.n[0] ? kind.yes : kind.letter;
      } else {
        word = kind.letter + Numbers(call, kind.numbers);
      }
  }
  word += Ticks(call.ticks, false);
  if (call.atMs >= 0 && call.ask != Ask::kClock) {
    word += "@" + std::to_string(call.atMs - state.lastMs);
    state.lastMs = call.atMs;
  }
  return word;
}

std::string QuestionWord(const Call& call) {
  const WordKind& kind = *WordOf(call.ask);
  if (!PassesNumbers(call.ask)) return std::string(1, kind.letter);
  return kind.letter + Numbers(call, kind.numbers);
}

bool Foldable(const std::string& word) {
  if (word.empty() || word[0] == 't') return false;
  if (word.find('@') != std::string::npos) return false;
  return !(word[0] == 'm' && word.size() > 1 && word[1] != '+');
}

std::string FormatRecord(const Call& call) {
  const std::string keyword = RecordOf(call.ask)->keyword;
  std::string line = keyword + " ";
  switch (call.ask) {
    case Ask::kDate: {
      char date[48];
      std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld", static_cast<long long>(call.n[0]),
                    static_cast<long long>(call.n[1]), static_cast<long long>(call.n[2]));
      line += date;
      if (call.n[3] != 0) {
        std::snprintf(
            date, sizeof date, " %02lld:%02lld:%02lld", static_cast<long long>(call.n[3] / 3600),
            static_cast<long long>(call.n[3] / 60 % 60), static_cast<long long>(call.n[3] % 60));
        line += date;
      }
      break;
    }
    case Ask::kSeed:
    case Ask::kAdapter:
    case Ask::kDisplay:
    case Ask::kPrinterStatus:
      line += std::to_string(call.n[0]);
      break;
    case Ask::kFind:
    case Ask::kResolve:
      line += Quote(call.name) + " :";
      for (const std::string& name : call.names) line += " " + Quote(name);
      break;
    case Ask::kExists:
    case Ask::kCanAppend:
      line += Quote(call.name) + " " + std::to_string(call.n[0]);
      break;
    case Ask::kFreeSpace:
      line += std::to_string(call.size);
      break;
    case Ask::kFileSize:
      line += Quote(call.name) + " " + (call.ok ? std::to_string(call.size) : "none");
      break;
    case Ask::kCountLines:
      line += Quote(call.name) + " " + Quote(call.bytes) + " " +
              (call.ok ? std::to_string(call.size) : "none");
      break;
    case Ask::kRead:
      line += Quote(call.name) + " " + std::to_string(call.n[0]) + " ";
      if (call.ok) {
        line += std::string(kKeptWords[static_cast<int>(call.kept)]) + " " +
                std::to_string(call.size) + " " + Hex64(call.digest);
      } else {
        line += Outcome(call);
      }
      break;
    case Ask::kWrite:
    case Ask::kAppend:
      line += Quote(call.name) + " " + std::to_string(call.size) + " " + Hex64(call.digest) + " " +
              Outcome(call);
      break;
    case Ask::kPrint:
      line += std::to_string(call.size) + " " + Hex64(call.digest) + (call.ok ? " ok" : " fail");
      break;
    case Ask::kShot:
      line += Quote(call.name);
      break;
    default:
      break;
  }
  line += Ticks(call.ticks, true);
  line += '\n';
  if (call.ask == Ask::kRead && call.ok && call.kept == Kept::kWhole) line += DataLines(call.bytes);
  return line;
}

std::string DataLines(std::string_view bytes) {
  constexpr std::size_t kTextChunk = 100;
  constexpr std::size_t kBase64Chunk = 57;  // 76 characters a line
  const bool text = std::all_of(bytes.begin(), bytes.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' || c == '\t';
  });
  std::string out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t n;
    if (text) {
      const std::size_t end = bytes.find('\n', at);
      n = std::min(end == std::string_view::npos ? bytes.size() - at : end + 1 - at, kTextChunk);
      out += "|" + Escape(bytes.substr(at, n)) + "\n";
    } else {
      n = std::min(kBase64Chunk, bytes.size() - at);
      out += "%" + Base64(bytes.substr(at, n)) + "\n";
    }
    at += n;
  }
  return out;
}

// ---- words for messages

std::string Describe(const Call& call) {
  if (const WordKind* w = WordOf(call.ask)) {
    if (call.ask == Ask::kDelay) return "a " + std::to_string(call.n[0]) + " ms delay";
    if (call.ask == Ask::kMouseMove) return "a move of the mouse pointer to " + Numbers(call, 2);
    if (call.ask == Ask::kMouseRange) return "mouse limits " + Numbers(call, 4);
    return w->what;
  }
  const RecordKind& r = *RecordOf(call.ask);
  std::string what = r.what;
  switch (call.ask) {
    case Ask::kRead:
    case Ask::kFind:
    case Ask::kResolve:
    case Ask::kExists:
    case Ask::kFileSize:
    case Ask::kCanAppend:
    case Ask::kCountLines:
      return what + " of " + Quote(call.name);
    case Ask::kWrite:
    case Ask::kAppend:
      return what + " of " + std::to_string(call.size) + " bytes to " + Quote(call.name);
    case Ask::kPrint:
      return what + " (" + std::to_string(call.size) + " bytes)";
    default:
      return what;
  }
}

bool SameQuestion(const Call& asked, const Call& recorded) {
  if (asked.ask != recorded.ask) return false;
  switch (asked.ask) {
    case Ask::kMouseMove:
    case Ask::kMouseRange:
    case Ask::kDelay:
      return asked.n == recorded.n;
    case Ask::kRead:
      return asked.name == recorded.name && asked.n[0] == recorded.n[0];
    case Ask::kFind:
    case Ask::kResolve:
    case Ask::kExists:
    case Ask::kFileSize:
    case Ask::kCanAppend:
      return asked.name == recorded.name;
    case Ask::kCountLines:
      return asked.name == recorded.name && asked.bytes == recorded.bytes;
    case Ask::kWrite:
    case Ask::kAppend:
      return asked.name == recorded.name && asked.size == recorded.size &&
             asked.digest == recorded.digest;
    case Ask::kPrint:
      return asked.size == recorded.size && asked.digest == recorded.digest;
    default:
      return true;
  }
}

}  // namespace record
