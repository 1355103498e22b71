// Files of the current directory, on POSIX: what files_answers.cpp asks of the disk.
//
// Every system call that can fail is one counted step, so tests can make any one of them
// fail and check that nothing the player owns is lost. Clean-up after a failure (closing,
// removing the temporary file) is not counted: it must not be skipped.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "platform/core/backend.h"
#include "platform/core/files_disk.h"
#include "platform/core/sigpipe_guard.h"

namespace files {
namespace {

FaultPlan gPlan;
int gSteps = 0;
int gTempSerial = 0;
backend::FileKeeper gKeeper;
backend::FreeSpaceSource gFreeSpaceSource;

// Counts one step; returns the errno it is to fail with, or 0 to go ahead.
int Step() {
  ++gSteps;
  return gSteps == gPlan.failAtStep ? gPlan.errnoValue : 0;
}

bool Fail(std::string* error, int err) {
  if (error) *error = std::strerror(err);
  return false;
}

bool Refuse(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// Whether the backend kept the new contents of `path`, found at `contentsPath`.
bool Kept(const std::string& path, const std::string& contentsPath, std::string* error) {
  if (!gKeeper) return true;
  std::string reason;
  if (gKeeper(path, contentsPath, &reason)) return true;
  return Refuse(error, reason);
}

std::string TooLarge(std::uint64_t maxBytes) {
  return "File too large (over " + std::to_string(maxBytes) + " bytes)";
}

// Why a file of this kind and size is not read, or "" when it may be.
std::string Refusal(const struct stat& st, std::uint64_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "Not a regular file";
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return TooLarge(maxBytes);
  return "";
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
  if (auto found = DiskResolve(name)) return Split(name).dir + *found;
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

// Temporary files are named ".NAME.tmpPID-SERIAL", PID being the writer's process.
std::string TempPathFor(const std::string& path) {
  const SplitName parts = Split(path);
  return parts.dir + "." + parts.base + ".tmp" + std::to_string(::getpid()) + "-" +
         std::to_string(++gTempSerial);
}

// The writer's process id in a temporary file's name for `base` (of any case), or 0 when
// the name is not one of that file's temporary files.
pid_t TempWriter(std::string_view entry, std::string_view base) {
  if (entry.size() < base.size() + 1 || entry[0] != '.') return 0;
  if (!EqualNoCase(entry.substr(1, base.size()), base)) return 0;
  std::string_view rest = entry.substr(1 + base.size());
  constexpr std::string_view kTag = ".tmp";
  if (rest.substr(0, kTag.size()) != kTag) return 0;
  rest.remove_prefix(kTag.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
  const std::string_view serial = rest.substr(dash + 1);
  if (serial.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  int pid = 0;
  const auto [end, err] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (err != std::errc() || end != rest.data() + dash || pid <= 0) return 0;
  return pid;
}

// Whether a writer may still be at work on its temporary file. This process is not: it
// writes one file at a time, so a name with its own id was left by an earlier process that
// had the same id. A process of another user counts as running.
bool WriterRunning(pid_t pid) {
  if (pid == ::getpid()) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A writer killed between creating its temporary file and renaming it leaves the file
// behind; the next write of the same file removes it. Another game writing the same
// directory keeps its own temporary files.
void RemoveStaleTemporaries(const std::string& path) {
  const SplitName parts = Split(path);
  for (const std::string& entry : ListDirectory(parts.dir)) {
    const pid_t writer = TempWriter(entry, parts.base);
    if (writer > 0 && !WriterRunning(writer)) ::unlink((parts.dir + entry).c_str());
  }
}

// Writes a new file under a temporary name; on failure it is removed again. The file gets
// `keptMode` with read and write for the owner added, or for a new file the usual mode with
// them added: a file its owner could not read would be a save no restore can read.
int WriteTemporary(const std::string& temp, std::string_view data, std::optional<mode_t> keptMode) {
  int err = Step();
  const int fd = err ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (!err && fd < 0) err = errno;
  if (err) return err;
  err = WriteAll(fd, data);
  if (!err) {
    // Not a step: a file system that keeps no modes (FAT) refuses it, and the file then has
    // what it was created with.
    struct stat made;
    const mode_t usual = ::fstat(fd, &made) == 0 ? (made.st_mode & 07777) : 0600;
    ::fchmod(fd, keptMode.value_or(usual) | S_IRUSR | S_IWUSR);
  }
  if (!err) err = Step();
  if (!err && ::fsync(fd) != 0) err = errno;
  int closeErr = Step();
  if (::close(fd) != 0 && !closeErr) closeErr = errno;
  if (!err) err = closeErr;
  if (err) ::unlink(temp.c_str());
  return err;
}

// Opens for appending without waiting: a pipe nobody reads fails at once (ENXIO) instead of
// holding the game until a reader comes. Once open, writes wait as usual.
int OpenForAppending(const std::string& path, int extraFlags) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | extraFlags, 0666);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The size a file to be appended to had before, and whether it was there at all, so that
// an append the keeper refuses can be taken back.
struct BeforeAppend {
  bool existed = false;
  off_t size = 0;
};

// Closes a file appended to: the first failure of the writes or the close is the outcome,
// then the keeper's word; what the keeper refused is taken back, so the file holds what was
// kept.
bool CloseAppended(int fd, int err, const std::string& path, BeforeAppend before,
                   std::string* error) {
  int closeErr = Step();
  if (::close(fd) != 0 && !closeErr) closeErr = errno;
  if (!err) err = closeErr;
  if (err) return Fail(error, err);
  if (Kept(path, path, error)) return true;
  if (before.existed) {
    if (::truncate(path.c_str(), before.size) != 0) {
      // The refused lines stay; the keeper holds what it kept.
    }
  } else {
    ::unlink(path.c_str());
  }
  return false;
}

}  // namespace

std::vector<std::string> DiskFindFiles(std::string_view pattern) {
  std::vector<std::string> out;
  for (std::string& name : ListDirectory(""))
    if (MatchesWildcard(pattern, name)) out.push_back(std::move(name));
  return out;
}

std::optional<std::string> DiskResolve(std::string_view name) {
  const SplitName parts = Split(name);
  if (parts.base.empty()) return std::nullopt;
  if (IsRegularFile(std::string(name))) return parts.base;
  for (std::string& entry : ListDirectory(parts.dir))
    if (EqualNoCase(entry, parts.base)) return std::move(entry);
  return std::nullopt;
}

std::uint64_t DiskFreeSpace() {
  struct statvfs vfs;
  std::uint64_t free = 0;
  if (::statvfs(".", &vfs) == 0)
    free = static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
  if (gFreeSpaceSource) free = std::min(free, gFreeSpaceSource());
  return std::min(free, gPlan.freeSpace);
}

std::optional<std::uint64_t> DiskFileSize(std::string_view name) {
  struct stat st;
  if (::stat(PathFor(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool DiskReadFile(std::string_view name, std::uint64_t maxBytes, std::vector<std::uint8_t>* out,
                  std::string* error) {
  out->clear();
  const std::string path = PathFor(name);
  // Judged by its name first, so that a device is not even opened...
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (const std::string refusal = Refusal(st, maxBytes); !refusal.empty())
      return Refuse(error, refusal);
  }
  if (int err = Step()) return Fail(error, err);
  // ...and by what was opened, which may have been put there since. A pipe is opened
  // without waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(error, errno);
  if (::fstat(fd, &st) == 0) {
    if (const std::string refusal = Refusal(st, maxBytes); !refusal.empty()) {
      ::close(fd);
      return Refuse(error, refusal);
    }
    out->reserve(static_cast<std::size_t>(st.st_size));
  }
  int err = 0;
  bool grew = false;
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
    if (out->size() > maxBytes) {  // grown while it was read
      grew = true;
      break;
    }
  }
  ::close(fd);
  if (err || grew) {
    out->clear();
    return grew ? Refuse(error, TooLarge(maxBytes)) : Fail(error, err);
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

bool ReadTextLines(std::string_view name, std::uint64_t maxBytes, std::vector<std::string>* lines,
                   std::string* error) {
  std::vector<std::uint8_t> bytes;
  lines->clear();
  if (!ReadFile(name, maxBytes, &bytes, error)) return false;
  *lines = SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return true;
}

bool DiskWriteFileAtomic(std::string_view name, std::string_view data, std::string* error) {
  return DiskWriteFileAtomicAt(PathFor(name), data, error);
}

bool DiskWriteFileAtomicAt(const std::string& path, std::string_view data, std::string* error) {
  RemoveStaleTemporaries(path);
  struct stat st;
  std::optional<mode_t> keptMode;
  if (::stat(path.c_str(), &st) == 0) keptMode = st.st_mode & 07777;
  const std::string temp = TempPathFor(path);
  if (int err = WriteTemporary(temp, data, keptMode)) return Fail(error, err);
  if (!Kept(path, temp, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  int err = Step();
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return Fail(error, err);
  }
  SyncDirectory(Split(path).dir);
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

bool DiskAppendToFile(std::string_view name, std::string_view data, std::string* error) {
  const std::string path = PathFor(name);
  if (int err = Step()) return Fail(error, err);
  const bool existed = IsRegularFile(path);
  const int fd = OpenForAppending(path, O_CREAT);
  if (fd < 0) return Fail(error, errno);
  struct stat before;
  const off_t oldSize = ::fstat(fd, &before) == 0 ? before.st_size : 0;
  int err = 0;
  {
    const SigpipeIgnored guard;  // a pipe's reader may have gone
    err = WriteAll(fd, data);
  }
  return CloseAppended(fd, err, path, BeforeAppend{existed, oldSize}, error);
}

bool DiskCanAppend(std::string_view name) {
  if (Step()) return false;
  const std::string path = PathFor(name);
  const int fd = OpenForAppending(path, 0);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  // Missing: it could be created when the directory takes new files.
  const std::string dir = Split(path).dir;
  return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

namespace {

// Writes text and its line end with a single write call, so that a crash cannot leave a
// line broken off anywhere but at the end. A write cut short (a full disk) is taken back
// when nothing was appended after it, so the next line does not run on from half a line.
int WriteOneLine(int fd, std::string_view text) {
  std::string line(text);
  line += '\n';
  if (int err = Step()) return err;
  // A disk said to be nearly full takes only what is free of it.
  const std::size_t taken =
      line.size() > gPlan.freeSpace ? static_cast<std::size_t>(gPlan.freeSpace) : line.size();
  ssize_t n;
  do {
    n = ::write(fd, line.data(), taken);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  if (static_cast<std::size_t>(n) == line.size()) return 0;
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  struct stat st;
  if (end >= n && ::fstat(fd, &st) == 0 && st.st_size == end) {
    if (::ftruncate(fd, end - n) != 0) {
      // The torn line stays; the reader passes over it.
    }
  }
  return ENOSPC;
}

}  // namespace

bool DiskAppendLine(std::string_view name, std::string_view line, std::string_view header,
                    std::string* error) {
  const std::string path = PathFor(name);
  if (int err = Step()) return Fail(error, err);
  // Never through a link; a pipe nobody reads fails at once instead of holding the game.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, errno);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Refuse(error, "Not a regular file");
  }
  int err = 0;
  if (st.st_size == 0 && !header.empty()) err = WriteOneLine(fd, header);
  if (!err) err = WriteOneLine(fd, line);
  // A log made just now and refused is left empty, which reads as a log without lines.
  return CloseAppended(fd, err, path, BeforeAppend{true, st.st_size}, error);
}

std::optional<std::uint64_t> DiskCountLinesStarting(std::string_view name,
                                                    std::string_view prefix) {
  const std::string path = PathFor(name);
  if (Step()) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::uint64_t count = 0;
  std::size_t matched = 0;  // characters of the prefix the line began with so far
  bool differs = false;     // the line began otherwise
  bool failed = false;
  char buffer[65536];
  for (;;) {
    if (Step() || gPlan.failReads) {
      failed = true;
      break;
    }
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c == '\n') {
        if (!differs && matched == prefix.size()) ++count;
        matched = 0;
        differs = false;
      } else if (!differs && matched < prefix.size()) {
        if (c == prefix[matched]) {
          ++matched;
        } else {
          differs = true;
        }
      }
    }
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return count;
}

FileLock::FileLock(std::string_view name) {
  for (;;) {
    const std::string path = PathFor(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat locked, now;
    if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      ::close(fd);
      return;
    }
    int taken;
    while ((taken = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    // Still the file under the name: the one that counts. Else a writer replaced it while
    // this waited, and the new one is locked in its place.
    if (taken == 0 && ::stat(path.c_str(), &now) == 0 && locked.st_dev == now.st_dev &&
        locked.st_ino == now.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
    if (taken != 0) return;  // no locks here
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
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

void SetFileKeeper(FileKeeper keeper) {
  files::gKeeper = std::move(keeper);
}

void SetFreeSpaceSource(FreeSpaceSource source) {
  files::gFreeSpaceSource = std::move(source);
}

}  // namespace backend
