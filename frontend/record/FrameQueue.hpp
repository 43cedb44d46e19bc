#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "frontend/record/Recorder.hpp"

namespace frontend::record {

// The frames between the frame thread and a recorder's writing threads: at
// most `limit` wait, so the frame thread waits when the writers fall behind.
// The first failure a writer reports stops the queue: the frame thread hears
// of it on its next push.
class FrameQueue {
 public:
  struct Entry {
    long sequence;  // 0, 1, 2, ... in the order pushed
    RecordedFrame frame;
  };

  explicit FrameQueue(std::size_t limit);

  // Waits while the queue is full. Throws RecordError once a failure is
  // reported, std::logic_error once closed.
  void push(RecordedFrame frame);
  // Waits for a frame; nothing once the queue is closed and empty.
  std::optional<Entry> pop();
  // No more frames come: writers take what is left, then pop() answers nothing.
  void close();
  // Keeps the first failure (a message naming the file and the cause) and frees a waiting frame thread.
  void fail(std::string message);
  std::optional<std::string> failure() const;

 private:
  std::size_t limit_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable space_;
  std::deque<Entry> entries_;
  long nextSequence_ = 0;
  bool closed_ = false;
  std::optional<std::string> failure_;
};

}  // namespace frontend::record
