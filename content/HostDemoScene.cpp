/*
 * Registers two scenes, the first of which leads to the second without input. A countdown routine
 * writes each step to the screen and the log, then asks by name for the operation that loads the
 * next scene. A witness object is kept across that load and logs the level it sees arrive.
 */
#include "content/HostDemoScene.hpp"

#include <string>

#include "content/UiKit.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/Text.hpp"

namespace content {
namespace {

// Counts down in a routine, on screen and in the log, then asks for the next
// scene by a delayed call.
class DemoCountdown : public host::Component {
 public:
  int from = 3;
  host::Ref<host::ui::Text> display;

  void start() override { startRoutine(countDown()); }

  void LoadNext() {
    host::Log::info("Loading HostDemoEnd");
    world().loadScene("HostDemoEnd");
  }

  // Maps the text given to invoke to the method, so the name in countDown has to match the one
  // here. The static table is built once and shared by all instances.
  const host::Operations& operations() const override {
    static const host::OperationTable<DemoCountdown> table{{{"LoadNext", &DemoCountdown::LoadNext}}};
    return table;
  }

 private:
  host::Routine countDown() {
    // With from at 3 this shows 3, 2 and 1 for half a second each, so the load is asked for after
    // about 2 seconds in all. Zero or less skips straight to the closing line.
    for (int left = from; left > 0; --left) {
      show("Countdown " + std::to_string(left));
      co_await host::seconds(0.5f);
    }
    show("Countdown done; next scene in 0.5 s");
    invoke("LoadNext", 0.5f);
  }

  void show(const std::string& line) {
    host::Log::info(line);
    if (display) display->setText(line);
  }
};

// A line centred on a canvas of its own.
host::ui::Text& makeText(host::World& w, const char* name, const std::string& shown) {
  host::GameObject& canvas = ui::canvas(w, std::string(name) + " Canvas");
  return ui::text(w, canvas, name, shown, ui::pinned(ui::at::centre, {0.f, 0.f}, {1400.f, 100.f}),
                  {ui::look::headingSize, host::TextAnchor::MiddleCenter});
}

// Survives the scene load and reports every level it sees loaded.
class DemoWitness : public host::Component {
 public:
  void onLevelWasLoaded(int buildIndex) override {
    host::Log::info("Level " + std::to_string(buildIndex) + " loaded: " + world().activeSceneName());
  }
};

}  // namespace

void registerHostDemo(host::World& world) {
  world.scenes().add("HostDemo", [](host::World& w) {
    // The right side is evaluated first, so the text and its canvas exist before the countdown
    // object is created.
    w.createObject("Countdown").addComponent<DemoCountdown>().display = &makeText(w, "CountdownText", "");
    host::GameObject& witness = w.createObject("Witness");
    witness.addComponent<DemoWitness>();
    w.keepAcrossLoads(witness);
    host::Log::info("HostDemo built");
  });
  world.scenes().add("HostDemoEnd", [](host::World& w) {
    makeText(w, "Goodbye", "HostDemoEnd: the witness object came along");
    host::Log::info("HostDemoEnd built; the witness object came along");
  });
}

}  // namespace content
