#include "frontend/record/OrderedPipeline.hpp"

#include <stdexcept>
#include <utility>

namespace frontend::record {

OrderedPipeline::OrderedPipeline(int workers, Prepare prepare, PixelPool& pool)
    : prepare_(std::move(prepare)), pool_(pool), queue_(workers > 0 ? static_cast<std::size_t>(workers) * 2 : 1) {
  if (workers < 1) throw std::invalid_argument("a recorder needs at least one worker");
  for (int worker = 0; worker < workers; ++worker) workers_.emplace_back([this, worker] { work(worker); });
}

OrderedPipeline::~OrderedPipeline() {
  try {
    finish();
  } catch (const RecordError&) {
    // Destroyed unfinished: the run is ending on another failure already.
  }
}

void OrderedPipeline::push(RecordedFrame frame) { queue_.push(std::move(frame)); }

void OrderedPipeline::finish() {
  queue_.close();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  if (const auto failure = queue_.failure()) throw RecordError(*failure);
}

void OrderedPipeline::work(int worker) {
  while (std::optional<FrameQueue::Entry> entry = queue_.pop()) {
    Commit commit;
    std::optional<std::string> preparationFailure;
    // Failures are reported in turn only, so one seen here is an earlier
    // frame's: this frame is not needed any more.
    if (!queue_.failure()) {
      try {
        commit = prepare_(worker, entry->frame);
      } catch (const std::exception& error) {
        preparationFailure = error.what();
      }
    }
    pool_.give(std::move(entry->frame.rgba));
    commitInTurn(entry->sequence, commit, preparationFailure);
  }
}

void OrderedPipeline::commitInTurn(long sequence, const Commit& commit,
                                   const std::optional<std::string>& preparationFailure) {
  std::unique_lock lock(turnMutex_);
  turn_.wait(lock, [&] { return nextToCommit_ == sequence; });
  // Only the worker whose turn it is runs here, so commits keep the frames' order.
  if (!queue_.failure()) {
    if (preparationFailure) {
      queue_.fail(*preparationFailure);
    } else {
      try {
        if (commit) commit();
      } catch (const std::exception& error) {
        queue_.fail(error.what());
      }
    }
  }
  ++nextToCommit_;
  turn_.notify_all();
}

}  // namespace frontend::record
