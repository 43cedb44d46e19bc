// The physics in 3D and in 2D: N boxes dropped onto a ground (a plane's grid
// in 3D, a row on a line in 2D), stepped until they rest (the time of a step,
// from the drop to rest), and ray casts down among the resting boxes; and a
// headless frame of the spawning mini-game with N cubes. Each grows against a
// floor: for a step, one pass over the bodies that reads and writes back each
// one's placement (what any mirror of the bodies does every step); for a ray
// cast, the same ray cast over one box; for the frame, a pass over the cubes'
// placements.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/RatioTable.hpp"
#include "content/Catalogue.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/platform/Random.hpp"

namespace {

constexpr float spacing = 2.f;
constexpr int mostSteps = 400;

// The 3D field: unit boxes on a square grid, a plane under them.
struct Space3D {
  using Collider = host::BoxCollider;
  using Body = host::Rigidbody;
  static int side(long count) { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))); }
  static void sizeGround(Collider& ground, float width) { ground.size = {width, 1.f, width}; }
  static core::Vec3 cell(int index, int side, float height) {
    const float offset = (static_cast<float>(side) - 1.f) * spacing * 0.5f;
    return {static_cast<float>(index % side) * spacing - offset, height,
            static_cast<float>(index / side) * spacing - offset};
  }
  static core::Vec3 aside(host::Random& random) { return {random.range(-0.4f, 0.4f), 0.f, random.range(-0.4f, 0.4f)}; }
  static bool hitsBelow(host::Physics& physics, const core::Vec3& origin) {
    return physics.raycast(origin, {0, -1, 0}).has_value();
  }
};

// The 2D field: unit squares in a row, a line of ground under them.
struct Space2D {
  using Collider = host::BoxCollider2D;
  using Body = host::Rigidbody2D;
  static int side(long count) { return static_cast<int>(count); }
  static void sizeGround(Collider& ground, float width) { ground.size = {width, 1.f}; }
  static core::Vec3 cell(int index, int side, float height) {
    const float offset = (static_cast<float>(side) - 1.f) * spacing * 0.5f;
    return {static_cast<float>(index) * spacing - offset, height, 0.f};
  }
  static core::Vec3 aside(host::Random& random) { return {random.range(-0.4f, 0.4f), 0.f, 0.f}; }
  static bool hitsBelow(host::Physics& physics, const core::Vec3& origin) {
    return physics.raycast2D({origin.x, origin.y}, {0, -1}).has_value();
  }
};

// A ground under `count` unit boxes held a unit above it.
template <class Space>
struct BoxField {
  explicit BoxField(long count) : side(Space::side(count)) {
    host::GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    Space::sizeGround(ground.addComponent<typename Space::Collider>(), static_cast<float>(side) * spacing + 4.f);
    for (long i = 0; i < count; ++i) {
      host::GameObject& box = world.createObject("Box");
      box.transform().setPosition(cell(static_cast<int>(i), 1.5f));
      box.addComponent<typename Space::Collider>();
      bodies.push_back(&box.addComponent<typename Space::Body>());
    }
  }

  core::Vec3 cell(int index, float height) const { return Space::cell(index, side, height); }

  bool resting() const {
    for (const auto* body : bodies) {
      if (!body->isSleeping()) return false;
    }
    return true;
  }

  void step() { world.step(world.time().fixedDeltaTime()); }
  host::Physics& physics() { return world.service<host::Physics>(); }
  host::Random& random() { return world.random(); }
  void stepToRest() {
    for (int i = 0; i < mostSteps && !resting(); ++i) step();
  }

  host::World world;
  int side = 0;
  std::vector<typename Space::Body*> bodies;
};

template <class Space>
void Physics_Step(benchmark::State& state) {
  for (auto _ : state) {
    BoxField<Space> field(state.range(0));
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

template <class Space>
void Physics_Step_Floor(benchmark::State& state) {
  BoxField<Space> field(state.range(0));
  for (auto _ : state) {
    for (auto* body : field.bodies) {
      host::Transform& placement = body->transform();
      placement.setPosition(placement.position());
      body->velocity = body->velocity;
    }
    benchmark::ClobberMemory();
  }
}

template <class Space>
void Physics_Raycast(benchmark::State& state) {
  BoxField<Space> field(state.range(0));
  field.stepToRest();
  host::Physics& physics = field.physics();
  host::Random& random = field.random();
  const int boxes = static_cast<int>(field.bodies.size());
  std::vector<core::Vec3> origins;
  for (int i = 0; i < 256; ++i) origins.push_back(field.cell(random.range(0, boxes), 10.f) + Space::aside(random));
  std::size_t next = 0;
  long hits = 0;
  for (auto _ : state) {
    hits += Space::hitsBelow(physics, origins[next]) ? 1 : 0;
    next = (next + 1) % origins.size();
  }
  benchmark::DoNotOptimize(hits);
}

template <class Space>
void Physics_Raycast_Floor(benchmark::State& state) {
  BoxField<Space> field(1);
  field.step();
  host::Physics& physics = field.physics();
  long hits = 0;
  for (auto _ : state) hits += Space::hitsBelow(physics, field.cell(0, 10.f)) ? 1 : 0;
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

// The step and ray-cast rows of one space, named with its prefix.
template <class Space>
void registerPhysics(const std::string& prefix) {
  for (const long boxes : {1000L, 4000L, 16000L}) {
    benchmark::RegisterBenchmark((prefix + "_Step").c_str(), &Physics_Step<Space>)
        ->Arg(boxes)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((prefix + "_Step_Floor").c_str(), &Physics_Step_Floor<Space>)
        ->Arg(boxes)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "_Raycast").c_str(), &Physics_Raycast<Space>)
        ->Arg(boxes)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "_Raycast_Floor").c_str(), &Physics_Raycast_Floor<Space>)
        ->Arg(boxes)
        ->Unit(benchmark::kMicrosecond);
  }
}

// Four times the bodies may cost five times the step where the floor costs
// four (1.25); a ray cast twice the time of one over a single box.
void reportPhysicsGrowth(const std::string& prefix) {
  for (const auto& [from, to] : {std::pair{1000L, 4000L}, std::pair{4000L, 16000L}}) {
    bench::reportGrowth(prefix + "_Step", prefix + "_Step_Floor", from, to, 1.25);
    bench::reportGrowth(prefix + "_Raycast", prefix + "_Raycast_Floor", from, to, 2.0);
  }
}

BENCHMARK(Frame_HugeObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_HugeObjects_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  registerPhysics<Space3D>("Physics");
  registerPhysics<Space2D>("Physics2D");
  reportPhysicsGrowth("Physics");
  reportPhysicsGrowth("Physics2D");
  // Ten times the cubes may cost twelve times the frame where the floor costs ten (1.2).
  bench::reportGrowth("Frame_HugeObjects", "Frame_HugeObjects_Floor", 1000, 10000, 1.2);
  return bench::runWithRatioTable(argc, argv);
}
