#pragma once

#include <vector>

#include "host/core/Ref.hpp"
#include "host/render/Rect.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host {
class GameObject;
class World;
}  // namespace host

namespace host::ui {

// Where an object that the pointer can hit was drawn: screen pixels from the
// top-left, within the clips around it.
struct PointerTarget {
  Ref<GameObject> object;
  Rect rect;
};

// Lays out and draws every active canvas of the world (root objects with an
// enabled canvas) onto `list`, back to front: canvases by sorting order, then
// in scene order; on a canvas each object in hierarchy order, parents under
// their children; a canvas that overrides the sorting on its own layer. Every
// graphic draws itself (Graphic::paint), faded by the canvas groups above it
// and its canvas renderer. Answers the pointer targets, back to front: the
// raycast-target graphics as they were drawn.
std::vector<PointerTarget> drawCanvases(World& world, UiDrawList& list);

// The frontmost target under the point (screen pixels, top-left) whose object
// lets the pointer hit it (no canvas group above it lets it pass); nullptr
// when there is none.
GameObject* hitAt(const std::vector<PointerTarget>& targets, float x, float y);

// Draws this frame's immediate-mode GUI record (labels and textures) onto `list`, in order.
void drawImmediateGui(World& world, UiDrawList& list);

}  // namespace host::ui
