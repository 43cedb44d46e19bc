#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Ref.hpp"

namespace host {

// Keeps the pairs of colliders (3D or 2D) that touched after the last physics
// step and tells, step by step, which pairs began, went on and ended touching.
// A pair is named by a key the caller gives (the same two colliders, the same
// key). A pair whose collider was disabled or destroyed is forgotten without
// an end.
template <class ColliderType, class Contact>
class ContactTracker {
 public:
  struct Pair {
    Ref<ColliderType> first;
    Ref<ColliderType> second;
    bool trigger = false;  // either side is a trigger volume
    Contact contact{};
  };
  struct Changes {
    std::vector<Pair> began;
    std::vector<Pair> stayed;
    std::vector<Pair> ended;
  };

  // `touching`: the pairs touching now, each with its key, in the order to report them.
  Changes update(std::vector<std::pair<std::uint64_t, Pair>> touching) {
    Changes changes;
    std::unordered_map<std::uint64_t, std::size_t> now;
    now.reserve(touching.size());
    for (std::size_t i = 0; i < touching.size(); ++i) now.emplace(touching[i].first, i);
    for (auto& [key, pair] : touching) {
      const auto before = index_.find(key);
      const bool known = before != index_.end() && same(touching_[before->second].second, pair);
      (known ? changes.stayed : changes.began).push_back(pair);
    }
    for (auto& [key, pair] : touching_) {
      const auto still = now.find(key);
      const bool goesOn = still != now.end() && same(touching[still->second].second, pair);
      if (!goesOn && takesPart(pair)) changes.ended.push_back(pair);
    }
    touching_ = std::move(touching);
    index_ = std::move(now);
    return changes;
  }

  void clear() {
    touching_.clear();
    index_.clear();
  }

 private:
  // The same two live colliders (a key may come back for a new collider at a freed address).
  static bool same(const Pair& a, const Pair& b) {
    return a.first && a.second && a.first.get() == b.first.get() && a.second.get() == b.second.get();
  }
  static bool takesPart(const Pair& pair) {
    return pair.first && pair.second && pair.first->isActiveAndEnabled() && pair.second->isActiveAndEnabled();
  }

  std::vector<std::pair<std::uint64_t, Pair>> touching_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace host
