/*
 * Turns one view ray and a few keys per frame into gathering, farming and building. start reads
 * the saved counters into fields, update changes those fields as the player acts, and
 * TLK2_AskForInformations writes them back when it is called. update casts a single ray and gives
 * the same hit to the axe and to the culture squares, so both act on what the player looks at.
 * Build mode replaces these two with a preview that can be placed for wood and rock.
 */
#include "save/game/TLK2_CG_Player.hpp"

#include "host/audio/AudioSource.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchCursor.hpp"
#include "host/packages/TouchInput.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/Physics.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Random.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Game_Tree.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"

namespace tlk2 {
namespace {

using host::packages::KeyCode;
using host::packages::TouchCursor;
using host::packages::TouchInput;

constexpr int kLeftButton = 0;
constexpr KeyCode kBuildKey = KeyCode::B;
constexpr KeyCode kUseKey = KeyCode::E;

void setCount(const host::Ref<host::ui::Text>& text, std::int32_t count) {
  text->setText(std::to_string(count));
}

// The name must match exactly and the distance is strictly less than the reach, so a hit at
// exactly 1.7 is out of the axe's range. An empty hit gives false.
bool hitNamed(const std::optional<host::RaycastHit>& hit, const char* name, float closerThan) {
  return hit && hit->collider->gameObject().name() == name && hit->distance < closerThan;
}

}  // namespace

const host::Operations& TLK2_CG_Player::operations() const {
  static const host::OperationTable<TLK2_CG_Player> table{{
      {"TLK2_AskForInformations", &TLK2_CG_Player::TLK2_AskForInformations},
  }};
  return table;
}

void TLK2_CG_Player::start() {
  // Checked before any of these is dereferenced: if one is missing, start returns with no counter
  // loaded, no move to the spawn point and no tag set.
  if (!host::requireReferences(*this, "TLK2_CG_Player",
                               {{"body as its parent", gameObject().parent() != nullptr},
                                {"AxeAnimation", bool(AxeAnimation)},
                                {"woodText", bool(woodText)},
                                {"rockText", bool(rockText)},
                                {"WheatText", bool(WheatText)},
                                {"TreeSeedsText", bool(TreeSeedsText)},
                                {"WheatSeedsText", bool(WheatSeedsText)},
                                {"Preview", bool(Preview)},
                                {"terrain", bool(terrain)},
                                {"CultureCraft", bool(CultureCraft)},
                                {"cultureHelpText", bool(cultureHelpText)},
                                {"newWorldSpawnPoint", bool(newWorldSpawnPoint)}}))
    return;
  TLK2::LoadGlobal();
  wood = TLK2::getIntGlobal("Wood");
  rock = TLK2::getIntGlobal("Rock");
  Wheat = TLK2::getIntGlobal("Wheat");
  TreeSeeds = TLK2::getIntGlobal("TreeSeeds");
  WheatSeeds = TLK2::getIntGlobal("WheatSeeds");
  totalCulture = TLK2::getInt("totalCulture");
  arriveAtSpawnPointAfterPortal();
  gameObject().parent()->setTag(TLK2_CG_Scenes::kPlayerTag);
}

void TLK2_CG_Player::arriveAtSpawnPointAfterPortal() {
  TLK2_ValueTransitor* carrier = TLK2::ValueTransitor();
  if (carrier == nullptr) return;
  if (carrier->getBool(TLK2_CG_Scenes::kCarriedSwitchedWorld)) {
    // The parent is moved, not this object, so the view keeps its place on the body.
    host::Transform& body = gameObject().parent()->transform();
    body.setPosition(newWorldSpawnPoint->transform().position());
    body.setRotation(newWorldSpawnPoint->transform().rotation());
  }
  // Cleared even when it was not set, so one trip through the portal moves the player once and a
  // later start leaves the body where it is.
  carrier->setBool(TLK2_CG_Scenes::kCarriedSwitchedWorld, false);
}

// The keys and the choice between setIntGlobal and setInt must match the reads in start, or a
// value would be saved where it is not looked for. The operations table offers this method under
// its own name.
void TLK2_CG_Player::TLK2_AskForInformations() {
  TLK2::setIntGlobal("Wood", wood);
  TLK2::setIntGlobal("Rock", rock);
  TLK2::setIntGlobal("Wheat", Wheat);
  TLK2::setIntGlobal("TreeSeeds", TreeSeeds);
  TLK2::setIntGlobal("WheatSeeds", WheatSeeds);
  TLK2::setInt("totalCulture", totalCulture);
}

// The order matters: the tools are shown before the keys are read, so a press of B changes them
// one frame later, while the check after the ray already uses the new mode. Counters are written
// after building, so its cost shows at once, but what the axe gathers shows in the next frame.
void TLK2_CG_Player::update() {
  showBuildTools();
  if (BuildMode) placePreviewAndBuild();
  readToggleKeys();
  showCounters();
  const std::optional<host::RaycastHit> hit =
      world().service<host::Physics>().raycast(transform().position(), transform().forward());
  if (BuildMode) return;
  swingAxe(hit);
  tendCultureSquare(hit);
}

void TLK2_CG_Player::showBuildTools() {
  Preview->setActive(BuildMode);
  CultureCraft->setActive(BuildMode);
  AxeAnimation->gameObject().setActive(!BuildMode);
}

void TLK2_CG_Player::placePreviewAndBuild() {
  core::Vec3 ahead = transform().position() + transform().forward() * spawnDistance;
  // Only the height is replaced, so looking up or down brings the preview nearer but keeps it on
  // the ground.
  ahead.y = terrain->heightAt(ahead);
  Preview->transform().setPosition(ahead);
  // Reacts to the press, not to a held button, so one click builds at most one culture. Both costs
  // must be covered: 20 wood and 30 rock are just enough and leave 0 of each.
  if (TouchInput::getMouseButtonDown(kLeftButton) && wood >= kCultureWood && rock >= kCultureRock)
    buildCulture();
}

void TLK2_CG_Player::buildCulture() {
  wood -= kCultureWood;
  rock -= kCultureRock;
  // Counted before the name is made, so the first culture of a map is "Culture 1".
  ++totalCulture;
  const host::Transform& preview = Preview->transform();
  host::GameObject* culture = world().instantiate(CultureObj, preview.position(), preview.rotation());
  if (culture == nullptr) return;
  culture->setName("Culture " + std::to_string(totalCulture));
  culture->setActive(true);
}

void TLK2_CG_Player::readToggleKeys() {
  if (TouchInput::getKeyDown(kBuildKey)) BuildMode = !BuildMode;
  if (TouchInput::getKeyDown(KeyCode::Escape)) {
    inEsc = !inEsc;
    // In the escape state the pointer is free for the menu buttons.
    TouchCursor::setLockState(inEsc ? host::Cursor::LockMode::None : host::Cursor::LockMode::Locked);
    TouchCursor::setVisible(inEsc);
  }
}

void TLK2_CG_Player::showCounters() const {
  setCount(woodText, wood);
  setCount(rockText, rock);
  setCount(WheatText, Wheat);
  setCount(TreeSeedsText, TreeSeeds);
  setCount(WheatSeedsText, WheatSeeds);
}

void TLK2_CG_Player::swingAxe(const std::optional<host::RaycastHit>& hit) {
  // A held button swings again as soon as the animation ends, and the animation limits each swing
  // to one hit.
  if (!TouchInput::getMouseButton(kLeftButton) || AxeAnimation->isPlaying()) return;
  AxeAnimation->play();
  if (!hitNamed(hit, "Tree", kAxeReach)) return;
  host::GameObject& part = hit->collider->gameObject();
  TLK2_CG_Game_Tree* tree = part.getComponent<TLK2_CG_Game_Tree>();
  if (tree == nullptr) return;
  tree->player = this;
  if (host::GameObject* whole = part.parent()) {
    if (host::AudioSource* sound = whole->getComponent<host::AudioSource>()) sound->play();
  }
  host::Random& random = world().random();
  // Rocks share the object name "Tree" and the same component with trees, so this flag alone
  // decides which counter grows.
  if (tree->isTree) {
    wood += random.range(1, 3);
  } else {
    rock += 1;
  }
  tree->life -= random.range(0.5f, 2.f);
}

void TLK2_CG_Player::tendCultureSquare(const std::optional<host::RaycastHit>& hit) {
  if (!hit) return;  // looking at nothing leaves the help text as it was
  const bool atDirt = hitNamed(hit, "Dirt", kPlantingReach);
  cultureHelpText->setActive(atDirt);
  if (!atDirt) return;
  host::GameObject* soil = hit->collider->gameObject().parent();
  TLK2_CG_Game_CultureSquare* square =
      soil != nullptr ? soil->getComponent<TLK2_CG_Game_CultureSquare>() : nullptr;
  if (square == nullptr) return;
  const bool useKey = TouchInput::getKeyDown(kUseKey);
  host::GameObject* wheat = square->Wheat.get();
  // The square is in one of three states: grown wheat to collect, no wheat so that planting is
  // possible, or wheat still growing, where the key does nothing.
  if (wheat != nullptr && square->growthPercent >= TLK2_CG_Game_CultureSquare::kGrownScale) {
    showHelp("Press E to collect wheat.");
    if (!useKey) return;
    Wheat += 1;
    WheatSeeds += world().random().range(1, 4);
    world().destroy(*wheat);
    // Emptied together with the destroy, so the next frame sees a free square and offers planting
    // instead of a second harvest.
    square->Wheat.reset();
  } else if (wheat == nullptr) {
    showHelp(WheatSeeds <= 0 ? "Please collect more seeds from trees before plant wheat."
                             : "Press E to plant wheat.");
    if (!useKey) return;
    if (WheatSeeds <= 0) {
      host::Log::info("You don't have enough wheat seeds");
      return;
    }
    WheatSeeds -= 1;
    square->instanceWheat();
  } else {
    showHelp("Please wait until the wheat grow...");
  }
}

void TLK2_CG_Player::showHelp(const std::string& text) const {
  if (host::ui::Text* help = cultureHelpText->getComponent<host::ui::Text>()) help->setText(text);
}

}  // namespace tlk2
