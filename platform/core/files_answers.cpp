// The entry points of files.h: each question about a file goes to the disk, by way of a
// recording or a replay when one runs (platform/record/answers.h).
#include <iterator>

#include "platform/core/files_disk.h"
#include "platform/files.h"
#include "platform/record/answers.h"
#include "platform/record/digest.h"

namespace files {
namespace {

using record::Ask;
using record::Call;

// Answers file questions either straight from the disk functions or, while record::Taking() holds,
// through record::Answered. In the second case an entry point packs its question into a Call, and
// the lambda it passes along asks the disk and stores the result in the Call it is given. The
// return value is then read from the Call that Answered hands back, so whatever a caller needs
// must be stored in that Call and not in a captured variable.
Call Question(Ask ask, std::string_view name) {
  Call call;
  call.ask = ask;
  call.name = std::string(name);
  return call;
}

// A write or an append, with the bytes and their digest for the session.
Call Writing(Ask ask, std::string_view name, std::string_view data) {
  // The Call holds its own copy of the bytes, so it does not depend on how long the caller's view
  // stays valid.
  Call call = Question(ask, name);
  call.size = data.size();
  call.digest = record::DigestOf(data);
  call.bytes = std::string(data);
  return call;
}

// A null error is accepted, and on success the string is left as it was, so callers must test the
// returned bool and not the text.
bool Outcome(const Call& answer, std::string* error) {
  if (!answer.ok && error) *error = answer.reason;
  return answer.ok;
}

}  // namespace

std::vector<std::string> FindFiles(std::string_view pattern) {
  if (!record::Taking()) return DiskFindFiles(pattern);
  return record::Answered(Question(Ask::kFind, pattern),
                          [&](Call& c) { c.names = DiskFindFiles(pattern); })
      .names;
}

std::optional<std::string> Resolve(std::string_view name) {
  if (!record::Taking()) return DiskResolve(name);
  const Call answer = record::Answered(Question(Ask::kResolve, name), [&](Call& c) {
    // An unresolved name leaves the list empty, which is read back below as nullopt; a resolved
    // one is its single entry.
    if (auto found = DiskResolve(name)) c.names = {*found};
  });
  if (answer.names.empty()) return std::nullopt;
  return answer.names.front();
}

bool Exists(std::string_view name) {
  if (!record::Taking()) return DiskResolve(name).has_value();
  return record::Answered(Question(Ask::kExists, name), [&](Call& c) {
           c.n[0] = DiskResolve(name).has_value();
         }).n[0] != 0;
}

std::uint64_t FreeSpace() {
  if (!record::Taking()) return DiskFreeSpace();
  return record::Answered(Question(Ask::kFreeSpace, ""), [&](Call& c) { c.size = DiskFreeSpace(); })
      .size;
}

std::optional<std::uint64_t> FileSize(std::string_view name) {
  if (!record::Taking()) return DiskFileSize(name);
  const Call answer = record::Answered(Question(Ask::kFileSize, name), [&](Call& c) {
    const auto size = DiskFileSize(name);
    // ok keeps a missing size apart from a real size of 0: an empty file comes back as 0, a failed
    // query as nullopt.
    c.ok = size.has_value();
    c.size = size.value_or(0);
  });
  if (!answer.ok) return std::nullopt;
  return answer.size;
}

bool ReadFile(std::string_view name, std::uint64_t maxBytes, std::vector<std::uint8_t>* out,
              std::string* error) {
  if (!record::Taking()) return DiskReadFile(name, maxBytes, out, error);
  Call asked = Question(Ask::kRead, name);
  // The limit is part of the question, so reads of one name with different limits are distinct
  // Calls. The disk read below still takes the unsigned original.
  asked.n[0] = static_cast<std::int64_t>(maxBytes);
  const Call answer = record::Answered(std::move(asked), [&](Call& c) {
    std::vector<std::uint8_t> bytes;
    c.ok = DiskReadFile(name, maxBytes, &bytes, &c.reason);
    c.bytes.assign(bytes.begin(), bytes.end());
  });
  // Replaces the old contents of out even when the read failed, and needs a non-null out, unlike
  // error.
  out->assign(answer.bytes.begin(), answer.bytes.end());
  return Outcome(answer, error);
}

bool WriteFileAtomic(std::string_view name, std::string_view data, std::string* error) {
  if (!record::Taking()) return DiskWriteFileAtomic(name, data, error);
  return Outcome(
      record::Answered(Writing(Ask::kWrite, name, data),
                       [&](Call& c) { c.ok = DiskWriteFileAtomic(name, data, &c.reason); }),
      error);
}

bool AppendToFile(std::string_view name, std::string_view data, std::string* error) {
  if (!record::Taking()) return DiskAppendToFile(name, data, error);
  return Outcome(record::Answered(Writing(Ask::kAppend, name, data),
                                  [&](Call& c) { c.ok = DiskAppendToFile(name, data, &c.reason); }),
                 error);
}

bool CanAppend(std::string_view name) {
  if (!record::Taking()) return DiskCanAppend(name);
  return record::Answered(Question(Ask::kCanAppend, name), [&](Call& c) {
           c.n[0] = DiskCanAppend(name);
         }).n[0] != 0;
}

// The header is written only to a new log; the recording keeps the line itself, and a
// replay into a fresh directory writes the header again.
bool AppendLine(std::string_view name, std::string_view line, std::string_view header,
                std::string* error) {
  if (!record::Taking()) return DiskAppendLine(name, line, header, error);
  return Outcome(
      record::Answered(Writing(Ask::kAppend, name, line),
                       [&](Call& c) { c.ok = DiskAppendLine(name, line, header, &c.reason); }),
      error);
}

std::optional<std::uint64_t> CountLinesStarting(std::string_view name, std::string_view prefix) {
  if (!record::Taking()) return DiskCountLinesStarting(name, prefix);
  Call asked = Question(Ask::kCountLines, name);
  asked.bytes = std::string(prefix);
  const Call answer = record::Answered(std::move(asked), [&](Call& c) {
    const auto count = DiskCountLinesStarting(name, prefix);
    c.ok = count.has_value();
    c.size = count.value_or(0);
  });
  if (!answer.ok) return std::nullopt;
  return answer.size;
}

}  // namespace files
