// What a replay would write over: a replay makes the recorded writes again in the directory
// it runs in, so a maintainer's own save or roll there would be replaced by the reporter's.
// Such a file is left alone unless the maintainer says it may go (--overwrite).
#include <optional>
#include <string>
#include <vector>

#include "platform/core/files_disk.h"
#include "platform/headless/game_start.h"
#include "platform/record/digest.h"
#include "platform/record/shipped.h"

namespace headless {
namespace {

using record::Ask;
using record::Call;

// The files a replay writes that a player keeps; one row each. The angler's log is only ever
// appended to and counted, never read whole, so a log already there is always guarded.
constexpr const char* kGuardedFiles[] = {"FINWTR.SAV", "BigFish.txt", "BigStr.txt", "ANGLER.LOG"};
constexpr std::uint64_t kLargestGuarded = 1u << 20;  // far above any save or roll

// The game's names are matched without regard to case, as the files layer matches them.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A guarded file as the recording first saw it, and whether the session wrote it.
struct Seen {
  bool written = false;
  bool known = false;                   // what it held before the session wrote it is known
  std::optional<std::uint64_t> digest;  // its bytes then; none: there was no such file
};

// The first view of a file the call gives, if it gives one.
void Note(const Call& call, Seen& seen) {
  if ((call.ask == Ask::kWrite || call.ask == Ask::kAppend) && call.ok) seen.written = true;
  if (seen.written || seen.known) return;
  switch (call.ask) {
    case Ask::kRead:
      seen.known = true;
      if (call.ok) seen.digest = call.digest;
      return;
    case Ask::kExists:
      seen.known = call.n[0] == 0;
      return;
    case Ask::kFileSize:
      seen.known = !call.ok;
      return;
    default:
      return;
  }
}

// Whether the directory's own copy of a file the replay writes may be written over: it is
// not there, it is a data file as shipped, or it is what the recording began with.
bool MayBeReplaced(const char* name, const Seen& seen) {
  const std::optional<std::string> onDisk = files::DiskResolve(name);
  if (!onDisk) return true;
  std::vector<std::uint8_t> bytes;
  if (!files::DiskReadFile(*onDisk, kLargestGuarded, &bytes, nullptr)) return false;
  const std::uint64_t digest = record::DigestOf(bytes.data(), bytes.size());
  if (record::IsShippedData(digest, bytes.size())) return true;
  return seen.known && seen.digest == digest;
}

}  // namespace

std::vector<std::string> OwnFilesAReplayWouldReplace(std::string_view text) {
  constexpr std::size_t kCount = std::size(kGuardedFiles);
  Seen seen[kCount];
  record::Reader reader(text);
  std::vector<record::Run> line;
  while (reader.Next(&line)) {
    for (const record::Run& run : line)
      for (const Call& call : run.calls)
        for (std::size_t i = 0; i < kCount; ++i)
          if (SameName(call.name, kGuardedFiles[i])) Note(call, seen[i]);
    line.clear();
  }
  std::vector<std::string> own;
  for (std::size_t i = 0; i < kCount; ++i)
    if (seen[i].written && !MayBeReplaced(kGuardedFiles[i], seen[i]))
      own.push_back(*files::DiskResolve(kGuardedFiles[i]));
  return own;
}

}  // namespace headless
