#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class Component;

// The calls of one frame stage (update, lateUpdate, ...): exactly the
// components to call, in creation order, each beside its class's own body of
// the hook, so running the stage reads this list and nothing of a component
// until the call itself.
//
// Components join when they start and whenever they are enabled again after
// that, and leave when disabled or destroyed. A leave blanks its call in place
// and a join outside a run waits beside the list, so neither moves the list;
// both are folded in when the stage next runs. A component that joins during
// a run while created before the run began is called at its turn in that run,
// as one disabled and enabled again in the meantime is.
class StageCalls {
 public:
  using Body = void (*)(Component&);
  struct Call {
    Body body;
    Component* component;
  };

  void join(Component& component, std::uint64_t order, Body body);
  void leave(std::uint64_t order);

  // Runs `each(call)` for every call in the list; `createdBefore` is the
  // creation order of the first component made after the run began.
  template <class Each>
  void run(std::uint64_t createdBefore, Each&& each) {
    foldInChanges();
    running_ = true;
    createdBefore_ = createdBefore;
    end_ = calls_.size();
    // The list and the position stay in registers; a call inserted during a
    // call (rare) says where they moved.
    const Call* calls = calls_.data();
    std::size_t end = end_;
    for (std::size_t i = 0; i < end; ++i) {
      position_ = i;
      each(calls[i]);
      if (inserted_) [[unlikely]] {
        calls = calls_.data();
        end = end_;
        i += movedBy_;
        movedBy_ = 0;
        inserted_ = false;
      }
    }
    running_ = false;
  }

 private:
  struct Joining {
    std::uint64_t order;
    Call call;
  };
  static void skip(Component&) {}
  // The index of the call of the component created `order`th, or the size.
  std::size_t find(std::uint64_t order) const;
  void insertDuringRun(std::uint64_t order, Call call);
  void dropBlanks();
  void mergeJoining();
  void foldInChanges();

  std::vector<Call> calls_;            // by creation order
  std::vector<std::uint64_t> orders_;  // the creation order of each call's component
  std::vector<Joining> joining_;       // joined since the last run, not yet in calls_
  bool blanked_ = false;               // calls_ holds calls of components that left
  bool running_ = false;
  bool inserted_ = false;      // a call was inserted during the call running now
  std::size_t position_ = 0;   // of the call running now, as the run began it
  std::size_t movedBy_ = 0;    // calls inserted before it since
  std::size_t end_ = 0;        // of the calls this run makes
  std::uint64_t createdBefore_ = 0;
};

}  // namespace host
