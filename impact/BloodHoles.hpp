#pragma once

#include <vector>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace impact {

// The blood holes marked on a skinned mesh, kept on the mesh's object in its
// own space so they stay where they were made as the mesh moves. Added by the
// blood-effect hub with the first hole.
class BloodHoles : public host::Component {
 public:
  struct Hole {
    core::Vec3 point;      // local position on the mesh
    core::Vec3 direction;  // local direction of the shot
    core::Vec3 normal;     // local surface normal
  };

  // Records a hole given in world space.
  void mark(const core::Vec3& point, const core::Vec3& direction, const core::Vec3& normal);

  const std::vector<Hole>& holes() const { return holes_; }
  // The world position of a recorded hole, where the mesh is now.
  core::Vec3 worldPoint(const Hole& hole) const;

 private:
  std::vector<Hole> holes_;
};

}  // namespace impact
