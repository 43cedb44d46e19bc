/*
 * Hands frames between threads through a bounded deque under one mutex, with a condition variable
 * for each direction of waiting. push() numbers a frame under the same lock that queues it, so
 * sequence matches queue order.
 */
#include "frontend/record/FrameQueue.hpp"

#include <stdexcept>
#include <utility>

namespace frontend::record {

FrameQueue::FrameQueue(std::size_t limit) : limit_(limit) {
  if (limit_ == 0) throw std::invalid_argument("a frame queue holds at least one frame");
}

void FrameQueue::push(RecordedFrame frame) {
  std::unique_lock lock(mutex_);
  space_.wait(lock, [&] { return entries_.size() < limit_ || failure_ || closed_; });
  // Checked before closed_, so a push after both still reports the recording's own failure.
  if (failure_) throw RecordError(*failure_);
  if (closed_) throw std::logic_error("a finished recorder takes no more frames");
  entries_.push_back({nextSequence_++, std::move(frame)});
  queued_.notify_one();
}

std::optional<FrameQueue::Entry> FrameQueue::pop() {
  std::unique_lock lock(mutex_);
  queued_.wait(lock, [&] { return !entries_.empty() || closed_; });
  if (entries_.empty()) return std::nullopt;
  Entry entry = std::move(entries_.front());
  entries_.pop_front();
  space_.notify_one();
  return entry;
}

void FrameQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  queued_.notify_all();
  space_.notify_all();
}

void FrameQueue::fail(std::string message) {
  {
    std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::move(message);
  }
  // Writers are not woken: pop() does not look at failure_ and goes on handing out queued entries.
  space_.notify_all();
}

std::optional<std::string> FrameQueue::failure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

}  // namespace frontend::record
