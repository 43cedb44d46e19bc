#pragma once

#include <memory>

#include "host/core/Service.hpp"

namespace host::ui {

class Font;

// The world's user-interface font (Font::defaultPath), opened on first use, so
// that layout, fitting and drawing measure text alike. Reached as world.service<Fonts>().
class Fonts : public Service {
 public:
  explicit Fonts(World& world);
  ~Fonts() override;

  // Throws std::runtime_error when the font cannot be opened.
  Font& font();

 private:
  std::unique_ptr<Font> font_;
};

}  // namespace host::ui
