/*
 * Lays the active objects' widgets out in rows and paints them, and separately paints the
 * immediate-mode GUI calls. The layout works in two phases: a walk down the hierarchy gives each
 * widget its rectangle, moves a shared cursor and queues a drawing command, and then the queue
 * runs in order. Queued commands refer to components of the world and to the layout itself, so
 * they must run before either changes or goes away. Click targets are gathered during the walk,
 * from the same rectangles the widgets are drawn in.
 */
#include "frontend/UiPainter.hpp"

#include <algorithm>
#include <functional>

#include "frontend/Raster.hpp"
#include "frontend/TextPainter.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/render/Gui.hpp"
#include "host/render/GuiStyle.hpp"
#include "host/render/Sprite.hpp"
#include "host/render/Texture.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/CanvasRenderer.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/LayoutRect.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Selectable.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Toggle.hpp"

namespace frontend {
namespace {

constexpr float kMargin = 12.f;
constexpr float kIndent = 18.f;
constexpr float kGap = 4.f;
constexpr float kWidgetWidth = 260.f;
constexpr float kWidgetHeight = 34.f;
// Longest side, in pixels, at which a sprite is shown; larger ones are shrunk to it.
constexpr float kLargestPicture = 180.f;
constexpr int kWidgetPointSize = 16;
constexpr const char* kLabelSeparator = "  ";

constexpr core::Rgba32 kPanel{16, 20, 28, 255};
constexpr core::Rgba32 kWidget{70, 78, 96, 255};
constexpr core::Rgba32 kWidgetLit{214, 160, 60, 255};
constexpr core::Rgba32 kWidgetEdge{190, 196, 210, 255};
constexpr core::Rgba32 kField{236, 238, 242, 255};
constexpr core::RgbaF kLabel{0.95f, 0.96f, 0.98f, 1.f};
constexpr core::RgbaF kFieldText{0.08f, 0.09f, 0.12f, 1.f};
constexpr core::RgbaF kPlaceholder{0.5f, 0.52f, 0.56f, 1.f};

// One pass over the active hierarchy, placing a widget a row.
class InterfaceLayout {
 public:
  InterfaceLayout(const host::World& world, Raster& raster, TextPainter& text)
      : world_(world), raster_(raster), text_(text), selected_(selectedObject(world)) {}

  // Meant for a single call: the cursor and the queue are not reset, and the targets are moved
  // out.
  std::vector<ClickTarget> draw() {
    for (const host::GameObject* root : world_.rootObjects()) place(*root, 0, 1.f);
    for (const auto& command : commands_) command();
    return std::move(targets_);
  }

 private:

  host::Rect screen() const {
    return {0.f, 0.f, static_cast<float>(raster_.width()), static_cast<float>(raster_.height())};
  }

  static bool showsAWidget(const host::GameObject& object) {
    return object.getComponent<host::ui::Text>() != nullptr || object.getComponent<host::ui::Image>() != nullptr ||
           object.getComponent<host::ui::Selectable>() != nullptr ||
           object.getComponent<host::ui::ScrollView>() != nullptr;
  }

  // The object's own factor only; place() multiplies it down the hierarchy, so nested groups of
  // 0.5 and 0.5 show their contents at 0.25.
  static float ownAlpha(const host::GameObject& object) {
    float alpha = 1.f;
    if (const auto* group = object.getComponent<host::ui::CanvasGroup>()) alpha *= group->alpha();
    return alpha;
  }

  // Unlike a group's alpha, this fades only the object's own drawing and is not passed on to its
  // children.
  static float rendererAlpha(const host::GameObject& object) {
    const auto* renderer = object.getComponent<host::ui::CanvasRenderer>();
    return renderer != nullptr ? renderer->alpha() : 1.f;
  }

  // Finds the rectangle for the next row but does not move past it: the caller must pass the
  // result to advance(), or the next widget lands on the same spot.
  host::Rect row(const host::GameObject& object, int depth, float defaultWidth, float defaultHeight) {
    float width = defaultWidth, height = defaultHeight;
    if (const auto* layout = object.getComponent<host::ui::LayoutRect>()) {
      width = layout->width();
      height = layout->height();
    }
    // A row that would pass the bottom of the screen starts the next column.
    if (cursor_ > kMargin && cursor_ + height > static_cast<float>(raster_.height()) - kMargin) {
      // On a raster 720 high the limit is 708, so a 34-high row at 680 would end at 714 and moves
      // on, taking the column from 12 to 320. The test for a cursor below the top margin keeps a
      // row taller than the screen from skipping a column that is still empty.
      column_ += kWidgetWidth + kIndent * 2.f + kMargin;
      cursor_ = kMargin;
    }
    const float x = column_ + kIndent * static_cast<float>(depth);
    // The width is cut so that the row ends a margin short of the raster's right edge.
    return {x, cursor_, std::min(width, static_cast<float>(raster_.width()) - x - kMargin), height};
  }

