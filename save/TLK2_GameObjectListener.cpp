/*
 * Reports its object to the save manager in two steps that share the manager's state: start raises
 * ListenedGameobjects by one, and each later request appends one record to lst_GameObjects.
 * Without a manager both do nothing.
 */
#include "save/TLK2_GameObjectListener.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

namespace {

// A missing renderer and a renderer without a material both give the clear colour, so the record
// always has a colour value.
core::RgbaF firstMaterialColour(host::GameObject& object) {
  host::Renderer* renderer = object.getComponent<host::Renderer>();
  host::Material* material = renderer != nullptr ? renderer->material() : nullptr;
  return material != nullptr ? material->color() : core::RgbaF::clear();
}

}  // namespace

// The table is built on the first call and shared by all listeners. The text is the name under
// which the method is found, so it must stay in step with its callers.
const host::Operations& TLK2_GameObjectListener::operations() const {
  static const host::OperationTable<TLK2_GameObjectListener> table{{
      {"TLK2_AskForInformations", &TLK2_GameObjectListener::TLK2_AskForInformations},
  }};
  return table;
}

void TLK2_GameObjectListener::start() {
  if (TLK2_Manager* manager = Tallykeep2::Manager()) ++manager->ListenedGameobjects;
}

void TLK2_GameObjectListener::TLK2_AskForInformations() {
  TLK2_Manager* manager = Tallykeep2::Manager();
  if (manager == nullptr) return;
  const host::Transform& placement = transform();
  const core::Vec3 rotation = placement.eulerAngles();
  const core::Vec3 scale = placement.localScale();
  const core::Vec3 position = placement.position();
  TLK2_GameObject record;
  // The id is the list's size before the append: the first record gets 0, the third 2.
  record.id = static_cast<std::int32_t>(manager->lst_GameObjects.size());
  record.rsc_Name = ResourceName;
  record.rot_X = rotation.x;
  record.rot_Y = rotation.y;
  record.rot_Z = rotation.z;
  record.scale_X = scale.x;
  record.scale_Y = scale.y;
  record.scale_Z = scale.z;
  record.pos_X = position.x;
  record.pos_Y = position.y;
  record.pos_Z = position.z;
  record.obj_Name = gameObject().name();
  record.mat_clr = firstMaterialColour(gameObject());
  manager->lst_GameObjects.push_back(std::move(record));
}

}  // namespace tlk2
