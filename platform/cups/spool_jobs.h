// The printouts on their way to the spooler. The game writes a job line by line; a job ends
// at the form feed that ends a printout, at the next status test or after a second without
// output, and is then sent by a thread of its own, so that neither the sending nor the wait
// for the quiet second ever holds up the game.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace spool {

class Jobs {
 public:
  Jobs();
  // Ends the open job and waits for what is left to send (each sending is bounded).
  ~Jobs();
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;

  // Opens a job for this queue.
  void Begin(std::string queue);
  bool IsOpen();
  // Adds a line and its CR LF to the open job; false when no job is open or the last job
  // sent was refused.
  bool Add(std::string_view line);
  // Ends the open job: it is sent as it is.
  void End();
  // Waits, until `end` at most, for every ended job to be sent.
  void WaitSent(std::chrono::steady_clock::time_point end);
  // Whether the spooler refused a job since the last call.
  bool TakeRefused();

 private:
  struct Job {
    std::string queue;
    std::string title;
    std::string text;
  };

  void EndLocked();
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> open_;
  std::chrono::steady_clock::time_point lastLine_;
  std::deque<Job> ended_;
  bool sending_ = false;
  bool refused_ = false;
  bool stopping_ = false;
  std::thread sender_;
};

}  // namespace spool
