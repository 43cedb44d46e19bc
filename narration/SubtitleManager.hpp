#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Vec2.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Routine.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Text.hpp"

namespace Voxtale {

// Shows the subtitle of the phrase being narrated in a scrolling panel, either
// all at once (scrolled top to bottom over the display time) or typed letter
// by letter; then holds it for `timePadding` and hides the panel unless asked
// to keep it up. Shown only while the player's "Subtitles" preference is 1, or
// always in the narration manager's text mode. The font follows the panel's height.
class SubtitleManager : public host::Component {
 public:
  static constexpr std::string_view PrefsKey = "Subtitles";

  bool OnByDefault = true;
  host::Ref<host::GameObject> displayArea;
  host::Ref<host::ui::Text> textUI;
  host::Ref<host::ui::ScrollView> scrollRect;
  float fontSizeModifier = 25.f;  // percent of the panel's height
  core::Vec2 fontSizeRange{9.f, 20.f};
  float timePadding = 3.f;
  float timeLeft = 0.f;
  std::int32_t oldScreenSize = 0;
  host::RoutineHandle displayInst;
  bool hurry = false;
  bool typing = false;
  float defaultDelayBetweenLetters = 0.1f;

  // Shows `sub` for `displayFor` seconds (zero or less: the manager's default
  // phrase duration), replacing whatever is displayed. With `hideOnFinish`
  // false the text stays up after the hold time until Stop or the next subtitle.
  void DisplaySubtitle(const std::string& sub, float displayFor, bool hideOnFinish);
  // The running display skips to its end; the hold time still follows.
  void Hurry();
  // Ends the running display at once and hides the panel.
  void Stop();

  void awake() override;
  void start() override;

 private:
  bool HasReferences() const { return displayArea && textUI && scrollRect; }
  bool SubtitlesWanted() const;
  void RescaleText();
  void DisplayCleanup();
  void ShowPanel(bool shown);
  void ScrollTo(float position);
  void SetText(std::string text);
  // The length of the widget's text in 16-bit units.
  std::size_t ShownLength() const;
  host::Routine DisplayPlain(std::string sub, float displayFor, bool hideOnFinish);
  host::Routine DisplayTyping(std::string sub, float displayFor, bool hideOnFinish);
  host::Routine HoldThenFinish(float holdFor, bool hideOnFinish);
};

}  // namespace Voxtale
