#pragma once

#include <optional>
#include <string_view>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Text.hpp"

namespace gameflow {

// The title and one-line description of the pause-menu entry under the
// pointer; the graphics options panel is shown only for "Options".
class PauseMenuOptions : public host::Component {
 public:
  host::Ref<host::ui::Text> SelectedItemText;
  host::Ref<host::ui::Text> SelectedItemInfoText;
  host::Ref<host::GameObject> OptionsContainer;

  // Each time the pause menu opens: describes "Resume".
  void Init();
  // `name` is the entry's title; an absent one clears the title only. Titles
  // are matched exactly; an unknown one changes nothing but the title.
  void OnHoverTextChange(std::optional<std::string_view> name);

  const host::Operations& operations() const override;

 private:
  void describe(std::string_view description, bool optionsShown);
};

}  // namespace gameflow
