#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Text.hpp"

namespace content {

// Writes what the save demonstrations show to the log, in plain words: the
// texts it watches when they change, the rows of a value list once they have
// been rebuilt, and what each save and load of the scene's manager carried.
class SaveDemoTimeline : public host::Component {
 public:
  // Texts to report, each with the words that introduce it.
  std::vector<std::pair<std::string, host::Ref<host::ui::Text>>> texts;
  // A value display's list, whose rows are reported.
  host::Ref<host::GameObject> valueRows;

  void update() override;
  void OnSavingFinished();
  void OnLoadingFinished();

  const host::Operations& operations() const override;

 private:
  std::string rows() const;
  void reportStoredValues(const std::string& what) const;

  std::vector<std::string> shownTexts_;
  std::string shownRows_;
  bool rowsShown_ = false;
};

}  // namespace content
