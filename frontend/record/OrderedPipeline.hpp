#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontend/record/FrameQueue.hpp"
#include "frontend/record/PixelPool.hpp"
#include "frontend/record/Recorder.hpp"

namespace frontend::record {

// The threads of a recorder: workers prepare frames side by side (encode a
// picture, convert colours), and what each prepared frame leaves to be done
// (write its file, feed the video encoder) runs one frame at a time in the
// order the frames came. At most two frames per worker wait, so the frame
// thread waits when the workers fall behind. The first failure (an exception
// from either step) ends the work: later frames are neither prepared nor
// written, and the frame thread hears of it on its next push or at finish.
// A prepared frame's pixels go back to `pool` for the frame thread to refill.
class OrderedPipeline {
 public:
  using Commit = std::function<void()>;
  // Runs on worker `worker` (0 .. workers-1, one frame at a time per worker)
  // and answers what is to be done with the frame in its turn.
  using Prepare = std::function<Commit(int worker, RecordedFrame& frame)>;

  OrderedPipeline(int workers, Prepare prepare, PixelPool& pool);
  // Finishes; a failure not heard of by then is dropped.
  ~OrderedPipeline();
  OrderedPipeline(const OrderedPipeline&) = delete;
  OrderedPipeline& operator=(const OrderedPipeline&) = delete;

  // Throws RecordError once a frame has failed, std::logic_error after finish.
  void push(RecordedFrame frame);
  // Waits for every pushed frame to be done, then throws RecordError if one
  // failed (again at every later call).
  void finish();

 private:
  void work(int worker);
  // Waits for the frame's turn, runs its commit unless a frame failed before,
  // and passes the turn on.
  void commitInTurn(long sequence, const Commit& commit,
                    const std::optional<std::string>& preparationFailure);

  Prepare prepare_;
  PixelPool& pool_;
  FrameQueue queue_;
  std::mutex turnMutex_;
  std::condition_variable turn_;
  long nextToCommit_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace frontend::record
