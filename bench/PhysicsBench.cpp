// The 3D physics: N boxes dropped onto a ground plane, stepped until they
// rest (the time of a step, from the drop to rest), and ray casts down among
// the resting boxes; and a headless frame of the spawning mini-game with N
// cubes. Each grows against a floor: for a step, one pass over the bodies
// that reads and writes back each one's placement (what any mirror of the
// bodies does every step); for a ray cast, the same ray cast over one box; for
// the frame, a pass over the cubes' placements.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/RatioTable.hpp"
#include "content/Catalogue.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Random.hpp"

namespace {

constexpr float spacing = 2.f;
constexpr int mostSteps = 400;

// A ground plane under a square grid of `count` unit boxes held a unit above it.
struct BoxField {
  explicit BoxField(long count) {
    side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    host::GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    const float width = static_cast<float>(side) * spacing + 4.f;
    ground.addComponent<host::BoxCollider>().size = {width, 1.f, width};
    for (long i = 0; i < count; ++i) {
      host::GameObject& box = world.createObject("Box");
      box.transform().setPosition(cell(static_cast<int>(i % side), static_cast<int>(i / side), 1.5f));
      box.addComponent<host::BoxCollider>();
      bodies.push_back(&box.addComponent<host::Rigidbody>());
    }
  }

  core::Vec3 cell(int column, int row, float height) const {
    const float offset = (static_cast<float>(side) - 1.f) * spacing * 0.5f;
    return {static_cast<float>(column) * spacing - offset, height, static_cast<float>(row) * spacing - offset};
  }

  bool resting() const {
    for (const host::Rigidbody* body : bodies) {
      if (!body->isSleeping()) return false;
    }
    return true;
  }

  void step() { world.step(world.time().fixedDeltaTime()); }

  host::World world;
  int side = 0;
  std::vector<host::Rigidbody*> bodies;
};

void Physics_Step(benchmark::State& state) {
  for (auto _ : state) {
    BoxField field(state.range(0));
    int steps = 0;
    const auto start = std::chrono::steady_clock::now();
    while (steps < mostSteps && (steps == 0 || !field.resting())) {
      field.step();
      ++steps;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / steps);
    state.counters["steps to rest"] = steps;
  }
}

void Physics_Step_Floor(benchmark::State& state) {
  BoxField field(state.range(0));
  for (auto _ : state) {
    for (host::Rigidbody* body : field.bodies) {
      host::Transform& placement = body->transform();
      placement.setPosition(placement.position());
      body->velocity = body->velocity;
    }
    benchmark::ClobberMemory();
  }
}

void Physics_Raycast(benchmark::State& state) {
  BoxField field(state.range(0));
  for (int i = 0; i < mostSteps && !field.resting(); ++i) field.step();
  auto& physics = field.world.service<host::Physics>();
  host::Random& random = field.world.random();
  std::vector<core::Vec3> origins;
  for (int i = 0; i < 256; ++i) {
    origins.push_back(field.cell(random.range(0, field.side), random.range(0, field.side), 10.f) +
                      core::Vec3{random.range(-0.4f, 0.4f), 0.f, random.range(-0.4f, 0.4f)});
  }
  std::size_t next = 0;
  long hits = 0;
  for (auto _ : state) {
    const auto hit = physics.raycast(origins[next], {0, -1, 0});
    hits += hit ? 1 : 0;
    next = (next + 1) % origins.size();
  }
  benchmark::DoNotOptimize(hits);
}

void Physics_Raycast_Floor(benchmark::State& state) {
  BoxField field(1);
  field.step();
  auto& physics = field.world.service<host::Physics>();
  long hits = 0;
  for (auto _ : state) {
    const auto hit = physics.raycast(field.cell(0, 0, 10.f), {0, -1, 0});
    hits += hit ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}

// The mini-game's scene with `count` cubes spawned in its area, as its spawn key does.
std::vector<host::GameObject*> spawnCubes(host::World& world, long count) {
  content::registerAll(world);
  world.loadScene("TK_Demo_HugeObjects");
  world.step(1.f / 60.f);
  host::GameObject* props = world.find("Props");
  host::Random& random = world.random();
  std::vector<host::GameObject*> cubes;
  for (long i = 0; i < count; ++i) {
    host::GameObject* cube = world.instantiate("TK_Cube");
    cube->setParent(props, false);
    cube->transform().setLocalPosition({random.range(-10.f, 10.f), 0.5f, random.range(-10.f, 10.f)});
    cubes.push_back(cube);
  }
  world.step(1.f / 60.f);
  return cubes;
}

// One headless frame of the spawning mini-game with `count` cubes spawned in its area.
void Frame_HugeObjects(benchmark::State& state) {
  host::World world;
  spawnCubes(world, state.range(0));
  for (auto _ : state) world.step(1.f / 60.f);
}

void Frame_HugeObjects_Floor(benchmark::State& state) {
  host::World world;
  const std::vector<host::GameObject*> cubes = spawnCubes(world, state.range(0));
  for (auto _ : state) {
    for (host::GameObject* cube : cubes) benchmark::DoNotOptimize(cube->transform().position());
  }
}

}  // namespace

BENCHMARK(Physics_Step)->Arg(1000)->Arg(4000)->Arg(16000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Physics_Step_Floor)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Physics_Raycast)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Physics_Raycast_Floor)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_HugeObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_HugeObjects_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // Four times the bodies may cost five times the step where the floor costs
  // four (1.25); a ray cast twice the time of one over a single box; ten
  // times the cubes twelve times the frame where the floor costs ten (1.2).
  bench::reportGrowth("Physics_Step", "Physics_Step_Floor", 1000, 4000, 1.25);
  bench::reportGrowth("Physics_Step", "Physics_Step_Floor", 4000, 16000, 1.25);
  bench::reportGrowth("Physics_Raycast", "Physics_Raycast_Floor", 1000, 4000, 2.0);
  bench::reportGrowth("Physics_Raycast", "Physics_Raycast_Floor", 4000, 16000, 2.0);
  bench::reportGrowth("Frame_HugeObjects", "Frame_HugeObjects_Floor", 1000, 10000, 1.2);
  return bench::runWithRatioTable(argc, argv);
}
