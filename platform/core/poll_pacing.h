// How a backend with a real clock paces a game that polls for input, shared by the window
// and the browser. A polling loop must not spin: after the first of a run of empty polls,
// each one waits a little. And the tick handler does nothing but step the tune, so once the
// speaker is silent and the game has been idle a while, a due tick need not end a wait: the
// ticks wait for the next event or deadline and all run, late, when the game wakes.
// Each backend says what counts as activity and how it waits.
#pragma once

#include <cstdint>
#include <functional>

namespace backend {

// How the empty polls of a run wait: from the second on, pollWaitUs with the ticks on time;
// from the run's idleFromRun-th on (counting from 0), once the ticks may wait, idleWaitUs.
struct PollBackOff {
  std::uint64_t pollWaitUs;
  std::uint64_t idleWaitUs;
  int idleFromRun;
};

// Blocks until an event arrives, deadlineUs passes or, unless the ticks may wait, the next
// tick is due.
using PollWait = std::function<void(std::uint64_t deadlineUs, bool ticksMayWait)>;

class PollPacing {
 public:
  // The game did what the backend counts as activity (found input, changed the screen).
  void NoteActivity(std::uint64_t nowUs);
  // The speaker is silent and the game has been idle for a while: no tune is playing (a
  // tune is started by a command and never rests that long).
  bool TicksMayWait(std::uint64_t nowUs) const;
  // A poll found nothing: the first of a run returns false at once, later ones wait by the
  // backOff and return true (the backend then takes in what arrived).
  bool EmptyPoll(const PollBackOff& backOff, std::uint64_t nowUs, const PollWait& wait);
  // Anything found, a delay or a key read ends the run of empty polls.
  void EndRun();

 private:
  int emptyPolls_ = 0;
  std::uint64_t activeUs_ = 0;  // when the game last did something that counts
};

// When a wait for deadlineUs ends: at the next tick, if that is sooner and the ticks may
// not wait.
std::uint64_t WaitEnd(std::uint64_t deadlineUs, bool ticksMayWait);

}  // namespace backend
