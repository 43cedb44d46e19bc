/*
 * Moves a free body out of the solids it overlaps and stops it from moving further into them.
 * pushOut serves 3D and 2D alike: it sorts the colliders into the body's own and those that block
 * it, then tests each pair, shifting the body along the contact normal, for a limited number of
 * rounds.
 */
#include "host/physics/SolidContacts.hpp"

#include <variant>

#include "host/core/Transform.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/Penetration.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace host {

namespace {

// Each push can move the body into another solid; a few rounds settle corners.
constexpr int rounds = 3;

core::Vec3 asOffset(const core::Vec3& v) { return v; }
core::Vec3 asOffset(const core::Vec2& v) { return {v.x, v.y, 0.f}; }
float dot(const core::Vec3& a, const core::Vec3& b) { return core::Vec3::dot(a, b); }
float dot(const core::Vec2& a, const core::Vec2& b) { return core::Vec2::dot(a, b); }

template <class ColliderType, class Body>
bool blocks(const ColliderType& collider, const Body& body) {
  if (collider.isTrigger()) return false;
  const Body* owner = collider.attachedRigidbody();
  // Colliders without a body and those of other, kinematic bodies block; free bodies do not.
  return owner == nullptr || (owner != &body && owner->isKinematic);
}

template <class Body, class ColliderType>
void pushOut(Body& body, const std::vector<ColliderType*>& colliders) {
  if (body.isKinematic) return;
  std::vector<ColliderType*> own;
  std::vector<ColliderType*> solids;
  for (ColliderType* collider : colliders) {
    if (collider->attachedRigidbody() == &body) {
      if (!collider->isTrigger()) own.push_back(collider);
    } else if (blocks(*collider, body)) {
      solids.push_back(collider);
    }
  }
  for (int round = 0; round < rounds; ++round) {
    bool moved = false;
    for (ColliderType* mine : own) {
      for (ColliderType* solid : solids) {
        // The shapes are read anew for each pair, because an earlier push has moved the body.
        const auto found = std::visit([](const auto& a, const auto& b) { return penetration(a, b); },
                                      mine->worldShape(), solid->worldShape());
        // An overlap up to contactSkin is left standing, and deeper ones are reduced to it.
        if (!found || found->depth <= contactSkin) continue;
        body.transform().setPosition(body.transform().position() +
                                     asOffset(found->normal * (found->depth - contactSkin)));
        const float inward = dot(body.velocity, found->normal);
        // Removes only the part of the velocity that points into the solid, so sliding goes on:
        // (3, -4) against the normal (0, 1) becomes (3, 0).
        if (inward < 0.f) body.velocity -= found->normal * inward;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

void pushOutOfSolids(Rigidbody& body, const std::vector<Collider*>& colliders) { pushOut(body, colliders); }

void pushOutOfSolids(Rigidbody2D& body, const std::vector<Collider2D*>& colliders) {
  pushOut(body, colliders);
}

}  // namespace host