  void advance(const host::Rect& rect) { cursor_ = rect.y + rect.height + kGap; }

  // The order of the checks decides how an object with several components is shown: as a
  // selectable first, then as an image, then as text. An inactive object drops its whole subtree.
  void place(const host::GameObject& object, int depth, float alpha) {
    if (!object.activeInHierarchy()) return;
    alpha *= ownAlpha(object);
    if (!showsAWidget(object)) {
      // A plain container takes no row, so its children keep its depth and are not indented.
      for (const host::GameObject* child : object.children()) place(*child, depth, alpha);
      return;
    }
    if (const auto* widget = object.getComponent<host::ui::Selectable>()) {
      drawSelectable(object, *widget, depth, alpha);
      return;  // what a widget holds (its label, its parts) is drawn as the widget
    }
    if (const auto* image = object.getComponent<host::ui::Image>()) {
      placeImage(object, *image, depth, alpha);
      return;
    }
    // An object with just a scroll view also gets here: it draws nothing itself, but its children
    // are indented.
    if (const auto* text = object.getComponent<host::ui::Text>()) drawText(object, *text, depth, alpha);
    placeChildren(object, depth + 1, alpha);
  }

  void placeChildren(const host::GameObject& object, int depth, float alpha) {
    for (const host::GameObject* child : object.children()) place(*child, depth, alpha);
  }

  void drawText(const host::GameObject& object, const host::ui::Text& text, int depth, float alpha) {
    // One and a half times the point size leaves room around the line: size 16 gives a row of 24,
    // and sizes below 6 count as 6.
    const float height = static_cast<float>(std::max(text.fontSize(), 6)) * 1.5f;
    const host::Rect rect = row(object, depth, static_cast<float>(raster_.width()), height);
    core::RgbaF colour = text.color;
    colour.a *= alpha * rendererAlpha(object);
    // The text component is captured by reference, while the rectangle and colour are copies,
    // because the cursor has moved on by the time this runs.
    commands_.push_back([this, &text, rect, colour] { text_.draw(raster_, text.text(), rect, text.fontSize(), colour); });
    advance(rect);
  }

  void placeImage(const host::GameObject& object, const host::ui::Image& image, int depth, float alpha) {
    const float imageAlpha = alpha * rendererAlpha(object);
    if (image.sprite) {
      const host::Rect& source = image.sprite->rect();
      // Shrinks but never enlarges: 360 by 90 gets scale 0.5 and shows as 180 by 45. The 1 in the
      // maximum prevents a division by zero for an empty rectangle.
      const float scale = std::min(1.f, kLargestPicture / std::max({source.width, source.height, 1.f}));
      const host::Rect rect = row(object, depth, source.width * scale, source.height * scale);
      commands_.push_back([this, &image, source, rect, imageAlpha] {
        raster_.drawPicture(*image.sprite->texture(), source, rect, {1.f, 1.f, 1.f, imageAlpha});
      });
      advance(rect);
      placeChildren(object, depth + 1, alpha);
    } else if (object.childCount() == 0) {
      // The veil takes no row and leaves the cursor alone. It covers what was queued before it,
      // while later widgets are drawn over it.
      commands_.push_back([this, imageAlpha] { raster_.fillRect(screen(), {0, 0, 0, 255}, imageAlpha); });
    } else {
      placePanel(object, depth, alpha, imageAlpha);
    }
  }

  // A panel's background spans the rows of what it holds, under them.
  void placePanel(const host::GameObject& object, int depth, float alpha, float panelAlpha) {
    const float top = cursor_;
    // Kept as an index because the children's commands can make the vector reallocate, which would
    // invalidate an iterator.
    const std::size_t under = commands_.size();
    placeChildren(object, depth + 1, alpha);
    const float x = column_ + kIndent * static_cast<float>(depth);
    // The height is known only once the children have moved the cursor. Two default widgets from y
    // 12 leave it at 88, so the background runs from 10 to 88.
    const host::Rect background{x - 4.f, top - 2.f, static_cast<float>(raster_.width()) - x - kMargin + 8.f,
                                cursor_ - top + 2.f};
    // Inserting ahead of the children's commands puts the background beneath them; a nested
    // panel's background comes later in the queue and so lies on top of this one.
    commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(under),
                     [this, background, panelAlpha] { raster_.fillRect(background, kPanel, 0.8f * panelAlpha); });
  }

