// A recording (finwater-headless --replay FILE): read as the replay reads it, and what it
// holds written again by the recorder's writer and read back, which must give the same
// calls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record/recording.h"

namespace {

constexpr std::uint64_t kMostUnfolded = 20000;  // calls written again, at most

std::string Signature(const record::Call& c) {
  std::string s = std::to_string(static_cast<int>(c.ask));
  for (const std::int64_t n : c.n) s += "," + std::to_string(n);
  s += "|" + c.name + "|" + std::to_string(c.names.size()) + "|" + std::to_string(c.size) + "|" +
       std::to_string(c.digest) + "|" + std::to_string(c.ok) + c.reason + "|" +
       std::to_string(static_cast<int>(c.kept)) + "|" + std::to_string(c.ticks) + "|" +
       std::to_string(c.atMs) + "|" + c.bytes;
  for (const std::string& name : c.names) s += "|" + name;
  return s;
}

// The calls of a recording, runs unfolded, or false when there are too many to write again.
bool Unfold(const record::Recording& r, std::vector<std::string>* out) {
  std::uint64_t total = 0;
  for (const record::Run& run : r.runs) {
    total += run.calls.size() * run.count;
    if (total > kMostUnfolded) return false;
    for (std::uint64_t i = 0; i < run.count; ++i)
      for (const record::Call& call : run.calls) out->push_back(Signature(call));
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const record::Parsed parsed = record::Parse(text);
  // The replay's check pass, which keeps no calls, must judge the recording alike.
  const record::Parsed checked = record::Check(text);
  if (checked.error.has_value() != parsed.error.has_value() ||
      (parsed.error && (checked.error->line != parsed.error->line ||
                        checked.error->message != parsed.error->message)) ||
      checked.recording.ended != parsed.recording.ended ||
      checked.recording.lines != parsed.recording.lines)
    __builtin_trap();
  if (parsed.error) {
    if (parsed.error->message.empty() || parsed.error->line < 1) __builtin_trap();
    return 0;
  }
  const record::Recording& r = parsed.recording;
  for (const record::Run& run : r.runs)
    for (const record::Call& call : run.calls)
      if (record::Describe(call).empty()) __builtin_trap();
  std::vector<std::string> calls;
  if (!Unfold(r, &calls)) return 0;
  record::Writer writer(r.program, r.ticksOrigin);
  for (const record::Run& run : r.runs)
    for (std::uint64_t i = 0; i < run.count; ++i)
      for (const record::Call& call : run.calls) writer.Add(call);
  if (r.ended) writer.End(r.exitCode, r.finalDigest, r.endedIn ? &*r.endedIn : nullptr);
  const record::Parsed again = record::Parse(writer.Take(true));
  std::vector<std::string> written;
  if (again.error || !Unfold(again.recording, &written) || written != calls ||
      again.recording.ended != r.ended || again.recording.exitCode != r.exitCode)
    __builtin_trap();
  return 0;
}
