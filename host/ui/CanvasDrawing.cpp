/*
 * Paints the world's canvases onto a draw list and records, in the same pass, where the pointer
 * can hit them. Layout runs first; then each root canvas becomes a Layer, and walk() descends from
 * it, handing the rectangle and the alpha down to the children. Rectangles stay in canvas units
 * with y upwards until onScreen() turns them into pixels from the top-left. Nested canvases with
 * their own sorting are set aside in found_ for a later round. hitAt() reads the targets
 * backwards, so what was painted last is hit first.
 */
#include "host/ui/CanvasDrawing.hpp"

#include <algorithm>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/render/Gui.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/CanvasLayout.hpp"
#include "host/ui/CanvasRenderer.hpp"
#include "host/ui/Fonts.hpp"
#include "host/ui/Graphic.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {
namespace {

// The size of the immediate-mode GUI's labels that ask for the font's own size.
constexpr int kGuiFontSize = 16;

// A canvas, or a canvas inside one that overrides the sorting, drawn as one layer.
struct Layer {
  int order;
  GameObject* object;
  CanvasRect around;  // the rectangle it lies in, in canvas units
  float scale;        // screen pixels per canvas unit
  float alpha;        // of the groups above it
};

// Serves a single run(), which moves the targets out at the end. The painter's scale and alpha
// follow whatever is being drawn, while targets_ and found_ collect across the whole recursion.
class CanvasWalk {
 public:
  CanvasWalk(World& world, UiDrawList& list)
      : world_(world), painter_(list, world.service<Fonts>().font()),
        screenHeight_(Canvas::screenRect(world).height) {}

  std::vector<PointerTarget> run() {
    layOutCanvases(world_, world_.service<Fonts>().font());
    std::vector<Layer> layers;
    for (GameObject* root : world_.rootObjects()) {
      const Canvas* canvas = root->getComponent<Canvas>();
      if (canvas != nullptr && canvas->isActiveAndEnabled())
        layers.push_back({canvas->sortingOrder, root, canvas->rect(), canvas->scale(), 1.f});
    }
    drawLayers(std::move(layers));
    return std::move(targets_);
  }

 private:
  // Layers found while drawing lie over the ones that held them.
  void drawLayers(std::vector<Layer> layers) {
    while (!layers.empty()) {
      // Stable, so canvases of equal order keep their scene order. Orders are compared only within
      // a round: a nested layer of order -5 is still drawn after all the root canvases.
      std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
      for (const Layer& layer : layers) {
        painter_.setScale(layer.scale);
        painter_.takeClips();
        walk(*layer.object, layer.around, layer.alpha);
      }
      // Empties found_ for the next round's walks; the loop ends after a round that finds no
      // further layers.
      layers = std::exchange(found_, {});
    }
  }

  Rect onScreen(const CanvasRect& rect) const {
    const float scale = painter_.scale();
    // On a screen 1080 high at scale 2, a rectangle with its top at 150 and a height of 50 starts
    // 1080 - 300 = 780 pixels down and is 100 pixels high.
    return {rect.x * scale, screenHeight_ - rect.top() * scale, rect.width * scale, rect.height * scale};
  }

  static float groupAlpha(const GameObject& object) {
    float alpha = 1.f;
    for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
      if (group->enabled()) alpha *= group->alpha();
    }
    return alpha;
  }

  // The canvas of an object drawn on a layer of its own; nullptr for one drawn with its parent.
  static const Canvas* ownLayer(const GameObject& object) {
    const Canvas* canvas = object.getComponent<Canvas>();
    // Only enabled() is asked here, because walk() itself turns away inactive objects.
    return canvas != nullptr && canvas->enabled() && canvas->overrideSorting ? canvas : nullptr;
  }

  // Draws the object's graphics; answers whether one of them clips the children.
  bool paintGraphics(GameObject& object, const Rect& screen, float alpha) {
    const CanvasRenderer* renderer = object.getComponent<CanvasRenderer>();
    // The renderer's alpha fades this object's graphics alone; the group alpha is what walk()
    // passes on to the children.
    painter_.setAlpha(alpha * (renderer != nullptr ? renderer->alpha() : 1.f));
    bool clips = false;
    bool hittable = false;
    for (const Graphic* graphic : object.getComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      graphic->paint(painter_, screen);
      clips = clips || graphic->clipsChildren();
      hittable = hittable || graphic->raycastTarget;
    }
    if (hittable) {
      const Rect clip = painter_.clip();
      // One target per object, however many of its graphics are hittable. A clip with neither
      // width nor height counts as no clip, and the whole rectangle is kept.
      targets_.push_back({&object, clip.width > 0.f || clip.height > 0.f ? intersection(screen, clip) : screen});
    }
    return clips;
  }

  void walk(GameObject& object, const CanvasRect& around, float alpha) {
    if (!object.activeInHierarchy()) return;
    const RectTransform* place = object.getComponent<RectTransform>();
    const bool isRoot = object.parent() == nullptr;
    // A root fills the canvas whatever its RectTransform says, and an object without a
    // RectTransform takes over its parent's rectangle.
    const CanvasRect rect = place != nullptr && !isRoot ? place->placedIn(around) : around;
    alpha *= groupAlpha(object);
    const Rect screen = onScreen(rect);
    const bool clips = paintGraphics(object, screen, alpha);
    // Pushed after the object's own graphics are painted, so it limits only the children; the
    // matching pop follows once they are done.
    if (clips) painter_.pushClip(screen);
    for (GameObject* child : object.children()) {
      if (const Canvas* layer = ownLayer(*child)) {
        // The layer keeps this parent's rectangle, scale and alpha, as the child is placed and
        // faded against them when its round comes. The child's own groups are not in the alpha
        // yet; walk() multiplies them in then.
        found_.push_back({layer->sortingOrder, child, rect, painter_.scale(), alpha});
      } else {
        walk(*child, rect, alpha);
      }
    }
    if (clips) painter_.popClip();
  }

  World& world_;
  UiPainter painter_;
  float screenHeight_;
  std::vector<PointerTarget> targets_;
  std::vector<Layer> found_;
};

}  // namespace

std::vector<PointerTarget> drawCanvases(World& world, UiDrawList& list) { return CanvasWalk(world, list).run(); }

GameObject* hitAt(const std::vector<PointerTarget>& targets, float x, float y) {
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    GameObject* object = target->object.get();
    // The object may have gone since it was drawn, and its groups are asked now rather than at
    // drawing time. A target that fails lets the search go on to those behind it.
    if (object != nullptr && contains(target->rect, x, y) && CanvasGroup::allowRaycastHits(*object)) return object;
  }
  return nullptr;
}

void drawImmediateGui(World& world, UiDrawList& list) {
  UiPainter painter(list, world.service<Fonts>().font());
  for (const Gui::DrawCall& call : world.service<Gui>().drawn()) {
    if (call.texture) painter.picture(call.rect, *call.texture, {0.f, 0.f, 1.f, 1.f}, core::RgbaF::white());
    // A call can carry both a texture and a text; the text is then painted after the texture.
    if (call.text.empty()) continue;
    TextStyle style;
    style.fontSize = call.style.fontSize > 0 ? call.style.fontSize : kGuiFontSize;
    style.alignment = call.style.alignment;
    style.clip = false;
    painter.text(call.rect, call.text, style, call.style.textColor);
  }
}

}  // namespace host::ui
