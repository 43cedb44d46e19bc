#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/CollisionGeometry.hpp"

namespace host {

// Keeps the pairs of colliders (3D or 2D) that touched at the last physics
// step and tells, step by step, which pairs began and which ended touching.
// A pair whose collider was disabled or destroyed is forgotten without an end.
template <class ColliderType>
class ContactTracker {
 public:
  struct Pair {
    Ref<ColliderType> first;
    Ref<ColliderType> second;
    bool trigger = false;  // either side is a trigger volume

    bool joins(const ColliderType* a, const ColliderType* b) const {
      return (first.get() == a && second.get() == b) || (first.get() == b && second.get() == a);
    }
  };
  struct Changes {
    std::vector<Pair> began;
    std::vector<Pair> ended;
  };

  // Tests every pair of `colliders` on different objects.
  Changes update(const std::vector<ColliderType*>& colliders) {
    // Each collider's shape is placed once for all the pairs it is in.
    std::vector<typename ColliderType::Shape> shapes;
    shapes.reserve(colliders.size());
    for (const ColliderType* collider : colliders) shapes.push_back(collider->worldShape());
    std::vector<Pair> touching;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        ColliderType& a = *colliders[i];
        ColliderType& b = *colliders[j];
        if (&a.gameObject() == &b.gameObject() || !shapesOverlap(shapes[i], shapes[j])) continue;
        touching.push_back({Ref<ColliderType>(a), Ref<ColliderType>(b), a.isTrigger() || b.isTrigger()});
      }
    }
    Changes changes;
    for (Pair& now : touching) {
      if (!contains(touching_, now)) changes.began.push_back(now);
    }
    for (Pair& before : touching_) {
      if (stillTakesPart(before) && !contains(touching, before)) changes.ended.push_back(before);
    }
    touching_ = std::move(touching);
    return changes;
  }

  void clear() { touching_.clear(); }

 private:
  static bool contains(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const Pair& p) { return p.joins(pair.first.get(), pair.second.get()); });
  }
  static bool stillTakesPart(const Pair& pair) {
    return pair.first && pair.second && pair.first->isActiveAndEnabled() && pair.second->isActiveAndEnabled();
  }

  std::vector<Pair> touching_;
};

}  // namespace host
