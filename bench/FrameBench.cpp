// One frame of the host over components that define only `update`, against a
// bare loop of the same number of virtual calls on the same components.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/RatioTable.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace {

class Ticker : public host::Component {
 public:
  void update() override { ++ticks; }
  long ticks = 0;
};

void Frame(benchmark::State& state) {
  host::World world;
  const float frameTime = world.time().fixedDeltaTime();
  for (long i = 0; i < state.range(0); ++i) world.createObject("Ticker").addComponent<Ticker>();
  world.step(frameTime);
  for (auto _ : state) world.step(frameTime);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same components of the same world, each called directly: the work of
// the frame's one overridden hook without the frame around it.
void Frame_BareCalls(benchmark::State& state) {
  host::World world;
  std::vector<host::Component*> tickers;
  for (long i = 0; i < state.range(0); ++i) tickers.push_back(&world.createObject("Ticker").addComponent<Ticker>());
  world.step(world.time().fixedDeltaTime());
  for (auto _ : state) {
    for (host::Component* ticker : tickers) ticker->update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_BareCalls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  bench::reportRatio("Frame", "Frame_BareCalls", 1.5);
  return bench::runWithRatioTable(argc, argv);
}
