#include "platform/cups/spool_jobs.h"

#include "platform/cups/spool_ipp.h"
#include "platform/cups/spool_rules.h"

namespace spool {
namespace {

// A printout without a form feed (the live well's) is over once the game has been quiet
// this long.
constexpr std::chrono::seconds kQuietEnd{1};

}  // namespace

Jobs::Jobs() : sender_([this] { Run(); }) {}

Jobs::~Jobs() {
  {
    const std::lock_guard lock(mutex_);
    EndLocked();
    stopping_ = true;
  }
  changed_.notify_all();
  sender_.join();
}

void Jobs::Begin(std::string queue) {
  const std::lock_guard lock(mutex_);
  EndLocked();
  open_ = Job{std::move(queue), {}, {}};
  lastLine_ = std::chrono::steady_clock::now();
  changed_.notify_all();
}

bool Jobs::IsOpen() {
  const std::lock_guard lock(mutex_);
  return open_.has_value();
}

bool Jobs::Add(std::string_view line) {
  const std::lock_guard lock(mutex_);
  if (!open_) return false;
  if (open_->text.empty()) open_->title = JobTitle(line);
  open_->text.append(line).append("\r\n");
  lastLine_ = std::chrono::steady_clock::now();
  if (line == "\f") EndLocked();
  changed_.notify_all();
  return !refused_;
}

void Jobs::End() {
  const std::lock_guard lock(mutex_);
  EndLocked();
  changed_.notify_all();
}

void Jobs::EndLocked() {
  if (open_ && !open_->text.empty()) ended_.push_back(std::move(*open_));
  open_.reset();
}

void Jobs::WaitSent(std::chrono::steady_clock::time_point end) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, end, [this] { return ended_.empty() && !sending_; });
}

bool Jobs::TakeRefused() {
  const std::lock_guard lock(mutex_);
  const bool refused = refused_;
  refused_ = false;
  return refused;
}

void Jobs::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (open_ && std::chrono::steady_clock::now() >= lastLine_ + kQuietEnd) EndLocked();
    if (!ended_.empty()) {
      const Job job = std::move(ended_.front());
      ended_.pop_front();
      sending_ = true;
      lock.unlock();
      Connection spooler;
      const bool accepted = Submit(spooler, job.queue, job.title, job.text);
      lock.lock();
      sending_ = false;
      if (!accepted) refused_ = true;
      changed_.notify_all();
      continue;
    }
    if (stopping_) return;
    if (open_) {
      changed_.wait_until(lock, lastLine_ + kQuietEnd);
    } else {
      changed_.wait(lock);
    }
  }
}

}  // namespace spool
