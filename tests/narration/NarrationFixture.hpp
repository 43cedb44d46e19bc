#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/audio/AudioSource.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Text.hpp"
#include "narration/Narration.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/SubtitleManager.hpp"
#include "tests/support/WorldFixture.hpp"

namespace narration_tests {

using Voxtale::Narration;
using Voxtale::NarrationManager;
using Voxtale::Phrase;
using Voxtale::SubtitleManager;
using Behavior = Voxtale::Narration::BusyBehavior;

inline Phrase textPhrase(std::string text, float duration = 0.f) {
  return Phrase{nullptr, std::move(text), duration};
}

inline Phrase clipPhrase(const std::string& clip, float duration, float clipLength = 10.f) {
  return Phrase{host::AudioClip::make(clip, clipLength), "", duration};
}

inline std::shared_ptr<Narration> narrationOf(std::vector<Phrase> phrases,
                                              Behavior behavior = Behavior::Queue) {
  auto made = std::make_shared<Narration>();
  made->busyBehavior = behavior;
  made->phrases = std::move(phrases);
  return made;
}

// A one-phrase narration whose sound is the clip `name`, shown for `duration` seconds.
inline std::shared_ptr<Narration> clipNarration(const std::string& name, float duration = 0.2f,
                                                Behavior behavior = Behavior::Queue) {
  return narrationOf({clipPhrase(name, duration)}, behavior);
}

// A world with a narration manager (on "Narrator", with its audio source),
// optionally a subtitle display, and helpers to watch what plays.
class NarrationTest : public testing_support::WorldTest {
 protected:
  struct ClipChange {
    float time;
    std::string clip;  // empty when the source went silent
  };

  // Builds the manager; `configure` sets its fields before its creation step runs.
  template <class Configure>
  NarrationManager& makeManager(Configure&& configure) {
    return world.construct([&]() -> NarrationManager& {
      host::GameObject& narrator = world.createObject("Narrator");
      narrator.addComponent<host::AudioSource>();
      auto& manager = narrator.addComponent<NarrationManager>();
      configure(manager);
      return manager;
    });
  }
  NarrationManager& makeManager() {
    return makeManager([](NarrationManager&) {});
  }

  // A subtitle panel of `panelHeight` units, with the display set on `manager` when given.
  template <class Configure>
  SubtitleManager& makeSubtitles(Configure&& configure, float panelHeight = 100.f) {
    return world.construct([&]() -> SubtitleManager& {
      host::GameObject& panel = world.createObject("SubtitlePanel");
      panel.addComponent<host::ui::RectTransform>().setSize(400.f, panelHeight);
      panelText = &panel.addComponent<host::ui::Text>();
      scroll = &panel.addComponent<host::ui::ScrollView>();
      auto& subtitles = world.createObject("Subtitles").addComponent<SubtitleManager>();
      subtitles.displayArea = panel;
      subtitles.textUI = *panelText;
      subtitles.scrollRect = *scroll;
      configure(subtitles);
      return subtitles;
    });
  }
  SubtitleManager& makeSubtitles() {
    return makeSubtitles([](SubtitleManager&) {});
  }

  // The clip now on the manager's source ("" for none or silent).
  std::string currentClip() const {
    const NarrationManager* manager = NarrationManager::instance();
    if (manager == nullptr || !manager->src || !manager->src->isPlaying()) return "";
    return manager->src->clip()->name();
  }

  // Steps `frames` frames and notes every change of the playing clip with the frame's time.
  std::vector<ClipChange> watchClips(int frames) {
    std::vector<ClipChange> changes;
    std::string last = currentClip();
    for (int i = 0; i < frames; ++i) {
      step();
      const std::string now = currentClip();
      if (now != last) changes.push_back({world.time().time(), now});
      last = now;
    }
    return changes;
  }

  // The clips that played, in order, over `frames` frames.
  std::vector<std::string> clipsPlayed(int frames) {
    std::vector<std::string> names;
    for (const ClipChange& change : watchClips(frames)) {
      if (!change.clip.empty()) names.push_back(change.clip);
    }
    return names;
  }

  // A press and release of the button, seen together in the next frame.
  void click(const std::string& button = "Submit") {
    world.input().pressButton(button);
    world.input().releaseButton(button);
  }

  // A manager that only collects what it accepts: disabled, so nothing plays
  // and the queue keeps every accepted narration.
  NarrationManager& makeCollectingManager(int queueLength = 100) {
    auto& manager = makeManager([&](NarrationManager& m) { m.queueLength = queueLength; });
    manager.setEnabled(false);
    return manager;
  }

  // A component of type T on a new object `name`; `configure` sets its fields before its creation step.
  template <class T, class Configure>
  T& make(const std::string& name, Configure&& configure) {
    return world.construct([&]() -> T& {
      auto& made = world.createObject(name).addComponent<T>();
      configure(made);
      return made;
    });
  }

  bool panelShown() const { return panelText != nullptr && panelText->gameObject().activeSelf(); }

  host::ui::Text* panelText = nullptr;
  host::ui::ScrollView* scroll = nullptr;
};

}  // namespace narration_tests
