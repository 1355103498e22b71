// Recording: every answer written down as it is given, to a temporary file that becomes the
// recording when the program ends.
//
// The file gets what was played after every answer the player gave (a key, a click, a
// file) and every few seconds besides, so a crash or a kill leaves all that was played up
// to it; only a run of waiting still repeating is held back until it ends. A fatal signal
// turns the temporary file into the recording, cut short; a kill nobody can catch leaves it
// under its temporary name.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/record/answers.h"
#include "platform/record/digest.h"
#include "platform/record/format_internal.h"

namespace record {
namespace {

constexpr std::uint64_t kFlushEveryMs = 2000;
constexpr std::size_t kPathMax = 4096;
constexpr int kTakenNames = 10;  // temporary names tried before giving up

// What the signal handler needs, set before it can run: nothing is formatted there.
char gTempPath[kPathMax];
char gFinalPath[kPathMax];
volatile std::sig_atomic_t gRescuable = 0;

// The temporary file: "FILE.PID.part" beside FILE, renamed to FILE at the end.
class RecordFile {
 public:
  // The file is made new, never opened through a link: its name can be guessed, and a link
  // planted under it in a shared directory would have the recording written over the file
  // it points to. A name already taken (a link, or a recording an earlier process of the
  // same id left when it was killed) is left alone and "FILE.PID-2.part" and on are tried.
  bool Open(const std::string& path, std::string* error) {
    final_ = path;
    const std::string stem = path + "." + std::to_string(::getpid());
    for (int serial = 1; fd_ < 0; ++serial) {
      temp_ = stem + (serial == 1 ? "" : "-" + std::to_string(serial)) + ".part";
      if (temp_.size() >= kPathMax) {
        *error = "the name is too long";
        return false;
      }
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || serial == kTakenNames)) {
        *error = std::strerror(errno);
        return false;
      }
    }
    std::memcpy(gTempPath, temp_.c_str(), temp_.size() + 1);
    std::memcpy(gFinalPath, final_.c_str(), final_.size() + 1);
    gRescuable = 1;
    return true;
  }

  // A write that fails ends the recording there: what was written stays a recording cut
  // short, and the game plays on.
  void Write(std::string_view text) {
    std::size_t done = 0;
    while (fd_ >= 0 && !failed_ && done < text.size()) {
      const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        std::fprintf(stderr, "finwater: the recording %s stops here: %s\n", final_.c_str(),
                     std::strerror(n < 0 ? errno : ENOSPC));
        failed_ = true;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
  }

  void Complete() {
    if (fd_ < 0) return;
    gRescuable = 0;
    ::fsync(fd_);
    ::close(fd_);
    fd_ = -1;
    if (::rename(temp_.c_str(), final_.c_str()) != 0)
      std::fprintf(stderr, "finwater: the recording stays in %s: %s\n", temp_.c_str(),
                   std::strerror(errno));
  }

 private:
  std::string final_, temp_;
  int fd_ = -1;
  bool failed_ = false;
};

// Answers that come from the player, written out at once.
bool FromThePlayer(const Call& call, bool newReading) {
  switch (call.ask) {
    case Ask::kKeyTest:
    case Ask::kCloseTest:
    case Ask::kCloseTake:
      return call.n[0] != 0;
    case Ask::kDiscardKeys:
      return call.n[0] > 0;
    case Ask::kMouseRead:
      return newReading;
    case Ask::kReadKey:
    case Ask::kKeyOrClose:
    case Ask::kMouseReset:
      return true;
    default:
      return false;
  }
}

class Recorder : public Session {
 public:
  Recorder(RecorderOptions options, RecordFile file)
      : Session(std::move(options.machine)),
        options_(std::move(options)),
        file_(std::move(file)),
        writer_(options_.program, options_.ticksOrigin) {
    file_.Write(writer_.Take(false));
  }

  Call Answer(Call asked, const std::function<void(Call&)>& real) override {
    if (const auto screen = NewScreen()) {
      Call shown;
      shown.ask = Ask::kScreen;
      shown.digest = *screen & 0xFFFFFFFFu;
      writer_.Add(shown);
    }
    const std::uint64_t ticksBefore = machine_.ticksRun();
    {
      const Guard inside(this);
      asking_ = &asked;
      real(asked);
      asking_ = nullptr;
    }
    asked.ticks = static_cast<std::uint32_t>(machine_.ticksRun() - ticksBefore);
    bool newReading = false;
    if (asked.ask == Ask::kMouseRead) {
      const std::array<std::int64_t, 3> reading{asked.n[0], asked.n[1], asked.n[2]};
      newReading = reading != lastReading_;
      lastReading_ = reading;
    }
    const bool player = FromThePlayer(asked, newReading);
    if (player) asked.atMs = Now();
    // The clock never goes back, so this only keeps a recording that could not be replayed
    // from being written.
    if (asked.ask == Ask::kClock) asked.n[0] = lastMs_ = std::max(asked.n[0], lastMs_);
    Keep(asked);
    writer_.Add(asked);
    const std::uint64_t now = machine_.nowMs();
    if (player || !IsWordKind(asked.ask) || now >= nextFlushMs_) {
      file_.Write(writer_.Take(false));
      nextFlushMs_ = now + kFlushEveryMs;
    }
    return asked;
  }

  void NoteShot(const std::string& name) override {
    Call shot;
    shot.ask = Ask::kShot;
    shot.name = name;
    writer_.Add(shot);
  }

  int Finish(int exitCode) override {
    writer_.End(exitCode, FinalDigest(), Inside() ? asking_ : nullptr);
    file_.Write(writer_.Take(true));
    file_.Complete();
    return exitCode;
  }

 private:
  std::int64_t Now() {
    lastMs_ = std::max<std::int64_t>(lastMs_, static_cast<std::int64_t>(machine_.nowMs()));
    return lastMs_;
  }

  // How a file's bytes are kept: a shipped data file by its digest, bytes the program wrote
  // itself by a word that says so, anything else (the player's own files) whole.
  void Keep(Call& call) {
    if (call.ask == Ask::kRead && call.ok) {
      call.size = call.bytes.size();
      call.digest = DigestOf(call.bytes);
      if (options_.shipped && options_.shipped(call.digest, call.size)) {
        call.kept = Kept::kShipped;
      } else if (written_.contains(call.digest)) {
        call.kept = Kept::kWritten;
      } else {
        call.kept = Kept::kWhole;
      }
    }
    const bool writes =
        call.ask == Ask::kWrite || call.ask == Ask::kAppend || call.ask == Ask::kPrint;
    if (writes && call.ok) {
      if (call.ask == Ask::kWrite) written_.insert(call.digest);
      NoteWritten(call);
    }
  }

  RecorderOptions options_;
  RecordFile file_;
  Writer writer_;
  std::set<std::uint64_t> written_;  // digests of whole files the program wrote
  std::array<std::int64_t, 3> lastReading_{-1, -1, -1};
  std::int64_t lastMs_ = 0;
  std::uint64_t nextFlushMs_ = kFlushEveryMs;
  const Call* asking_ = nullptr;  // the question being answered now
};

}  // namespace

bool StartRecording(RecorderOptions options, std::string* error) {
  RecordFile file;
  if (!file.Open(options.path, error)) return false;
  Install(std::make_unique<Recorder>(std::move(options), std::move(file)));
  return true;
}

void KeepRecordingInSignalHandler() {
  if (!gRescuable) return;
  gRescuable = 0;
  ::rename(gTempPath, gFinalPath);
}

}  // namespace record
