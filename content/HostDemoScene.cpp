#include "content/HostDemoScene.hpp"

#include <string>

#include "host/core/Scenes.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace content {
namespace {

// Counts down in a routine, then asks for the next scene by a delayed call.
class DemoCountdown : public host::Component {
 public:
  int from = 3;

  void start() override { startRoutine(countDown()); }

  void LoadNext() {
    host::Log::info("Loading HostDemoEnd");
    world().loadScene("HostDemoEnd");
  }

  const host::Operations& operations() const override {
    static const host::OperationTable<DemoCountdown> table{{{"LoadNext", &DemoCountdown::LoadNext}}};
    return table;
  }

 private:
  host::Routine countDown() {
    for (int left = from; left > 0; --left) {
      host::Log::info("Countdown " + std::to_string(left));
      co_await host::seconds(0.5f);
    }
    host::Log::info("Countdown done; next scene in 0.5 s");
    invoke("LoadNext", 0.5f);
  }
};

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
    w.createObject("Countdown").addComponent<DemoCountdown>();
    host::GameObject& witness = w.createObject("Witness");
    witness.addComponent<DemoWitness>();
    w.keepAcrossLoads(witness);
    host::Log::info("HostDemo built");
  });
  world.scenes().add("HostDemoEnd", [](host::World& w) {
    w.createObject("Goodbye");
    host::Log::info("HostDemoEnd built; the witness object came along");
  });
}

}  // namespace content
