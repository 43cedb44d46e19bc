/*
 * Keeps a stage's calls in two parallel vectors sorted by creation order, so a binary search over
 * the orders finds the matching call. Changes take one of three routes: a blank is refilled in
 * place, a join during a run is inserted at once, and any other join waits in joining_.
 * foldInChanges() then settles blanks and waiting joins before the next run.
 */
#include "host/core/StageCalls.hpp"

#include <algorithm>
#include <iterator>

namespace host {

std::size_t StageCalls::find(std::uint64_t order) const {
  const auto at = std::lower_bound(orders_.begin(), orders_.end(), order);
  return at != orders_.end() && *at == order ? static_cast<std::size_t>(at - orders_.begin()) : orders_.size();
}

// A component that left and came back since the last fold still has its blank here; refilling it
// keeps one entry per order.
void StageCalls::join(Component& component, std::uint64_t order, Body body) {
  if (const std::size_t blank = find(order); blank != calls_.size()) {
    calls_[blank].body = body;
    return;
  }
  const Call call{body, &component};
  if (running_) {
    insertDuringRun(order, call);
  } else {
    joining_.push_back({order, call});
  }
}

void StageCalls::insertDuringRun(std::uint64_t order, Call call) {
  const auto at = std::lower_bound(orders_.begin(), orders_.end(), order);
  const auto index = static_cast<std::size_t>(at - orders_.begin());
  orders_.insert(at, order);
  calls_.insert(calls_.begin() + static_cast<std::ptrdiff_t>(index), call);
  inserted_ = true;
  // With position_ 2, an insert at index 1 pushes the running call to 3. The run adds movedBy_ (1)
  // to its index, so its next call is 4, the one that was at 3.
  if (index <= position_ + movedBy_) {
    // Before the call running now: its turn in this run has passed.
    ++movedBy_;
    ++end_;
  } else if (index < end_ || order < createdBefore_) {
    ++end_;
  }
}

void StageCalls::leave(std::uint64_t order) {
  if (const std::size_t call = find(order); call != calls_.size()) {
    calls_[call].body = &skip;
    blanked_ = true;
    return;
  }
  // The search runs from the back; next().base() turns the reverse iterator into a forward one at
  // the same element.
  const auto joined = std::find_if(joining_.rbegin(), joining_.rend(),
                                   [&](const Joining& joining) { return joining.order == order; });
  if (joined != joining_.rend()) joining_.erase(std::next(joined).base());
}

void StageCalls::dropBlanks() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].body == &skip) continue;
    calls_[kept] = calls_[i];
    orders_[kept] = orders_[i];
    ++kept;
  }
  calls_.resize(kept);
  orders_.resize(kept);
}

// Orders 2, 5, 9 with 7 and 3 waiting become 2, 3, 5, 7, 9 in one pass.
void StageCalls::mergeJoining() {
  std::sort(joining_.begin(), joining_.end(),
            [](const Joining& a, const Joining& b) { return a.order < b.order; });
  const std::size_t total = calls_.size() + joining_.size();
  std::vector<Call> calls;
  std::vector<std::uint64_t> orders;
  calls.reserve(total);
  orders.reserve(total);
  std::size_t old = 0;
  for (const Joining& joining : joining_) {
    for (; old < calls_.size() && orders_[old] < joining.order; ++old) {
      calls.push_back(calls_[old]);
      orders.push_back(orders_[old]);
    }
    calls.push_back(joining.call);
    orders.push_back(joining.order);
  }
  calls.insert(calls.end(), calls_.begin() + static_cast<std::ptrdiff_t>(old), calls_.end());
  orders.insert(orders.end(), orders_.begin() + static_cast<std::ptrdiff_t>(old), orders_.end());
  calls_ = std::move(calls);
  orders_ = std::move(orders);
  joining_ = {};
}

void StageCalls::foldInChanges() {
  if (blanked_) {
    dropBlanks();
    blanked_ = false;
  }
  if (!joining_.empty()) mergeJoining();
}

}  // namespace host
