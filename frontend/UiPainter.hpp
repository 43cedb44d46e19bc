#pragma once

#include <string>
#include <vector>

#include "host/render/Rect.hpp"

namespace host {
class GameObject;
class World;
namespace ui {
class Selectable;
}
}  // namespace host

namespace frontend {

class Raster;
class TextPainter;

// Where a widget that takes clicks was drawn, in screen pixels from the
// top-left corner.
struct ClickTarget {
  std::string objectName;
  host::Rect rect;
};

// Draws the user interface of the active objects over the scene, one widget a
// row from the top-left corner (a full column continues in the next), each row
// indented under the widget that holds it; a layout rectangle gives a widget
// its size. Texts show in their size and
// colour, pictures as sprites, buttons and toggles as labelled boxes (lit while
// selected), input fields with their text and a caret while edited, panels as
// backgrounds behind what they hold, and a picture-less image with nothing
// under it as a full-screen veil (a fade). Canvas groups' and canvas
// renderers' alphas apply. Answers where the widgets that take clicks are.
std::vector<ClickTarget> drawInterface(const host::World& world, Raster& raster, TextPainter& text);

// The label a widget is drawn with: an input field's text; else the texts of
// the object and its active children, in order, or the object's name when
// they are all empty; a toggle's is marked "[x] " or "[ ] ".
std::string widgetLabel(const host::GameObject& object, const host::ui::Selectable& widget);

// Draws this frame's immediate-mode GUI labels and textures.
void drawImmediateGui(host::World& world, Raster& raster, TextPainter& text);

}  // namespace frontend
