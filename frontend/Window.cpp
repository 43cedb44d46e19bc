#include "frontend/Window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"
#include "host/input/Input.hpp"
#include "host/render/Texture.hpp"

namespace frontend {
namespace {

// Mouse motion in pixels to the "Mouse X" / "Mouse Y" axes, as engines scale it.
constexpr float kMouseAxisPerPixel = 0.1f;

struct NamedButton {
  const char* key;
  const char* button;
};
// The named buttons that keys stand for.
constexpr NamedButton kKeyButtons[] = {
    {"Return", "Submit"}, {"KeypadEnter", "Submit"}, {"Escape", "Cancel"},    {"Space", "Jump"},
    {"LeftControl", "Fire1"}, {"LeftAlt", "Fire2"},  {"LeftCommand", "Fire3"},
};

int pointerButton(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

const char* pointerNamedButton(int button) {
  static constexpr const char* kNames[] = {"Fire1", "Fire2", "Fire3"};
  return kNames[button];
}

float keyAxis(const Uint8* keys, SDL_Scancode negative, SDL_Scancode negativeArrow, SDL_Scancode positive,
              SDL_Scancode positiveArrow) {
  const bool minus = keys[negative] != 0 || keys[negativeArrow] != 0;
  const bool plus = keys[positive] != 0 || keys[positiveArrow] != 0;
  return static_cast<float>(plus) - static_cast<float>(minus);
}

constexpr const char* kNoDisplay = "cannot open a window: there is no display (DISPLAY or WAYLAND_DISPLAY is not set)";

struct DisplayVariable {
  const char* variable;
  const char* driver;
};
constexpr DisplayVariable kDisplayVariables[] = {{"WAYLAND_DISPLAY", "wayland"}, {"DISPLAY", "x11"}};

const char* nonEmptyVariable(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The drivers of the displays named in the environment ("wayland,x11"), so
// that the window system tries no other and no library reports one it was
// not asked for; empty when none is named.
std::string namedDrivers() {
  std::string drivers;
  for (const DisplayVariable& display : kDisplayVariables) {
    if (nonEmptyVariable(display.variable) == nullptr) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += display.driver;
  }
  return drivers;
}

// Where the window was looked for: DISPLAY=":0" (and/or WAYLAND_DISPLAY=...).
std::string namedDisplays() {
  std::string named;
  for (const DisplayVariable& display : kDisplayVariables) {
    const char* value = nonEmptyVariable(display.variable);
    if (value == nullptr) continue;
    if (!named.empty()) named += " or ";
    named += std::string(display.variable) + "=\"" + value + "\"";
  }
  return named;
}

// Opens the video subsystem on the display the environment names (or on the
// driver SDL_VIDEODRIVER asks for); throws NoDisplayError when there is none.
void openVideo() {
  const bool driverAsked = nonEmptyVariable("SDL_VIDEODRIVER") != nullptr;
  const std::string drivers = namedDrivers();
  if (!driverAsked && drivers.empty()) throw NoDisplayError(kNoDisplay);
  if (!driverAsked) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (driverAsked) throw NoDisplayError(std::string("cannot open a window: ") + SDL_GetError());
    throw NoDisplayError("cannot open a window: no display could be opened at " + namedDisplays());
  }
}

}  // namespace

std::string hostKeyName(std::string_view windowName) {
  static constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
      {"Up", "UpArrow"},          {"Down", "DownArrow"},      {"Left", "LeftArrow"},   {"Right", "RightArrow"},
      {"Left Ctrl", "LeftControl"}, {"Right Ctrl", "RightControl"}, {"Left GUI", "LeftCommand"},
      {"Right GUI", "RightCommand"}, {"Keypad Enter", "KeypadEnter"}};
  for (const auto& [from, to] : kRenamed) {
    if (windowName == from) return std::string(to);
  }
  if (windowName.size() == 1 && std::isdigit(static_cast<unsigned char>(windowName[0])) != 0)
    return "Alpha" + std::string(windowName);
  std::string name;
  for (char c : windowName) {
    if (c != ' ') name += c;
  }
  return name;
}

Window::Window(const std::string& title, int width, int height) {
  openVideo();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  // The picture is drawn in memory already: the software renderer only copies it,
  // into the window system's own framebuffer. Left to itself the library would
  // present that framebuffer through a GL context of the window system on this
  // thread, and a thread cannot hold that and the drawing's EGL context at once.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    const std::string why = SDL_GetError();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("cannot open a window: " + why);
  }
  SDL_StartTextInput();
}

Window::~Window() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::feedInput(host::Input& input) {
  bool open = true;
  motionX_ = motionY_ = wheel_ = 0.f;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat == 0) feedKey(input, event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: input.typeText(event.text.text); break;
      case SDL_MOUSEMOTION:
        // Logical (picture) pixels from the top-left; the host counts y up from the bottom.
        input.setPointer(static_cast<float>(event.motion.x),
                         static_cast<float>(logicalHeight_ - 1 - event.motion.y));
        motionX_ += static_cast<float>(event.motion.xrel);
        motionY_ += static_cast<float>(event.motion.yrel);
        break;
      case SDL_MOUSEWHEEL: wheel_ += static_cast<float>(event.wheel.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = pointerButton(event.button.button);
        if (button < 0) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The event system hit-tests the pointer where the button went down or up.
        input.setPointer(static_cast<float>(event.button.x), static_cast<float>(logicalHeight_ - 1 - event.button.y));
        down ? input.pressMouse(button) : input.releaseMouse(button);
        down ? input.pressButton(pointerNamedButton(button)) : input.releaseButton(pointerNamedButton(button));
        break;
      }
      default: break;
    }
  }
  feedAxes(input);
  return open;
}

void Window::feedKey(host::Input& input, int keyCode, bool down) {
  const std::string name = hostKeyName(SDL_GetKeyName(keyCode));
  if (name.empty()) return;
  down ? input.pressKey(name) : input.releaseKey(name);
  for (const NamedButton& mapping : kKeyButtons) {
    if (name == mapping.key) down ? input.pressButton(mapping.button) : input.releaseButton(mapping.button);
  }
}

void Window::feedAxes(host::Input& input) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  input.setAxis("Horizontal", keyAxis(keys, SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT));
  input.setAxis("Vertical", keyAxis(keys, SDL_SCANCODE_S, SDL_SCANCODE_DOWN, SDL_SCANCODE_W, SDL_SCANCODE_UP));
  input.setAxis("Mouse X", motionX_ * kMouseAxisPerPixel);
  input.setAxis("Mouse Y", -motionY_ * kMouseAxisPerPixel);
  input.setAxis("Mouse ScrollWheel", wheel_);
}

void Window::applyCursor(host::World& world) {
  const host::Cursor* cursor = &world.cursor();
  SDL_ShowCursor(cursor->visible() ? SDL_ENABLE : SDL_DISABLE);
  SDL_SetRelativeMouseMode(cursor->lockState() == host::Cursor::LockMode::Locked ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowGrab(window_, cursor->lockState() == host::Cursor::LockMode::None ? SDL_FALSE : SDL_TRUE);
}

void Window::present(const host::Texture& picture) {
  if (texture_ == nullptr || textureWidth_ != picture.width() || textureHeight_ != picture.height()) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    textureWidth_ = picture.width();
    textureHeight_ = picture.height();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, textureWidth_,
                                 textureHeight_);
    // The picture is opaque: its alpha is not blended over the window.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer_, textureWidth_, textureHeight_);
    logicalHeight_ = textureHeight_;
  }
  SDL_UpdateTexture(texture_, nullptr, picture.pixelData().data(), textureWidth_ * 4);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace frontend
