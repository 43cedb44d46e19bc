#include "host/physics/detail/SolidContacts.hpp"

#include <variant>

#include "host/core/Transform.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/detail/Penetration.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace host {

namespace {

// Each push can move the body into another solid; a few rounds settle corners.
constexpr int rounds = 3;

core::Vec3 asOffset(const core::Vec2& v) { return {v.x, v.y, 0.f}; }
float dot(const core::Vec2& a, const core::Vec2& b) { return core::Vec2::dot(a, b); }

template <class Body, class ColliderType>
void pushOut(Body& body, const std::vector<ColliderType*>& colliders) {
  if (body.isKinematic) return;
  // The solids (free-standing or on kinematic bodies) stay put while this
  // body is pushed out of them: their shapes are placed once.
  std::vector<ColliderType*> own;
  std::vector<typename ColliderType::Shape> solids;
  for (ColliderType* collider : colliders) {
    if (collider->isTrigger()) continue;
    const Body* owner = collider->attachedRigidbody();
    if (owner == &body) {
      own.push_back(collider);
    } else if (owner == nullptr || owner->isKinematic) {
      solids.push_back(collider->worldShape());
    }
  }
  for (int round = 0; round < rounds; ++round) {
    bool moved = false;
    for (ColliderType* mine : own) {
      for (const auto& solid : solids) {
        const auto found = std::visit([](const auto& a, const auto& b) { return penetration(a, b); },
                                      mine->worldShape(), solid);
        if (!found || found->depth <= contactSkin) continue;
        body.transform().setPosition(body.transform().position() +
                                     asOffset(found->normal * (found->depth - contactSkin)));
        const float inward = dot(body.velocity, found->normal);
        if (inward < 0.f) body.velocity -= found->normal * inward;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

void pushOutOfSolids(Rigidbody2D& body, const std::vector<Collider2D*>& colliders) {
  pushOut(body, colliders);
}

}  // namespace host