  // Looked up once a frame, not once a widget.
  static const host::GameObject* selectedObject(const host::World& world) {
    const auto* events = world.findObjectOfType<host::ui::EventSystem>();
    return events != nullptr ? events->currentSelectedGameObject() : nullptr;
  }

  void drawSelectable(const host::GameObject& object, const host::ui::Selectable& widget, int depth, float alpha) {
    const host::Rect rect = row(object, depth, kWidgetWidth, kWidgetHeight);
    const auto* field = dynamic_cast<const host::ui::InputField*>(&widget);
    // A widget that takes no actions is drawn at half strength and gets no click target below.
    const float shown = alpha * (widget.acceptsActions() ? 1.f : 0.5f);
    const core::Rgba32 fill = field != nullptr ? kField : selected_ == &object ? kWidgetLit : kWidget;
    std::string label = widgetLabel(object, widget);
    core::RgbaF ink = field != nullptr ? kFieldText : kLabel;
    // An empty field shows its object's name as a greyed hint until it gains focus; then only the
    // caret is shown.
    if (field != nullptr && label.empty() && !field->isFocused()) {
      label = object.name();
      ink = kPlaceholder;
    }
    if (field != nullptr && field->isFocused()) label += "|";
    ink.a *= shown;
    const auto align = field != nullptr ? TextPainter::Align::Left : TextPainter::Align::Centre;
    commands_.push_back([this, rect, fill, shown, label, ink, align] {
      raster_.fillRect(rect, fill, shown);
      raster_.frameRect(rect, kWidgetEdge, shown);
      text_.draw(raster_, label, {rect.x + 8.f, rect.y, rect.width - 16.f, rect.height}, kWidgetPointSize, ink, align);
    });
    if (widget.acceptsActions()) targets_.push_back({object.name(), rect});
    advance(rect);
  }

  const host::World& world_;
  Raster& raster_;
  TextPainter& text_;
  // Compared by address only; null, when there is no event system or no selection, matches no
  // widget.
  const host::GameObject* selected_;
  float cursor_ = kMargin;
  float column_ = kMargin;
  std::vector<ClickTarget> targets_;
  // Drawing waits until every row is placed, so panels go under their rows.
  std::vector<std::function<void()>> commands_;
};

// Keeps only the horizontal part of the anchor, since the text painter centres every line
// vertically.
TextPainter::Align horizontalPlace(host::TextAnchor anchor) {
  switch (anchor) {
    case host::TextAnchor::UpperCenter:
    case host::TextAnchor::MiddleCenter:
    case host::TextAnchor::LowerCenter: return TextPainter::Align::Centre;
    case host::TextAnchor::UpperRight:
    case host::TextAnchor::MiddleRight:
    case host::TextAnchor::LowerRight: return TextPainter::Align::Right;
    default: return TextPainter::Align::Left;
  }
}

}  // namespace

// Child texts "Load" and "Slot 1" give "Load  Slot 1", or "[x] Load  Slot 1" on a toggle that is
// on. A field's text is returned as it is, even when empty, so the caller can choose a hint.
std::string widgetLabel(const host::GameObject& object, const host::ui::Selectable& widget) {
  if (const auto* field = dynamic_cast<const host::ui::InputField*>(&widget)) return field->text();
  std::string label;
  for (const auto* text : object.getComponentsInChildren<host::ui::Text>()) {
    if (text->text().empty()) continue;
    if (!label.empty()) label += kLabelSeparator;
    label += text->text();
  }
  if (label.empty()) label = object.name();
  if (const auto* toggle = dynamic_cast<const host::ui::Toggle*>(&widget))
    label = (toggle->isOn() ? "[x] " : "[ ] ") + label;
  return label;
}

std::vector<ClickTarget> drawInterface(const host::World& world, Raster& raster, TextPainter& text) {
  return InterfaceLayout(world, raster, text).draw();
}

// Calls are painted in the order they were recorded, so later ones cover earlier ones. Within a
// call the texture, stretched to the rectangle, goes down before the text.
void drawImmediateGui(host::World& world, Raster& raster, TextPainter& text) {
  for (const host::Gui::DrawCall& call : world.service<host::Gui>().drawn()) {
    if (call.texture) {
      const host::Texture& picture = *call.texture;
      raster.drawPicture(picture,
                         {0.f, 0.f, static_cast<float>(picture.width()), static_cast<float>(picture.height())},
                         call.rect, core::RgbaF::white());
    }
    if (call.text.empty()) continue;
    const host::GuiStyle& style = call.style;
    // A font size of zero or less counts as unset and falls back to the widgets' size.
    text.draw(raster, call.text, call.rect, style.fontSize > 0 ? style.fontSize : kWidgetPointSize, style.textColor,
              horizontalPlace(style.alignment));
  }
}

}  // namespace frontend
