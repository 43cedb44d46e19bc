#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Vec3.hpp"
#include "host/core/Ref.hpp"
#include "save/detail/SavedRecords.hpp"

namespace host {
class GameObject;
class World;
}  // namespace host

namespace tlk2 {

class TLK2_TransformListener;

// Puts saved objects and placements back into the current scene.
class SceneRestorer {
 public:
  SceneRestorer(host::World& world, bool showErrors);

  // Creates the object a "GO" entry describes from its template, under `parent`
  // (placement unchanged) or at the scene root. An entry without a template of
  // that name, or whose fields come before its "RscName", is skipped with an
  // error in the log; answers nullptr then.
  host::GameObject* restoreObject(const SavedRecord& entry, host::GameObject* parent);
  // Applies an "IG_TR" entry to every active transform listener with its id.
  void restorePlacement(const SavedRecord& entry);

 private:
  static bool startsWithResourceName(const SavedRecord& entry);
  // The placement a "GO" entry's fields describe, applied to the object once
  // after all of them are read: world position, local scale, Euler angles.
  struct GatheredPlacement {
    core::Vec3 position;
    core::Vec3 scale;
    core::Vec3 angles;
    bool moved = false;
    bool scaled = false;
  };
  // Applies one field of a "GO" entry; placement fields are collected in `gathered`.
  void applyField(host::GameObject& object, const SavedField& field, GatheredPlacement& gathered) const;
  void applyColour(host::GameObject& object, std::string_view hex) const;
  const std::vector<host::Ref<TLK2_TransformListener>>& listenersWithId(const std::string& id);
  void skipped(const std::string& why) const;

  host::World& world_;
  bool showErrors_;
  bool listenersIndexed_ = false;
  std::unordered_map<std::string, std::vector<host::Ref<TLK2_TransformListener>>> listeners_;
};

}  // namespace tlk2
