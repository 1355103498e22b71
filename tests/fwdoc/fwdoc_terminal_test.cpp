// fwdoc in a real terminal (a pseudo-terminal of 100 x 30): ended from outside while it
// holds the screen, it gives the terminal back as it found it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// Each case starts fwdoc on the slave side of a pseudo-terminal, waits for its menu, sends it one
// signal and compares the terminal's settings with those saved at set-up. The test holds the
// master side, from which ReadSome() gathers the program's output into output_ for ReadUntil() and
// WaitForEnd(). Only one child is remembered, so WaitForEnd() has to come before the next Start();
// TearDown() kills a child that is left over.
constexpr const char* kMenuPrompt = "Please enter your choice number...";
constexpr const char* kLeaveFullScreen = "\x1b[?1049l";  // xterm's rmcup

class FwdocTerminal : public testing::Test {
 protected:
  void SetUp() override {
    winsize size = {};
    size.ws_row = 30;
    size.ws_col = 100;
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_EQ(::tcgetattr(slave_, &found_), 0);
  }
  void TearDown() override {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(master_);
    ::close(slave_);
  }

  void Start() {
    // The child must begin a new session before it can take the slave as its controlling terminal.
    // It leaves with 127 if the program cannot be executed.
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      ::setsid();
      ::ioctl(slave_, TIOCSCTTY, 0);
      for (int fd : {0, 1, 2}) ::dup2(slave_, fd);
      ::close(master_);
      ::close(slave_);
      ::setenv("TERM", "xterm", 1);
      ::execl(FWDOC, FWDOC, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }

  // Reads what the program writes until `text` has come, or for at most 10 s.
  bool ReadUntil(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Waiting in slices of 100 ms brings the deadline check round even when nothing is written.
      ReadSome(100);
    }
    return true;
  }
  bool ReadSome(int timeoutMs) {
    pollfd ready = {master_, POLLIN, 0};
    if (::poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  int WaitForEnd() {
    int status = 0;
    ::waitpid(child_, &status, 0);
    // Once reaped, the process id may be given to another process, so TearDown() must not signal
    // it.
    child_ = -1;
    // Output written just before the end still waits in the terminal; it is read until none is
    // ready.
    while (ReadSome(0)) {
    }
    return status;
  }

  int master_ = -1, slave_ = -1;
  termios found_ = {};
  pid_t child_ = -1;
  std::string output_;
};

TEST_F(FwdocTerminal, ASignalFromOutsideGivesTheTerminalBack) {
  const struct {
    int signal;
    const char* line;
  } cases[] = {
      {SIGTERM, "fwdoc stopped on signal SIGTERM (terminated)"},
      {SIGINT, "fwdoc stopped on signal SIGINT (interrupt)"},
      {SIGHUP, "fwdoc stopped on signal SIGHUP (hang-up)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The prompt of the case before would satisfy ReadUntil() at once.
    output_.clear();
    ASSERT_EQ(::tcsetattr(slave_, TCSANOW, &found_), 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(ReadUntil(kMenuPrompt)) << output_;
    termios held = {};
    ASSERT_EQ(::tcgetattr(slave_, &held), 0);
    // Without this check, a program that never changed the settings would pass the comparison at
    // the end.
    ASSERT_EQ(held.c_lflag & (ICANON | ECHO), 0u) << "the menu is up in raw mode";
    const std::size_t menuEnd = output_.size();

    ASSERT_EQ(::kill(child_, c.signal), 0);
    const int status = WaitForEnd();
    // The process has to die of the signal itself; an ordinary exit with a code does not count.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    const std::string after = output_.substr(menuEnd);
    EXPECT_NE(after.find(kLeaveFullScreen), std::string::npos) << after;
    EXPECT_NE(after.find(c.line), std::string::npos) << after;
    termios back = {};
    ASSERT_EQ(::tcgetattr(slave_, &back), 0);
    EXPECT_EQ(back.c_lflag, found_.c_lflag);
    EXPECT_EQ(back.c_iflag, found_.c_iflag);
    EXPECT_EQ(back.c_oflag, found_.c_oflag);
  }
}

}  // namespace
