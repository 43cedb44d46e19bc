/*
 * Checks the queue between the thread that pushes frames and whoever pops them: order and
 * numbering, draining after close(), and a failure that reaches a pusher blocked on a full queue.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "frontend/record/FrameQueue.hpp"
#include "tests/frontend/record/Frames.hpp"

namespace {

using frontend::record::FrameQueue;
using frontend::record::RecordError;

frontend::record::RecordedFrame frame(long number) {
  return record_frames::frame(number, 2, 2, {1, 2, 3, 255});
}

TEST(FrameQueueTest, HandsFramesOutInTheOrderPushedNumberedAndDrainsAfterClosing) {
  FrameQueue queue(3);
  queue.push(frame(10));
  queue.push(frame(20));
  auto first = queue.pop();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->sequence, 0);
  EXPECT_EQ(first->frame.number, 10);
  queue.push(frame(30));
  queue.close();
  // The refused frame takes no sequence number: the two frames still queued come out as 1 and 2,
  // then pop() is empty.
  EXPECT_THROW(queue.push(frame(40)), std::logic_error);
  EXPECT_EQ(queue.pop()->sequence, 1);
  auto last = queue.pop();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->sequence, 2);
  EXPECT_EQ(last->frame.number, 30);
  EXPECT_FALSE(queue.pop());
}

TEST(FrameQueueTest, AFrameThreadWaitingForSpaceHearsOfTheFirstFailure) {
  FrameQueue queue(1);
  queue.push(frame(0));
  std::string heard;
  std::thread frameThread([&] {
    try {
      queue.push(frame(1));  // waits: the queue is full and nobody takes
    } catch (const RecordError& error) {
      heard = error.what();
    }
  });
  // The thread may reach push() before or after this call; it must hear the first message either
  // way, and the second must not replace it.
  queue.fail("cannot write a: No space left on device");
  queue.fail("cannot write b: Is a directory");
  frameThread.join();
  EXPECT_EQ(heard, "cannot write a: No space left on device");
  EXPECT_EQ(queue.failure(), "cannot write a: No space left on device");
}

}  // namespace
