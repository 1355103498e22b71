// Files of the current directory, on POSIX.
//
// Every system call that can fail is one counted step, so tests can make any one of them
// fail and check that nothing the player owns is lost. Clean-up after a failure (closing,
// removing the temporary file) is not counted: it must not be skipped.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/backend.h"

namespace files {
namespace {

FaultPlan gPlan;
int gSteps = 0;
int gTempSerial = 0;
backend::FileWrittenListener gWrittenListener;

void ReportWritten(const std::string& path) {
  if (gWrittenListener) gWrittenListener(path);
}

// Counts one step; returns the errno it is to fail with, or 0 to go ahead.
int Step() {
  ++gSteps;
  return gSteps == gPlan.failAtStep ? gPlan.errnoValue : 0;
}

bool Fail(std::string* error, int err) {
  if (error) *error = std::strerror(err);
  return false;
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;  // names differing only in case still come in one fixed order
}

bool GlobNoCase(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// As on DOS, "NAME.*" also finds a name without an extension.
bool MatchesWildcard(std::string_view pattern, const std::string& name) {
  if (GlobNoCase(pattern, name)) return true;
  const bool endsInDotStar = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return endsInDotStar && name.find('.') == std::string::npos && GlobNoCase(pattern, name + ".");
}

struct SplitName {
  std::string dir;  // "" for the current directory, else ends in '/'
  std::string base;
};

SplitName Split(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(name)};
  return {std::string(name.substr(0, slash + 1)), std::string(name.substr(slash + 1))};
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The regular files of a directory, in name order.
std::vector<std::string> ListDirectory(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (IsRegularFile(dir + entry)) names.push_back(std::move(entry));
  }
  ::closedir(d);
  std::sort(names.begin(), names.end(), LessNoCase);
  return names;
}

// The path to use for a file: the one on disk when a match exists, else the name as given.
std::string PathFor(std::string_view name) {
  if (auto found = Resolve(name)) return Split(name).dir + *found;
  return std::string(name);
}

// Writes all of data, one counted step per write call.
int WriteAll(int fd, std::string_view data) {
  std::uint64_t written = 0;
  while (written < data.size()) {
    if (int err = Step()) return err;
    // A disk said to be nearly full takes no more than its free space.
    if (data.size() > gPlan.freeSpace) return ENOSPC;
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::uint64_t>(n);
  }
  return 0;
}

// Makes a rename durable; a directory that cannot be opened or synced is no failure of the
// write itself, the new file is already in place.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TempPathFor(const std::string& path) {
  const SplitName parts = Split(path);
  return parts.dir + "." + parts.base + ".tmp" + std::to_string(::getpid()) + "-" +
         std::to_string(++gTempSerial);
}

// Writes a new file under a temporary name; on failure it is removed again.
int WriteTemporary(const std::string& temp, std::string_view data, mode_t mode) {
  int err = Step();
  const int fd = err ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (!err && fd < 0) err = errno;
  if (err) return err;
  err = WriteAll(fd, data);
  if (!err) err = Step();
  if (!err && ::fsync(fd) != 0) err = errno;
  int closeErr = Step();
  if (::close(fd) != 0 && !closeErr) closeErr = errno;
  if (!err) err = closeErr;
  if (err) ::unlink(temp.c_str());
  return err;
}

}  // namespace

std::vector<std::string> FindFiles(std::string_view pattern) {
  std::vector<std::string> out;
  for (std::string& name : ListDirectory(""))
    if (MatchesWildcard(pattern, name)) out.push_back(std::move(name));
  return out;
}

std::optional<std::string> Resolve(std::string_view name) {
  const SplitName parts = Split(name);
  if (parts.base.empty()) return std::nullopt;
  if (IsRegularFile(std::string(name))) return parts.base;
  for (std::string& entry : ListDirectory(parts.dir))
    if (EqualNoCase(entry, parts.base)) return std::move(entry);
  return std::nullopt;
}

bool Exists(std::string_view name) {
  return Resolve(name).has_value();
}

std::uint64_t FreeSpace() {
  struct statvfs vfs;
  std::uint64_t free = 0;
  if (::statvfs(".", &vfs) == 0)
    free = static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
  return std::min(free, gPlan.freeSpace);
}

bool ReadFile(std::string_view name, std::vector<std::uint8_t>* out, std::string* error) {
  out->clear();
  const std::string path = PathFor(name);
  if (int err = Step()) return Fail(error, err);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, errno);
  int err = 0;
  std::uint8_t buffer[65536];
  for (;;) {
    if ((err = Step()) != 0) break;
    if (gPlan.failReads) {
      err = gPlan.errnoValue ? gPlan.errnoValue : EIO;
      break;
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    out->insert(out->end(), buffer, buffer + n);
  }
  ::close(fd);
  if (err) {
    out->clear();
    return Fail(error, err);
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t lineEnd = end;
    if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    lines.emplace_back(text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return lines;
}

bool ReadTextLines(std::string_view name, std::vector<std::string>* lines, std::string* error) {
  std::vector<std::uint8_t> bytes;
  lines->clear();
  if (!ReadFile(name, &bytes, error)) return false;
  *lines = SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return true;
}

bool WriteFileAtomic(std::string_view name, std::string_view data, std::string* error) {
  const std::string path = PathFor(name);
  // A file replaced keeps its permissions; a new one gets the usual ones.
  struct stat st;
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0666;
  const std::string temp = TempPathFor(path);
  if (int err = WriteTemporary(temp, data, mode)) return Fail(error, err);
  int err = Step();
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return Fail(error, err);
  }
  SyncDirectory(Split(path).dir);
  ReportWritten(path);
  return true;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool AppendToFile(std::string_view name, std::string_view data, std::string* error) {
  const std::string path = PathFor(name);
  if (int err = Step()) return Fail(error, err);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, errno);
  int err = WriteAll(fd, data);
  int closeErr = Step();
  if (::close(fd) != 0 && !closeErr) closeErr = errno;
  if (!err) err = closeErr;
  if (err) return Fail(error, err);
  ReportWritten(path);
  return true;
}

bool CanAppend(std::string_view name) {
  if (Step()) return false;
  const std::string path = PathFor(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  // Missing: it could be created when the directory takes new files.
  const std::string dir = Split(path).dir;
  return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

void SetFaultPlan(const FaultPlan& plan) {
  gPlan = plan;
  gSteps = 0;
}

void ClearFaultPlan() {
  SetFaultPlan(FaultPlan{});
}

int StepsTaken() {
  return gSteps;
}

}  // namespace files

namespace backend {

void SetFileWrittenListener(FileWrittenListener listener) {
  files::gWrittenListener = std::move(listener);
}

}  // namespace backend
