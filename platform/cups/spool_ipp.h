// The exchanges with the print spooler (CUPS, through libcups), each bounded in time.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/cups/spool_rules.h"

typedef struct _http_s http_t;

namespace spool {

// How long one exchange with the spooler may take, from connecting to the last answer. One
// that takes longer is given up: the spooler reads as not answering.
constexpr std::chrono::milliseconds kBound{2000};

// A connection to the spooler the environment names (CUPS_SERVER, client.conf), open for
// one exchange that ends by `end` (kBound from now unless told).
class Connection {
 public:
  explicit Connection(std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() +
                                                                  kBound);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Open() const { return http_ != nullptr; }
  http_t* Http() const { return http_; }
  bool TimeLeft() const { return std::chrono::steady_clock::now() < end_; }

 private:
  std::chrono::steady_clock::time_point end_;
  http_t* http_ = nullptr;
};

enum class Found { kDestination, kNone, kNoAnswer };

struct DefaultDestination {
  Found found = Found::kNoAnswer;
  std::string queue;
};

// The system's default destination (the user's and the spooler's choice, as lp finds it).
DefaultDestination DefaultOf(Connection& spooler);

// The state of a queue, or nullopt when the spooler does not answer or knows no such queue.
std::optional<DestinationState> StateOf(Connection& spooler, const std::string& queue);

// Sends one job of plain text; false when the spooler refused it or did not answer.
bool Submit(Connection& spooler, const std::string& queue, const std::string& title,
            const std::string& text);

}  // namespace spool
