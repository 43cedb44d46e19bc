/*
 * Answers each information request with the object's current placement. The broadcast reaches the
 * method through the operation table, and the record goes into the registered manager's
 * lst_Transform.
 */
#include "save/TLK2_TransformListener.hpp"

#include "host/core/Transform.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace tlk2 {

const host::Operations& TLK2_TransformListener::operations() const {
  // Static, so one table serves every instance.
  static const host::OperationTable<TLK2_TransformListener> table{{
      {"TLK2_AskForInformations", &TLK2_TransformListener::TLK2_AskForInformations},
  }};
  return table;
}

void TLK2_TransformListener::TLK2_AskForInformations() {
  const host::Transform& placement = transform();
  const core::Vec3 position = pos_local ? placement.localPosition() : placement.position();
  const core::Vec3 scale = scale_local ? placement.localScale() : placement.lossyScale();
  const core::Vec3 rotation = rot_local ? placement.localEulerAngles() : placement.eulerAngles();
  // The fields are refreshed even when no manager is registered to take the record.
  pos_X = position.x;
  pos_Y = position.y;
  pos_Z = position.z;
  scale_X = scale.x;
  scale_Y = scale.y;
  scale_Z = scale.z;
  rot_X = rotation.x;
  rot_Y = rotation.y;
  rot_Z = rotation.z;
  TLK2_Manager* manager = Tallykeep2::Manager();
  if (manager == nullptr) return;
  // Values are matched by position, so their order has to follow the fields of TLK2_Transform.
  manager->lst_Transform.push_back({id, pos_local, pos_X, pos_Y, pos_Z, scale_local, scale_X, scale_Y,
                                    scale_Z, rot_local, rot_X, rot_Y, rot_Z});
}

}  // namespace tlk2
