/*
 * Turns saved records back into scene state along two paths. restoreObject instantiates a
 * template, lets applyField write name and colour at once while position, scale and angles collect
 * in a GatheredPlacement, then sets the placement in one go. restorePlacement creates nothing: it
 * reads a record into a TLK2_Transform and writes that to the listeners in the scene that carry
 * its id. They come from an index that the first lookup builds and later ones share, so a listener
 * must exist before that lookup to be found.
 */
#include "save/detail/SceneRestorer.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Euler.hpp"
#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2_TransformListener.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/TextForms.hpp"

namespace tlk2 {

namespace {

// An axis other than 0 or 1 writes z. Callers take the axis from axisFrom, which relies on
// FieldName listing the X, Y and Z of a group in a row: RotZ minus RotX is 2, so z is written.
void setAxis(core::Vec3& vector, int axis, float value) {
  (axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z) = value;
}

// The axis 0, 1 or 2 of a field among the three from `x` on (PosX, PosY, PosZ, say).
int axisFrom(FieldName field, FieldName x) { return static_cast<int>(field) - static_cast<int>(x); }

// The local scale under which `placement` reads the scale `world` in world
// terms: divided per axis by the parent's world scale; an axis on which the
// parent's scale is 0 cannot be matched and keeps its local scale.
core::Vec3 localScaleFor(const host::Transform& placement, const core::Vec3& world) {
  const host::Transform* parent = placement.parent();
  if (parent == nullptr) return world;
  const core::Vec3 above = parent->lossyScale();
  const core::Vec3 local = placement.localScale();
  // A wanted world scale of 6 under a parent scale of 2 gives a local scale of 3.
  auto divided = [](float wanted, float by, float kept) { return by == 0.f ? kept : wanted / by; };
  return {divided(world.x, above.x, local.x), divided(world.y, above.y, local.y),
          divided(world.z, above.z, local.z)};
}

}  // namespace

SceneRestorer::SceneRestorer(host::World& world, bool showErrors) : world_(world), showErrors_(showErrors) {}

host::GameObject* SceneRestorer::restoreObject(const SavedRecord& entry, host::GameObject* parent) {
  if (!startsWithResourceName(entry)) {
    skipped("its \"RscName\" must come before its other fields");
    return nullptr;
  }
  std::string resource;
  for (const SavedField& field : entry.fields) {
    if (field.name == FieldName::RscName) {
      resource = field.text;
      break;
    }
  }
  // Checked before instantiate, so a refused entry leaves no object behind in the scene.
  if (!world_.templates().contains(resource)) {
    skipped("there is no object template named \"" + resource + "\"");
    return nullptr;
  }
  host::GameObject* object = world_.instantiate(resource);
  if (parent != nullptr) object->setParent(parent, true);
  host::Transform& placement = object->transform();
  // Position and scale start from what the new object has after parenting, so a record with PosX
  // alone keeps y and z. The angles start from zero instead: an axis without a field ends at 0,
  // not at the template's angle.
  GatheredPlacement gathered{placement.position(), placement.localScale(), core::Vec3::zero()};
  for (const SavedField& field : entry.fields) applyField(*object, field, gathered);
  // Position and scale are written only if a field set them; the rotation is written in any case.
  // Position and rotation are in world terms, the scale is local.
  if (gathered.moved) placement.setPosition(gathered.position);
  if (gathered.scaled) placement.setLocalScale(gathered.scale);
  placement.setRotation(core::eulerToQuat(gathered.angles));
  return object;
}

// Only ID fields may stand before RscName. A field named Other, loose text included, ends the
// search with false, as does a record without fields.
bool SceneRestorer::startsWithResourceName(const SavedRecord& entry) {
  for (const SavedField& field : entry.fields) {
    if (field.name == FieldName::RscName) return true;
    if (field.name != FieldName::ID) return false;
  }
  return false;
}

void SceneRestorer::applyField(host::GameObject& object, const SavedField& field,
                               GatheredPlacement& gathered) const {
  switch (field.name) {
    case FieldName::PosX:
    case FieldName::PosY:
    case FieldName::PosZ:
      setAxis(gathered.position, axisFrom(field.name, FieldName::PosX), TextForms::parseFloating(field.text));
      gathered.moved = true;
      break;
    case FieldName::RotX:
    case FieldName::RotY:
    case FieldName::RotZ:
      setAxis(gathered.angles, axisFrom(field.name, FieldName::RotX), TextForms::parseFloating(field.text));
      break;
    case FieldName::ScaleX:
    case FieldName::ScaleY:
    case FieldName::ScaleZ:
      setAxis(gathered.scale, axisFrom(field.name, FieldName::ScaleX), TextForms::parseFloating(field.text));
      gathered.scaled = true;
      break;
    case FieldName::ObjName:
      object.setName(std::string(field.text));
      break;
    case FieldName::MaterialColor:
      applyColour(object, field.text);
      break;
    default:
      break;
  }
}

void SceneRestorer::applyColour(host::GameObject& object, std::string_view hex) const {
  host::Renderer* renderer = object.getComponent<host::Renderer>();
  // Only the first material is coloured; an object without a renderer or a first material is
  // passed over without an error.
  if (renderer == nullptr || renderer->materials().empty() || !renderer->materials().front()) return;
  // "#" and the saved digits, on the stack: a colour has at most eight.
  std::array<char, 10> html{'#'};
  // At most nine characters are copied. A longer text leaves `digits` below hex.size() and counts
  // as unreadable, instead of being cut to a different colour. "FF0000" becomes "#FF0000", seven
  // characters.
  const std::size_t digits = std::min(hex.size(), html.size() - 1);
  std::copy_n(hex.begin(), digits, html.begin() + 1);
  const auto colour = digits == hex.size() ? core::parseHtmlColor(std::string_view(html.data(), digits + 1))
                                           : std::nullopt;
  if (colour) {
    renderer->materials().front()->setColor(*colour);
  } else if (showErrors_) {
    host::Log::error("[TLK2] The colour \"" + std::string(hex) + "\" of the saved object " + object.name() +
                     " is not readable");
  }
}

void SceneRestorer::restorePlacement(const SavedRecord& entry) {
  // Loose text and elements without children carry no placement, so no listener is touched for
  // them.
  if (entry.fields.empty()) return;
  const TLK2_Transform saved = SlotDocument::readTransform(entry);
  for (const host::Ref<TLK2_TransformListener>& listener : listenersWithId(saved.id)) {
    // The index is kept between calls, so a listener may be gone by the time a record asks for it.
    if (!listener) continue;
    listener->pos_local = saved.pos_local;
    listener->scale_local = saved.scale_local;
    listener->rot_local = saved.rot_local;
    host::Transform& placement = listener->transform();
    const core::Vec3 position{saved.pos_X, saved.pos_Y, saved.pos_Z};
    if (saved.pos_local)
      placement.setLocalPosition(position);
    else
      placement.setPosition(position);
    const core::Vec3 scale{saved.scale_X, saved.scale_Y, saved.scale_Z};
    // Without the local flag the saved numbers are a world scale and are converted through the
    // parent.
    placement.setLocalScale(saved.scale_local ? scale : localScaleFor(placement, scale));
    const core::Quat rotation = core::eulerToQuat(saved.rot_X, saved.rot_Y, saved.rot_Z);
    if (saved.rot_local)
      placement.setLocalRotation(rotation);
    else
      placement.setRotation(rotation);
  }
}

const std::vector<host::Ref<TLK2_TransformListener>>& SceneRestorer::listenersWithId(const std::string& id) {
  // Built once per restorer: listeners that appear or change their id afterwards are not picked
  // up.
  if (!listenersIndexed_) {
    for (TLK2_TransformListener* listener : world_.findObjectsOfType<TLK2_TransformListener>())
      listeners_[listener->id].emplace_back(listener);
    listenersIndexed_ = true;
  }
  // Returned by reference for an unknown id, so it must outlive the call. Looking up with find
  // also keeps unknown ids from being added to the index.
  static const std::vector<host::Ref<TLK2_TransformListener>> none;
  auto it = listeners_.find(id);
  return it == listeners_.end() ? none : it->second;
}

void SceneRestorer::skipped(const std::string& why) const {
  if (showErrors_) host::Log::error("[TLK2] A saved object is skipped: " + why);
}

}  // namespace tlk2
