#pragma once

namespace host {
class World;
}

namespace host::ui {

class Font;

// Brings every active user interface of the world up to date: content-size
// fitters size their objects (children before parents), then layout groups
// place their children and scroll views their content (parents before
// children). Drawing and the pointer's hit tests run it first, so both see
// the same rectangles.
void layOutCanvases(World& world, const Font& font);

}  // namespace host::ui
