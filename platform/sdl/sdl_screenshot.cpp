// Print Screen: the screen as the game drew it, 640 x 350 whatever the window's size, into
// the player's pictures folder. It belongs to the window: the game is told nothing.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/png/png.h"
#include "platform/record/answers.h"
#include "sdl_internal.h"

extern char** environ;

namespace sdlfw {
namespace {

constexpr int kAnswerWaitMs = 2000;  // xdg-user-dir is a small shell script
constexpr std::size_t kMaxAnswer = 4096;
constexpr int kMaxSameSecond = 99;

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What a program prints, given a little while; empty when it cannot be run.
std::string OutputOf(const char* program, const char* argument) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  bool finished = false;
  while (started && text.size() < kMaxAnswer) {
    pollfd ready{out[0], POLLIN, 0};
    if (::poll(&ready, 1, kAnswerWaitMs) <= 0) break;  // a program that hangs is given up
    char buffer[512];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      finished = n == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  if (!started) return "";
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const bool succeeded = finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return succeeded ? text : "";
}

// One directory, however it is written ("/home/ann/" and "/home/ann").
bool SameDirectory(const std::string& path, const char* other) {
  struct stat a, b;
  return other && ::stat(path.c_str(), &a) == 0 && ::stat(other, &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// The pictures folder the desktop names (xdg-user-dir PICTURES) when it was set up and
// exists, else "" for the play directory. For a folder never set up xdg-user-dir answers
// the home directory, and the desktop's rule counts a folder set to the home directory as
// none: shots never land loose in the home directory.
std::string PicturesFolder() {
  std::string answer = OutputOf("xdg-user-dir", "PICTURES");
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  if (answer.empty() || answer[0] != '/' || !IsDirectory(answer) ||
      SameDirectory(answer, std::getenv("HOME")))
    return "";
  if (answer.back() != '/') answer += '/';
  return answer;
}

// Whether anything stands under the name: a file of any case, and also a directory, a link
// (even one pointing nowhere) or a device, which a picture may not replace either.
bool NameTaken(const std::string& path) {
  struct stat st;
  return files::Exists(path) || ::lstat(path.c_str(), &st) == 0;
}

// Finwater-YYYYMMDD-HHMMSS.png; a second shot within the same second gets -2, -3, ...
// and so does a shot whose name something else already has.
std::string FreeName(const std::string& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "Finwater-%Y%m%d-%H%M%S", &local);
  for (int n = 1; n <= kMaxSameSecond; ++n) {
    const std::string name =
        folder + stamp + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
    if (!NameTaken(name)) return name;
  }
  return "";
}

}  // namespace

void TakeScreenshot() {
  if (!gfx::GraphActive()) return;
  const record::PlatformOwn own;  // the picture is the window's, no answer to the game
  std::vector<std::uint8_t> png;
  std::string error;
  if (!backend::EncodeVisualPagePng(&png, &error)) {
    std::fprintf(stderr, "finwater: cannot take a screenshot: %s\n", error.c_str());
    return;
  }
  const std::string path = FreeName(PicturesFolder());
  if (path.empty()) {
    std::fprintf(stderr, "finwater: cannot take a screenshot: too many this second\n");
    return;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  if (!files::WriteFileAtomic(path, bytes, &error)) {
    std::fprintf(stderr, "finwater: cannot write the screenshot %s: %s\n", path.c_str(),
                 error.c_str());
    return;
  }
  std::fprintf(stderr, "finwater: screenshot saved as %s\n", path.c_str());
  if (record::Session* recording = record::Current())
    recording->NoteShot(path.substr(path.rfind('/') + 1));
}

}  // namespace sdlfw
