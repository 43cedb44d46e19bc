/*
 * Runs a small spawning demo from key presses. start() writes the key hints and selects the save
 * slot; update() then shows the manager's object count and polls four keys, two for spawning, one
 * for saving and one for loading. Spawned objects go through spawn(), which places them, and
 * colourRandomly(), which tints them, both drawing from the world's random source.
 */
#include "save/demo/TK_DemoScene_Minigame.hpp"

#include <cstdint>

#include "core/RgbaF.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Random.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {
namespace {

using host::packages::TouchInput;

// Callers pass a lowest value from 0 to 255, so the cast to a byte loses nothing.
std::uint8_t channel(host::Random& random, int lowest) {
  return static_cast<std::uint8_t>(random.range(lowest, 255));
}

}  // namespace

void TK_DemoScene_Minigame::start() {
  // With a reference missing, no hint is written and no slot is selected.
  if (!host::requireReferences(*this, "TK_DemoScene_Minigame",
                               {{"ListenedObjectsText", bool(ListenedObjectsText)},
                                {"sw_keyText", bool(sw_keyText)},
                                {"bs_keyText", bool(bs_keyText)},
                                {"svr_Text", bool(svr_Text)},
                                {"ldr_Text", bool(ldr_Text)}}))
    return;
  sw_keyText->setText("Press " + TouchInput::keyName(SpawnKey) + " to spawn a " + ws_baseObject);
  bs_keyText->setText("Press " + TouchInput::keyName(SpawnKey2) + " to spawn a " + bs_baseObject);
  svr_Text->setText("Press " + TouchInput::keyName(SpawnKey3) + " to save");
  ldr_Text->setText("Press " + TouchInput::keyName(SpawnKey4) +
                    " to load the save \n(reload the saved scene)");
  // SaveGame and LoadGame in update() are given no slot name, so the slot has to be chosen here
  // first.
  TLK2::SelectOrCreateFile(kSlotName);
}

void TK_DemoScene_Minigame::update() {
  // Without a manager the text keeps what it last showed.
  if (const TLK2_Manager* manager = Tallykeep2::Manager())
    ListenedObjectsText->setText(std::to_string(manager->ListenedGameobjects));
  // The four key tests are independent and run in this order, so keys bound to the same code all
  // act on one press: spawn, spawn, save, then load.
  if (TouchInput::getKeyDown(SpawnKey)) {
    if (host::GameObject* spawned = spawn(ws_baseObject)) colourRandomly(*spawned);
  }
  if (TouchInput::getKeyDown(SpawnKey2)) {
    if (host::GameObject* spawned = spawn(bs_baseObject)) {
      // Looks for children "Sphere (0)" to "Sphere (24)"; a missing one is skipped and the rest
      // are still coloured.
      for (int i = 0; i < kBigObjectParts; ++i) {
        if (host::GameObject* part = spawned->findChild("Sphere (" + std::to_string(i) + ")"))
          colourRandomly(*part);
      }
    }
  }
  if (TouchInput::getKeyDown(SpawnKey3)) TLK2::SaveGame(kMapName);
  if (TouchInput::getKeyDown(SpawnKey4)) TLK2::LoadGame();
}

host::GameObject* TK_DemoScene_Minigame::spawn(const std::string& templateName) {
  host::Random& random = world().random();
  // Both coordinates are drawn before the template is tried, so a failed spawn still uses up two
  // random numbers.
  const float x = random.range(ws_minX, ws_maxX);
  const float z = random.range(ws_minZ, ws_maxZ);
  host::GameObject* spawned = world().instantiate(templateName);
  if (spawned == nullptr) return nullptr;
  spawned->setParent(world().find(kPropsName), false);
  // Set after parenting and in local space, so the area's limits are relative to the "Props"
  // object.
  spawned->transform().setLocalPosition({x, ws_Y, z});
  return spawned;
}

void TK_DemoScene_Minigame::colourRandomly(host::GameObject& object) {
  host::Renderer* renderer = object.getComponent<host::Renderer>();
  if (renderer == nullptr) return;
  // The renderer's own copy of its shared material, so no other object changes colour.
  host::Material* material = renderer->material();
  if (material == nullptr) return;
  host::Random& random = world().random();
  // Separate statements fix the draw order as red, green, blue, alpha. Alpha starts at 50, so no
  // object turns out fully transparent.
  const std::uint8_t r = channel(random, 0);
  const std::uint8_t g = channel(random, 0);
  const std::uint8_t b = channel(random, 0);
  const std::uint8_t a = channel(random, 50);
  material->setColor(core::toRgbaF(core::Rgba32{r, g, b, a}));
}

}  // namespace tlk2
