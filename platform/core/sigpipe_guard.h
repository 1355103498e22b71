// While one lives, a write to a pipe whose reader has gone fails with EPIPE instead of
// ending the program: the printer may be a pipe, and its reader may go at any time.
#pragma once

#include <signal.h>

class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &found_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &found_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction found_ = {};
};
