#pragma once

namespace host {
class Texture;
class World;
}  // namespace host

namespace frontend {

// Draws the scene into `screen`: seen from the main camera in perspective, or,
// for a scene whose bodies are 2D, from the side (x right, y up) around the
// main camera or, without one, around all the bodies. Every solid is filled
// and flat-shaded, nearer surfaces hiding farther ones. Without a camera and
// without 2D bodies only the background is drawn.
void drawScene(const host::World& world, host::Texture& screen);

}  // namespace frontend
