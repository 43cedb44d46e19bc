/*
 * Builds the character that the impact tests shoot at and reads the effects of a hit back as
 * names. The constructor adds the components, registers a template for each effect name, fills the
 * lists with those names and with clips, then runs one frame. Since a spawned object bears its
 * template's name and a source holds its clip, alive and soundsPlaying can tell which entry was
 * chosen.
 */
#include "tests/impact/CharacterFixture.hpp"

#include "host/audio/AudioSource.hpp"
#include "host/core/Templates.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace impact_tests {

CharacterTest::CharacterTest()
    : hub(root.addComponent<impact::BloodyHoleSFX>()),
      spurt(root.addComponent<impact::BloodySpurtSFX>()),
      sound(root.addComponent<impact::BloodySoundSFX>()) {
  frameTime = frame;
  world.time().setFixedDeltaTime(frame);
  for (const char* name : {"Impact0", "Impact1", "Impact2", "Spurt0", "Spurt1"}) {
    // The name is captured as a copied pointer to a string literal, so it stays valid after the
    // loop.
    world.templates().add(name, [name](host::World& w) -> host::GameObject& { return w.createObject(name); });
  }
  spurt.bulletImpacts = {"Impact0", "Impact1", "Impact2"};
  spurt.spurtImpacts = {"Spurt0", "Spurt1"};
  sound.fleshImpacts = {clip("Flesh0"), clip("Flesh1")};
  sound.fatalImpacts = {clip("Fatal0"), clip("Fatal1")};
  step();  // the hub finds its spurt and sound
}

host::GameObject& CharacterTest::child(std::string_view name, host::GameObject* parent) {
  return world.createObject(std::string(name), parent != nullptr ? parent : &root);
}

host::SkinnedMeshRenderer& CharacterTest::skin(std::string_view name, host::GameObject* parent) {
  host::GameObject& object = world.createObject(std::string(name), parent != nullptr ? parent : &root);
  return object.addComponent<host::SkinnedMeshRenderer>();
}

std::vector<std::string> CharacterTest::alive(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const host::GameObject* object : world.activeObjects()) {
    // Matching is by prefix alone and keeps duplicates, so a test's own objects must not have
    // names that start with Impact or Spurt.
    if (object->name().starts_with(prefix)) names.push_back(object->name());
  }
  return names;
}

std::vector<std::string> CharacterTest::soundsPlaying() const {
  std::vector<std::string> names;
  for (const auto* source : world.findObjectsOfType<host::AudioSource>()) {
    if (source->isPlaying()) names.push_back(source->clip()->name());
  }
  return names;
}

}  // namespace impact_tests
