#include "save/detail/SceneRestorer.hpp"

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

// The axis 0, 1 or 2 of a field named prefix + "X", "Y" or "Z"; -1 otherwise.
int axisOf(std::string_view field, std::string_view prefix) {
  if (field.size() != prefix.size() + 1 || !field.starts_with(prefix)) return -1;
  const char axis = field.back();
  return axis >= 'X' && axis <= 'Z' ? axis - 'X' : -1;
}

void setAxis(core::Vec3& vector, int axis, float value) {
  (axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z) = value;
}

// The local scale under which `placement` reads the scale `world` in world
// terms: divided per axis by the parent's world scale; an axis on which the
// parent's scale is 0 cannot be matched and keeps its local scale.
core::Vec3 localScaleFor(const host::Transform& placement, const core::Vec3& world) {
  const host::Transform* parent = placement.parent();
  if (parent == nullptr) return world;
  const core::Vec3 above = parent->lossyScale();
  const core::Vec3 local = placement.localScale();
  auto divided = [](float wanted, float by, float kept) { return by == 0.f ? kept : wanted / by; };
  return {divided(world.x, above.x, local.x), divided(world.y, above.y, local.y),
          divided(world.z, above.z, local.z)};
}

}  // namespace

SceneRestorer::SceneRestorer(host::World& world, bool showErrors) : world_(world), showErrors_(showErrors) {}

host::GameObject* SceneRestorer::restoreObject(pugi::xml_node entry, host::GameObject* parent) {
  if (!startsWithResourceName(entry)) {
    skipped("its \"RscName\" must come before its other fields");
    return nullptr;
  }
  const std::string resource = entry.child_value("RscName");
  if (!world_.templates().contains(resource)) {
    skipped("there is no object template named \"" + resource + "\"");
    return nullptr;
  }
  host::GameObject* object = world_.instantiate(resource);
  if (parent != nullptr) object->setParent(parent, true);
  host::Transform& placement = object->transform();
  GatheredPlacement gathered{placement.position(), placement.localScale(), core::Vec3::zero()};
  for (pugi::xml_node field : entry.children()) applyField(*object, field, gathered);
  if (gathered.moved) placement.setPosition(gathered.position);
  if (gathered.scaled) placement.setLocalScale(gathered.scale);
  placement.setRotation(core::eulerToQuat(gathered.angles));
  return object;
}

bool SceneRestorer::startsWithResourceName(pugi::xml_node entry) const {
  for (pugi::xml_node field : entry.children()) {
    const std::string_view name = field.name();
    if (name == "RscName") return true;
    if (name != "ID") return false;
  }
  return false;
}

void SceneRestorer::applyField(host::GameObject& object, pugi::xml_node field,
                               GatheredPlacement& gathered) const {
  const std::string_view name = field.name();
  const char* text = field.text().get();
  if (const int axis = axisOf(name, "Pos"); axis >= 0) {
    setAxis(gathered.position, axis, TextForms::parseFloating(text));
    gathered.moved = true;
  } else if (const int turn = axisOf(name, "Rot"); turn >= 0) {
    setAxis(gathered.angles, turn, TextForms::parseFloating(text));
  } else if (const int stretch = axisOf(name, "Scale"); stretch >= 0) {
    setAxis(gathered.scale, stretch, TextForms::parseFloating(text));
    gathered.scaled = true;
  } else if (name == "ObjName") {
    object.setName(text);
  } else if (name == "MaterialColor") {
    applyColour(object, text);
  }
}

void SceneRestorer::applyColour(host::GameObject& object, const std::string& hex) const {
  host::Renderer* renderer = object.getComponent<host::Renderer>();
  if (renderer == nullptr || renderer->materials().empty() || !renderer->materials().front()) return;
  if (const auto colour = core::parseHtmlColor("#" + hex)) {
    renderer->materials().front()->setColor(*colour);
  } else if (showErrors_) {
    host::Log::error("[TLK2] The colour \"" + hex + "\" of the saved object " + object.name() +
                     " is not readable");
  }
}

void SceneRestorer::restorePlacement(pugi::xml_node entry) {
  if (!entry.first_child()) return;
  const TLK2_Transform saved = SlotDocument::readTransform(entry);
  for (const host::Ref<TLK2_TransformListener>& listener : listenersWithId(saved.id)) {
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
    placement.setLocalScale(saved.scale_local ? scale : localScaleFor(placement, scale));
    const core::Quat rotation = core::eulerToQuat(saved.rot_X, saved.rot_Y, saved.rot_Z);
    if (saved.rot_local)
      placement.setLocalRotation(rotation);
    else
      placement.setRotation(rotation);
  }
}

const std::vector<host::Ref<TLK2_TransformListener>>& SceneRestorer::listenersWithId(const std::string& id) {
  if (!listenersIndexed_) {
    for (TLK2_TransformListener* listener : world_.findObjectsOfType<TLK2_TransformListener>())
      listeners_[listener->id].emplace_back(listener);
    listenersIndexed_ = true;
  }
  static const std::vector<host::Ref<TLK2_TransformListener>> none;
  auto it = listeners_.find(id);
  return it == listeners_.end() ? none : it->second;
}

void SceneRestorer::skipped(const std::string& why) const {
  if (showErrors_) host::Log::error("[TLK2] A saved object is skipped: " + why);
}

}  // namespace tlk2
