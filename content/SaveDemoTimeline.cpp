/*
 * Turns the state of the save demonstrations into log lines along two paths. update() compares the
 * watched texts and value rows with the copies kept from the previous frame and logs differences.
 * OnSavingFinished() and OnLoadingFinished() are offered by name through operations() and report
 * the values the manager holds at that moment.
 */
#include "content/SaveDemoTimeline.hpp"

#include "content/TimelineText.hpp"
#include "host/platform/Log.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace content {
namespace {

// Two values read as "a = 1 (int); b = x (string)", and an empty list as "none".
std::string listed(const std::vector<tlk2::TLK2_CustomValue>& values) {
  std::string text;
  for (const tlk2::TLK2_CustomValue& value : values)
    text += (text.empty() ? "" : "; ") + value.Id + " = " + value.Value + " (" + value.Type + ")";
  return text.empty() ? "none" : text;
}

}  // namespace

// One static table serves all instances; its strings are the names callers use, so renaming a
// method must leave them alone.
const host::Operations& SaveDemoTimeline::operations() const {
  static const host::OperationTable<SaveDemoTimeline> table{{
      {"OnSavingFinished", &SaveDemoTimeline::OnSavingFinished},
      {"OnLoadingFinished", &SaveDemoTimeline::OnLoadingFinished},
  }};
  return table;
}

std::string SaveDemoTimeline::rows() const {
  std::string text;
  for (const host::GameObject* row : valueRows->children()) {
    // A row marked for destruction can still be among the children, and would otherwise be listed
    // beside its replacement during a rebuild.
    if (row->destroyPending()) continue;
    text += (text.empty() ? "" : "; ") + childText(*row, "idRes") + " = " + childText(*row, "valueRes") +
            " (" + childText(*row, "typeRes") + ")";
  }
  return text.empty() ? "none" : text;
}

void SaveDemoTimeline::update() {
  // New entries start as empty strings, so a text that is empty at first is not logged, while one
  // with content is logged on the first update.
  shownTexts_.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string current = texts[i].second ? texts[i].second->text() : std::string();
    if (current == shownTexts_[i]) continue;
    shownTexts_[i] = current;
    host::Log::info(texts[i].first + ": " + current);
  }
  if (!valueRows) return;
  const std::string current = rows();
  // The first reading is logged even when the list is empty, as "none".
  if (rowsShown_ && current == shownRows_) return;
  rowsShown_ = true;
  shownRows_ = current;
  host::Log::info("Values shown: " + current);
}

void SaveDemoTimeline::reportStoredValues(const std::string& what) const {
  const tlk2::TLK2_Manager* manager = tlk2::Tallykeep2::Manager();
  if (manager == nullptr) return;
  host::Log::info(what + " map values: " + listed(manager->lst_map_CustomValues) +
                  "; slot values: " + listed(manager->lst_CustomValues));
}

void SaveDemoTimeline::OnSavingFinished() {
  const tlk2::TLK2_Manager* manager = tlk2::Tallykeep2::Manager();
  if (manager == nullptr) return;
  reportStoredValues("Saved " + std::to_string(manager->lst_GameObjects.size()) + " objects,");
}

void SaveDemoTimeline::OnLoadingFinished() { reportStoredValues("Loaded"); }

}  // namespace content
