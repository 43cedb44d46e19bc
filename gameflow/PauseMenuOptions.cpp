/*
 * Fills the pause menu's info area for the hovered item: the name is shown as given, while a table
 * lookup supplies the description and decides whether the options container is active. Init sets
 * the same widgets to the Resume entry.
 */
#include "gameflow/PauseMenuOptions.hpp"

#include <string>

namespace gameflow {
namespace {

struct Entry {
  std::string_view title;
  std::string_view description;
  bool optionsShown;
};

// Titles are compared exactly, case included. Init repeats the texts of the Resume row, so the two
// must be changed together.
constexpr Entry entries[] = {
    {"Resume", "Resumes the Game.", false},
    {"Options", "Change graphics Options.", true},
    {"Main Menu", "Go back to Main Menu.", false},
    {"Load Game", "Load previously Saved Game.", false},
};

void show(const host::Ref<host::ui::Text>& text, std::string_view value) {
  if (text) text->setText(std::string(value));
}

}  // namespace

void PauseMenuOptions::describe(std::string_view description, bool optionsShown) {
  show(SelectedItemInfoText, description);
  if (OptionsContainer) OptionsContainer->setActive(optionsShown);
}

void PauseMenuOptions::Init() {
  show(SelectedItemText, "Resume");
  describe("Resumes the Game.", false);
}

void PauseMenuOptions::OnHoverTextChange(std::optional<std::string_view> name) {
  show(SelectedItemText, name.value_or(""));
  // Without a name only the title is cleared; the description and container keep their last state,
  // as they do for a name that matches no row.
  if (!name) return;
  for (const Entry& entry : entries) {
    if (entry.title != *name) continue;
    describe(entry.description, entry.optionsShown);
    return;
  }
}

const host::Operations& PauseMenuOptions::operations() const {
  static const host::OperationTable<PauseMenuOptions> table{{{"Init", &PauseMenuOptions::Init}}};
  return table;
}

}  // namespace gameflow
