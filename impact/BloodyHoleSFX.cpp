/*
 * Spreads one hit over the character's effects and hands the body over to physics when it dies.
 * ImpactHandler uses the spurt and sound references that start() fills, while Fatality searches
 * the hierarchy at the moment it is called.
 */
#include "impact/BloodyHoleSFX.hpp"

#include "core/VectorText.hpp"
#include "host/animation/Animator.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Log.hpp"
#include "impact/BloodHoles.hpp"
#include "impact/BloodySoundSFX.hpp"
#include "impact/BloodySpurtSFX.hpp"

namespace impact {

void BloodyHoleSFX::start() {
  spurt = gameObject().getComponent<BloodySpurtSFX>();
  sound = gameObject().getComponent<BloodySoundSFX>();
}

void BloodyHoleSFX::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal,
                                  const std::vector<host::Ref<host::SkinnedMeshRenderer>>& bodies,
                                  bool isFatal) {
  for (const auto& mesh : bodies) {
    // ElbowHandler swaps its skins before it passes a hit on, so this test picks the skins shown
    // after the hit.
    if (mesh && mesh->gameObject().activeInHierarchy()) markHole(*mesh, pos, hitDirection, hitNormal);
  }
  if (spurt) spurt->ImpactHandler(pos, hitDirection, hitNormal, isFatal);
  if (sound) sound->ImpactHandler(pos, hitDirection, hitNormal, isFatal);
}

void BloodyHoleSFX::markHole(host::SkinnedMeshRenderer& mesh, const core::Vec3& pos,
                             const core::Vec3& hitDirection, const core::Vec3& hitNormal) {
  host::GameObject& object = mesh.gameObject();
  auto* holes = object.getComponent<BloodHoles>();
  // Later holes reuse the component, so one list per object collects them.
  if (holes == nullptr) holes = &object.addComponent<BloodHoles>();
  holes->mark(pos, hitDirection, hitNormal);
  host::Log::info("Blood hole on " + object.name() + " at " + core::vectorText(pos));
}

void BloodyHoleSFX::Fatality() {
  // A running animator would go on posing the bones that the rigid bodies are now to move.
  if (auto* animator = gameObject().getComponentInChildren<host::Animator>()) animator->setEnabled(false);
  for (auto* body : gameObject().getComponentsInChildren<host::Rigidbody>()) {
    body->isKinematic = false;
    body->useGravity = true;
  }
  // This has to follow the loop, which would set the body moving again if the fake object is among
  // the children.
  if (fakeObject) {
    if (auto* body = fakeObject->getComponent<host::Rigidbody>()) body->isKinematic = true;
  }
  host::Log::info(name() + " goes limp");
}

}  // namespace impact
