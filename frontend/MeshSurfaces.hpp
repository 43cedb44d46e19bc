#pragma once

#include <vector>

#include "frontend/SceneDrawList.hpp"

namespace host {
class Renderer;
}

namespace frontend {

// Whether the renderer draws a shape of its own: a sprite renderer its
// sprite, a skinned renderer its mesh, another the mesh of the mesh filter on
// its object.
bool drawsItsOwnShape(const host::Renderer& renderer);

// A sprite renderer's picture (see spriteSurface), else the surfaces of a
// renderer's mesh in world space, one per submesh with the
// material of the same slot (the last material for slots past the list).
// A skinned renderer's vertices follow its bones, each bone's pose taken
// relative to the bind pose of the same index, after its blend shapes moved
// them by their weights; another renderer's mesh is placed by its object's
// transform. A mesh without normals is shaded by its faces. Empty without a mesh.
std::vector<MeshDraw> meshSurfaces(const host::Renderer& renderer);

}  // namespace frontend
