/*
 * Follows the example game's menu and logs what a player would notice there. It hooks the name
 * field once, describes the menu one frame later, and then watches each update for a newly chosen
 * row.
 */
#include "content/CompleteGameMenuTimeline.hpp"

#include "content/TimelineText.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/Image.hpp"

namespace content {

void CompleteGameMenuTimeline::start() {
  // Without a menu and its name field there is nothing to follow, so the component switches itself
  // off.
  if (!menu || !menu->IF_Name) {
    setEnabled(false);
    return;
  }
  menu->IF_Name->addEndEditListener(
      [](const std::string& typed) { host::Log::info("Typed slot name: " + typed); });
  startRoutine(describeMenuOnceListed());
}

host::Routine CompleteGameMenuTimeline::describeMenuOnceListed() {
  // The wait gives the menu a frame in which to fill its list.
  co_await host::nextFrame();
  std::string rows;
  if (const host::GameObject* content = menu ? menu->ContentObj.get() : nullptr) {
    for (const host::GameObject* row : content->children()) {
      const host::GameObject* thumbnail = row->findChild("ThumbMask/Thumbnail");
      const auto* image = thumbnail != nullptr ? thumbnail->getComponent<host::ui::Image>() : nullptr;
      rows += (rows.empty() ? "" : ", ") + childText(*row, "Name") +
              (image != nullptr && image->sprite ? " (thumbnail)" : "");
    }
  }
  // Tested again, since the menu may have gone while the routine was suspended.
  if (!menu) co_return;
  host::Log::info("Sees: the menu with quality " +
                  (menu->DD_Quality ? menu->DD_Quality->captionText() : "?") + ", sound " +
                  decimal(menu->Sound, 2) + "; slot rows: " + (rows.empty() ? "none" : rows));
}

void CompleteGameMenuTimeline::update() {
  host::GameObject* chosen = menu ? menu->SelectedSave.get() : nullptr;
  // Remembering the last row keeps one choice from being logged on each frame.
  if (chosen == nullptr || chosen == chosen_.get()) return;
  chosen_ = chosen;
  host::Log::info("Chose the slot row " + childText(*chosen, "Name"));
}

}  // namespace content
