// Save and load of scenes with many listened objects, against the floor of
// the same document: serialised, encrypted and written once, as safely as a
// slot file is (replaced atomically).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/support/RatioTable.hpp"
#include "core/Euler.hpp"
#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/Transform.hpp"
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
    world_ = std::make_unique<host::World>();
    world_->paths().content = root_ / "content";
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

// The durable work of that save: the old slot read, deciphered and parsed in
// place, then the new document serialised, enciphered in place and written the
// way every slot file is (beside the target, flushed, renamed over it).
void SaveGame_Floor(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  bench.manager().SaveGame("World");
  pugi::xml_document after;
  tlk2::SlotDocument::parse(after, tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(slot)));
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  for (auto _ : state) {
    pugi::xml_document old;
    std::string oldText = cipher.decryptInPlace(tlk2::FileText::read(slot));
    tlk2::SlotDocument::parseInPlace(old, oldText);
    benchmark::DoNotOptimize(old.first_child());
    tlk2::FileText::replaceAtomically(bench.scratch(),
                                      cipher.encryptInPlace(tlk2::SlotDocument::serialise(after)));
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

float childFloat(pugi::xml_node record, const char* name) { return record.child(name).text().as_float(); }

core::Vec3 childVector(pugi::xml_node record, const std::string& prefix) {
  return {childFloat(record, (prefix + "X").c_str()), childFloat(record, (prefix + "Y").c_str()),
          childFloat(record, (prefix + "Z").c_str())};
}

// The slot read, deciphered and parsed once, and its objects created under one
// container with what the restore gives each: name, placement and colour.
void LoaderRestore_Floor(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  for (auto _ : state) {
    state.PauseTiming();
    bench.open("Blank");
    state.ResumeTiming();
    pugi::xml_document document;
    std::string plain = cipher.decryptInPlace(tlk2::FileText::read(slot));
    tlk2::SlotDocument::parseInPlace(document, plain);
    host::GameObject& container = bench.world().createObject("LoadedObjects");
    const pugi::xml_node entry = document.child("TLK2").child("maps").first_child();
    for (const pugi::xml_node record : entry.child("GameObjects").children()) {
      host::GameObject& tree = *bench.world().instantiate(record.child("RscName").text().as_string());
      tree.setParent(&container, true);
      tree.setName(record.child("ObjName").text().as_string());
      host::Transform& placement = tree.transform();
      placement.setPosition(childVector(record, "Pos"));
      placement.setRotation(core::eulerToQuat(childVector(record, "Rot")));
      placement.setLocalScale(childVector(record, "Scale"));
      const auto colour = core::parseHtmlColor(std::string("#") + record.child("MaterialColor").text().as_string());
      host::Renderer* renderer = tree.getComponent<host::Renderer>();
      if (colour && renderer != nullptr) renderer->materials().front()->setColor(*colour);
    }
    bench.world().step(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A slot file read, deciphered and parsed in place, as the save system reads one.
void SlotRead(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string slot = bench.manager().SelectedFilePath;
  const tlk2::SlotCipher cipher(tlk2::Tallykeep2::EncryptionKey());
  for (auto _ : state) {
    pugi::xml_document document;
    std::string plain = cipher.decryptInPlace(tlk2::FileText::read(slot));
    tlk2::SlotDocument::parseInPlace(document, plain);
    benchmark::DoNotOptimize(document.first_child());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same document kept as plain XML: read and parsed in place.
void SlotRead_PlainParse(benchmark::State& state) {
  BenchWorld bench(static_cast<int>(state.range(0)));
  bench.manager().SaveGame("World");
  const std::string plain = tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(bench.manager().SelectedFilePath));
  tlk2::FileText::replaceAtomically(bench.scratch(), plain);
  for (auto _ : state) {
    pugi::xml_document document;
    std::string text = tlk2::FileText::read(bench.scratch());
    tlk2::SlotDocument::parseInPlace(document, text);
    benchmark::DoNotOptimize(document.first_child());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Kibibytes of a /proc/self/status field ("VmRSS", "VmHWM").
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// The peak of resident memory that `operation` adds, in bytes, measured in a
// child process so earlier runs do not count; -1 when it cannot be measured.
template <class Setup, class Operation>
double peakGrowth(const Setup& setup, const Operation& operation) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    auto prepared = setup();
    // Memory the setup freed goes back to the system, so that the operation's
    // own needs show instead of being served from what the setup left.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak at the present size
    const long before = statusKiB("VmRSS");
    operation(*prepared);
    const double growth = static_cast<double>(statusKiB("VmHWM") - before) * 1024.0;
    const ssize_t written = write(pipeEnds[1], &growth, sizeof growth);
    _exit(written == sizeof growth ? 0 : 1);
  }
  close(pipeEnds[1]);
  double growth = -1;
  if (read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return growth;
}

void reportMemory(int objects) {
  const auto saved = [objects] {
    auto bench = std::make_unique<BenchWorld>(objects);
    bench->manager().SaveGame("World");
    return bench;
  };
  double plainBytes = 0;
  {
    auto bench = saved();
    plainBytes = static_cast<double>(
        tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(bench->manager().SelectedFilePath)).size());
  }
  const double save = peakGrowth(saved, [](BenchWorld& bench) { bench.manager().SaveGame("World"); });
  const auto savedAndLeft = [&saved] {
    auto bench = saved();
    bench->open("Blank");
    bench->manager().SelectOrCreateFile("Slot1");
    return bench;
  };
  const double restore = peakGrowth(savedAndLeft, [](BenchWorld& bench) {
    bench.manager().LoadGame();
    bench.world().step(0.02f);
  });
  const std::string size = std::to_string(objects);
  bench::reportMeasured("SaveGame peak memory / plain document", size, save / plainBytes, 4.0);
  bench::reportMeasured("LoaderRestore peak memory / plain document", size, restore / plainBytes, 4.0);
}

}  // namespace

BENCHMARK(SaveGame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRestore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRestore_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlotRead_PlainParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::reportRatio("SaveGame", "SaveGame_Floor", 1.3);
  bench::reportRatio("LoaderRestore", "LoaderRestore_Floor", 1.5);
  bench::reportGrowth("SaveGame", 10000, 100000, 11.0);
  bench::reportGrowth("LoaderRestore", 10000, 100000, 11.0);
  bench::reportRatio("SlotRead", "SlotRead_PlainParse", 1.15);
  reportMemory(100000);
  return bench::runWithRatioTable(argc, argv);
}
