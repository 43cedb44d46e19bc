/*
 * Checks that pixel buffers are kept for reuse up to a limit, first on the pool alone and then
 * through a recorder that returns each written frame's buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/record/PixelPool.hpp"
#include "frontend/record/PngRecorder.hpp"
#include "tests/frontend/record/Frames.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using frontend::record::PixelPool;

TEST(PixelPoolTest, GivesBackTheBuffersItKeptUpToItsLimitAndNothingThen) {
  PixelPool pool(2);
  EXPECT_TRUE(pool.take().empty()) << "nothing given yet";
  // With a limit of 2, the buffers of 10 and 20 bytes are kept and the one of 30 is dropped.
  for (const std::size_t size : {10u, 20u, 30u}) pool.give(std::vector<std::uint8_t>(size, 7));
  pool.give({});  // an empty buffer is not worth keeping
  std::vector<std::size_t> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool.take().size());
  EXPECT_EQ(taken, (std::vector<std::size_t>{20, 10, 0})) << "the last kept first, the one beyond the limit freed";
}

TEST(PixelPoolTest, AWrittenFrameGivesItsPixelsBackToTheRecorderForTheNextFrame) {
  testing_support::TempDir dir;
  frontend::record::PngRecorder recorder(dir.path(), 1, 2);
  EXPECT_TRUE(recorder.reusedPixels().empty());
  for (long number = 0; number < 3; ++number) recorder.add(record_frames::frame(number, 16, 8, {1, 2, 3, 255}));
  // Waits for the writes, since a buffer comes back after its frame is written.
  recorder.finish();
  EXPECT_EQ(recorder.reusedPixels().size(), 16u * 8u * 4u);
}

}  // namespace
