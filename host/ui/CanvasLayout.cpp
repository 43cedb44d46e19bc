/*
 * Settles the interface's rectangles in two passes over each active root object, whether or not it
 * holds a canvas. fit() first writes sizeDelta from the measured content, and arrange() then
 * places children and scrolled content inside the resulting rectangles. The passes cannot be
 * swapped, because arrange() reads the sizes that fit() leaves behind.
 */
#include "host/ui/CanvasLayout.hpp"

#include <optional>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/ui/ContentSizeFitter.hpp"
#include "host/ui/LayoutGroup.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/TextLayout.hpp"

namespace host::ui {
namespace {

template <class T>
T* enabledComponent(const GameObject& object) {
  T* found = object.getComponent<T>();
  return found != nullptr && found->enabled() ? found : nullptr;
}

// What the object holds wants this size, in canvas units; nullopt when it holds nothing that says.
std::optional<core::Vec2> preferredSizeOf(const GameObject& object, const Font& font, float wrapWidth) {
  // An enabled layout group takes precedence over a text on the same object.
  if (const LayoutGroup* group = enabledComponent<LayoutGroup>(object)) return group->preferredSize();
  if (const Text* text = enabledComponent<Text>(object)) {
    const TextExtent extent = measureText(font, text->text(), text->style, 1.f, wrapWidth);
    return core::Vec2{extent.width, extent.height};
  }
  return std::nullopt;
}

void fit(GameObject& object, const Font& font) {
  for (GameObject* child : object.children()) {
    if (child->activeInHierarchy()) fit(*child, font);
  }
  const ContentSizeFitter* fitter = enabledComponent<ContentSizeFitter>(object);
  RectTransform* place = object.getComponent<RectTransform>();
  if (fitter == nullptr || place == nullptr) return;
  // A root has no parent to be measured against, so its own rectangle stands in.
  const CanvasRect parent = object.parent() != nullptr ? rectOf(*object.parent()) : rectOf(object);
  // When the width itself is to be fitted there is no settled width to wrap at, so 0 is passed;
  // otherwise text is measured at the rectangle's present width.
  const float wrapWidth = fitter->fitWidth ? 0.f : place->placedIn(parent).width;
  const auto wanted = preferredSizeOf(object, font, wrapWidth);
  if (!wanted) return;
  // sizeDelta is what comes on top of the span between the anchors. In a parent 400 wide, a wanted
  // width of 300 gives -100 with anchors at 0 and 1, and 300 with both anchors at the same place.
  if (fitter->fitWidth) place->sizeDelta.x = wanted->x - (place->anchorMax.x - place->anchorMin.x) * parent.width;
  if (fitter->fitHeight) place->sizeDelta.y = wanted->y - (place->anchorMax.y - place->anchorMin.y) * parent.height;
}

void arrange(GameObject& object) {
  if (const LayoutGroup* group = enabledComponent<LayoutGroup>(object)) group->arrange(rectOf(object));
  if (const ScrollView* view = enabledComponent<ScrollView>(object)) view->placeContent();
  for (GameObject* child : object.children()) {
    if (child->activeInHierarchy()) arrange(*child);
  }
}

}  // namespace

void layOutCanvases(World& world, const Font& font) {
  for (GameObject* root : world.rootObjects()) {
    if (!root->activeInHierarchy()) continue;
    fit(*root, font);
    arrange(*root);
  }
}

}  // namespace host::ui
