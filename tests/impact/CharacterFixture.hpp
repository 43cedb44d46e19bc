#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/audio/AudioClip.hpp"
#include "host/core/GameObject.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "impact/BloodyHoleSFX.hpp"
#include "impact/BloodySoundSFX.hpp"
#include "impact/BloodySpurtSFX.hpp"
#include "tests/support/WorldFixture.hpp"

namespace impact_tests {

// A character root with the blood-effect hub, its spurt and sound components
// and their templates and clips, in a world stepped at 1/32 s frames with one
// physics step each (binary-exact, so "after 4 s" is a frame).
class CharacterTest : public testing_support::WorldTest {
 protected:
  static constexpr float frame = 1.f / 32.f;

  CharacterTest();

  // A child object of `parent` (the character root by default).
  host::GameObject& child(std::string_view name, host::GameObject* parent = nullptr);
  // A skinned mesh on a new child object.
  host::SkinnedMeshRenderer& skin(std::string_view name, host::GameObject* parent = nullptr);
  // Adds the handler on a new child with a box collider, fields set by `setUp`
  // before its creation steps, and steps a frame so that it has started.
  template <class Handler, class SetUp>
  Handler& part(std::string_view name, SetUp&& setUp) {
    Handler& handler = world.construct([&]() -> Handler& {
      host::GameObject& object = child(name);
      object.addComponent<host::BoxCollider>();
      Handler& added = object.template addComponent<Handler>();
      setUp(added);
      return added;
    });
    step();
    return handler;
  }

  // Names of the live objects whose names start with `prefix`.
  std::vector<std::string> alive(std::string_view prefix) const;
  // The clips of the one-shot sources playing now, by name.
  std::vector<std::string> soundsPlaying() const;

  host::AudioClip::Ref clip(std::string name) const { return host::AudioClip::make(std::move(name), 0.5f); }

  host::GameObject& root = world.createObject("Character");
  impact::BloodyHoleSFX& hub;
  impact::BloodySpurtSFX& spurt;
  impact::BloodySoundSFX& sound;
};

}  // namespace impact_tests
