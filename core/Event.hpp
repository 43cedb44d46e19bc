#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// Names one handler added to an event, for removing it later. A default-constructed id
// names nothing.
struct HandlerId {
  std::uint64_t value = 0;

  explicit operator bool() const { return value != 0; }
  friend bool operator==(const HandlerId&, const HandlerId&) = default;
};

namespace detail {
// Ids are unique across all events, so an id handed to the wrong event removes nothing.
inline std::uint64_t nextHandlerId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
}  // namespace detail

// Arguments of an event that carries nothing but its sender.
struct EventArgs {};

// A multicast list of handlers, called in the order they were added. Each handler receives
// the sender (an opaque object pointer) and the event's arguments.
//
// Changing the list from inside a handler is safe: a handler removed during a raise is not
// called afterwards in that raise, and a handler added during a raise is first called by the
// next one.
template <class Args, class Sender = const void>
class Event {
 public:
  using Handler = std::function<void(Sender*, const Args&)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Adds a handler taking (sender, args) or only (args).
  template <class F>
  HandlerId add(F&& handler) {
    const HandlerId id{detail::nextHandlerId()};
    if constexpr (std::is_invocable_v<F&, Sender*, const Args&>) {
      slots_.push_back(std::make_shared<Slot>(Slot{id, Handler(std::forward<F>(handler))}));
    } else {
      static_assert(std::is_invocable_v<F&, const Args&>,
                    "handler must take (Sender*, const Args&) or (const Args&)");
      slots_.push_back(std::make_shared<Slot>(
          Slot{id, [f = std::forward<F>(handler)](Sender*, const Args& args) mutable { f(args); }}));
    }
    return id;
  }

  // Removes the handler; false when the id names no handler of this event.
  bool remove(HandlerId id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->id == id && (*it)->live) {
        (*it)->live = false;
        if (raising_ == 0) {
          slots_.erase(it);
        } else {
          needsCompaction_ = true;
        }
        return true;
      }
    }
    return false;
  }

  // Calls every handler present when the raise starts, in order. Nothing happens without handlers.
  void raise(Sender* sender, const Args& args = Args{}) {
    const std::size_t count = slots_.size();
    RaiseGuard guard(*this);
    for (std::size_t i = 0; i < count; ++i) {
      // Hold the slot so that a handler clearing the list cannot pull it away mid-call.
      const std::shared_ptr<Slot> slot = slots_[i];
      if (slot->live) {
        slot->handler(sender, args);
      }
    }
  }

  bool empty() const { return size() == 0; }

  std::size_t size() const {
    std::size_t live = 0;
    for (const auto& slot : slots_) {
      live += slot->live ? 1 : 0;
    }
    return live;
  }

  void clear() {
    for (auto& slot : slots_) {
      slot->live = false;
    }
    if (raising_ == 0) {
      slots_.clear();
    } else {
      needsCompaction_ = true;
    }
  }

 private:
  struct Slot {
    HandlerId id;
    Handler handler;
    bool live = true;
  };

  // Tracks nested raises; removed slots are dropped once the outermost raise ends.
  class RaiseGuard {
   public:
    explicit RaiseGuard(Event& event) : event_(event) { ++event_.raising_; }
    RaiseGuard(const RaiseGuard&) = delete;
    RaiseGuard& operator=(const RaiseGuard&) = delete;
    ~RaiseGuard() {
      if (--event_.raising_ == 0 && event_.needsCompaction_) {
        std::erase_if(event_.slots_, [](const std::shared_ptr<Slot>& slot) { return !slot->live; });
        event_.needsCompaction_ = false;
      }
    }

   private:
    Event& event_;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
  int raising_ = 0;
  bool needsCompaction_ = false;
};

}  // namespace core
