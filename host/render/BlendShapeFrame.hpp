#pragma once

#include "host/render/VertexDeltas.hpp"

namespace host {

// One frame of a blend shape: the deltas that are fully applied at `weight`.
// Each list holds one delta per vertex of its mesh.
struct BlendShapeFrame {
  float weight = 0.f;
  VertexDeltas deltaVertices;
  VertexDeltas deltaNormals;
  VertexDeltas deltaTangents;
};

}  // namespace host
