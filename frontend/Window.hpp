#pragma once

#include <string>
#include <vector>

#include "frontend/NoDisplayError.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace host {
class Input;
class Texture;
class World;
}  // namespace host

namespace frontend {

// A desktop window that shows the framebuffer and turns the player's keys,
// mouse buttons, pointer and mouse motion into the host's input.
class Window {
 public:
  // Throws NoDisplayError when no window can be opened.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds what the player did since the last call into `input` (the scene's
  // event system turns pointer presses over widgets into clicks). Answers
  // false once the player has closed the window.
  bool feedInput(host::Input& input);
  // Applies the game's cursor requests (shown or hidden, locked or free).
  void applyCursor(host::World& world);
  // Shows the picture, scaled to the window.
  void present(const host::Texture& picture);

 private:
  void feedKey(host::Input& input, int keyCode, bool down);
  void feedAxes(host::Input& input);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int logicalHeight_ = 0;
  float motionX_ = 0.f;
  float motionY_ = 0.f;
  float wheel_ = 0.f;  // notches turned away from the player since the last feed
};

// The host's name of a key from the window system's own name: letters and
// digits as "A" and "Alpha1", "Up" as "UpArrow", "Left Shift" as "LeftShift".
std::string hostKeyName(std::string_view windowName);

}  // namespace frontend
