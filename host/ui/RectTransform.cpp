/*
 * Turns anchors, pivot, position and size into rectangles, solving each axis separately with the
 * same formula. rectOf() climbs to the root object first and then places each rectangle inside the
 * one above it. Nothing is cached here, so a call reflects the current fields and costs a walk up
 * the parents.
 */
#include "host/ui/RectTransform.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/ui/Canvas.hpp"

namespace host::ui {
namespace {

// One axis: the span's start and length in the parent, and the rectangle's start and length.
struct Span {
  float start;
  float length;
};

// For a parent from 0 to 200, anchors 0 and 1, pivot 0.5, position 5 and sizeDelta -30, the length
// is 170, the pivot lands at 105 and the start is 20.
Span placeOnAxis(float parentStart, float parentLength, float anchorMin, float anchorMax, float pivot, float position,
                 float sizeDelta) {
  const float anchorStart = parentStart + anchorMin * parentLength;
  const float anchorLength = (anchorMax - anchorMin) * parentLength;
  const float length = anchorLength + sizeDelta;
  const float pivotAt = anchorStart + pivot * anchorLength + position;
  return {pivotAt - pivot * length, length};
}

}  // namespace

CanvasRect RectTransform::placedIn(const CanvasRect& parent) const {
  const Span x = placeOnAxis(parent.x, parent.width, anchorMin.x, anchorMax.x, pivot.x, anchoredPosition.x,
                             sizeDelta.x);
  const Span y = placeOnAxis(parent.y, parent.height, anchorMin.y, anchorMax.y, pivot.y, anchoredPosition.y,
                             sizeDelta.y);
  return {x.start, y.start, x.length, y.length};
}

CanvasRect RectTransform::rect() const { return rectOf(gameObject()); }

void RectTransform::pin(core::Vec2 anchor, core::Vec2 offset, core::Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  sizeDelta = size;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.f, 0.f};
  anchorMax = {1.f, 1.f};
  pivot = {0.5f, 0.5f};
  // Insets of 20 left and 10 right give a size of -30 and a shift of 5: the centre moves by half
  // the difference, so each edge keeps its own inset.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) / 2.f, (bottom - top) / 2.f};
}

CanvasRect rectOf(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (parent == nullptr) {
    if (const Canvas* canvas = object.getComponent<Canvas>()) return canvas->rect();
  }
  const CanvasRect around = parent != nullptr ? rectOf(*parent) : Canvas::screenRect(object.world());
  const RectTransform* own = object.getComponent<RectTransform>();
  return own != nullptr ? own->placedIn(around) : around;
}

}  // namespace host::ui
