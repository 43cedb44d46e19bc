// Save and load of scenes with many listened objects, against the floor of
// the same document: serialised, encrypted and written once, as safely as a
// slot file is (replaced atomically).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Renderer.hpp"
#include "save/SaveTemplates.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"

namespace {

namespace fs = std::filesystem;

class SilentSink : public host::LogSink {
 public:
  void write(host::LogLevel, std::string_view) override {}
};

// A world with private folders and quiet save settings, two scenes that hold
// only a save manager ("Blank" and "Forest"), and `objects` listened trees
// spawned at run time in "Forest", as a game spawns what it saves.
class BenchWorld {
 public:
  explicit BenchWorld(int objects) {
    char pattern[] = "/tmp/save-bench-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "content" / "assets");
    std::ofstream(root_ / "content" / "assets" / "store.xml")
        << "<asset><field name=\"path\">/Saves/QuickSave.sav</field><field "
           "name=\"DirectoryName\">Saves</field>"
           "<field name=\"EncryptionKey\">0123456789abcdef0123456789abcdef</field><field "
           "name=\"Extension\">sav"
           "</field><field name=\"showDebug\">false</field><field name=\"showMessage\">false</field>"
           "<field name=\"showErrors\">false</field><field name=\"useThumbnails\">false</field></asset>";
    setenv("GAME_CONTENT_DIR", (root_ / "content").c_str(), 1);
    world_ = std::make_unique<host::World>();
    world_->paths().persistentData = root_ / "data";
    world_->paths().temporaryCache = root_ / "cache";
    tlk2::registerTemplates(world_->templates());
    world_->templates().add("Tree", [](host::World& w) -> host::GameObject& {
      host::GameObject& tree = w.createObject("Tree");
      tree.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Tree";
      tree.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>());
      return tree;
    });
    const auto managerOnly = [](host::World& w) {
      w.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
    };
    world_->scenes().add("Blank", managerOnly);
    world_->scenes().add("Forest", managerOnly);
    open("Forest");
    for (int i = 0; i < objects; ++i) {
      host::GameObject& tree = *world_->instantiate("Tree");
      const float f = static_cast<float>(i);
      tree.transform().setPosition({f * 0.37f, f * 0.01f, -f * 0.5f});
      tree.setName("Tree " + std::to_string(i));
    }
    world_->step(0.02f);
    manager().SelectOrCreateFile("Slot1");
  }
  ~BenchWorld() {
    world_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void open(const char* scene) {
    world_->loadScene(scene);
    world_->step(0.02f);
  }
  tlk2::TLK2_Manager& manager() const { return *tlk2::Tallykeep2::Manager(); }
  host::World& world() const { return *world_; }
  fs::path scratch() const { return root_ / "floor.sav"; }

 private:
  SilentSink sink_;
  host::ScopedLogSink scope_{sink_};
  fs::path root_;
  std::unique_ptr<host::World> world_;
};

// Every timed save starts from the same slot (one earlier save of the map), so
// the slot does not grow with the number of iterations.
void SaveGame(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const std::string before = tlk2::FileText::read(slot);
  for (auto _ : state) {
    state.PauseTiming();
    tlk2::FileText::replaceAtomically(slot, before);
    state.ResumeTiming();
    bench.manager().SaveGame("World");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LoaderRestore(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  for (auto _ : state) {
    state.PauseTiming();
    bench.open("Blank");
    bench.manager().SelectOrCreateFile("Slot1");
    state.ResumeTiming();
    bench.manager().LoadGame();
    bench.world().step(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The document a timed save writes: the map saved twice.
void Floor(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  bench.manager().SaveGame("World");
  pugi::xml_document document;
  document.load_string(
      tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(bench.manager().SelectedFilePath)).c_str());
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  // Written the way every slot file is: beside the target, flushed, renamed over it.
  for (auto _ : state) {
    tlk2::FileText::replaceAtomically(bench.scratch(),
                                      cipher.encrypt(tlk2::SlotDocument::serialise(document)));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(SaveGame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRestore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
