#pragma once

#include <string_view>

namespace host {
class GameObject;
namespace ui {
class Text;
}
}  // namespace host

namespace tlk2 {

// The text widget of the child at `path` under `parent`; nullptr when there is
// no such child or it has no text widget.
host::ui::Text* childText(const host::GameObject& parent, std::string_view path);

}  // namespace tlk2
