// A broadcast by name to every object of a scene, against a direct virtual
// call per receiver; and a broadcast right after the hierarchy changed, which
// lists the receivers anew, against a walk from the roots that asks each
// object's components by name.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "bench/support/RatioTable.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Operations.hpp"
#include "host/core/World.hpp"
#include "save/Tallykeep2.hpp"

namespace {

class Receiver : public host::Component {
 public:
  virtual void OnSaved() { ++heard; }
  const host::Operations& operations() const override {
    static const host::OperationTable<Receiver> table{{{"OnSaved", &Receiver::OnSaved}}};
    return table;
  }
  long heard = 0;
};

void BroadcastAll(benchmark::State& state) {
  host::World world;
  for (long i = 0; i < state.range(0); ++i) world.createObject("Listener").addComponent<Receiver>();
  world.step(0.02f);
  for (auto _ : state) tlk2::Tallykeep2::BroadcastAll("OnSaved");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BroadcastAll_DirectCalls(benchmark::State& state) {
  host::World world;
  std::vector<Receiver*> receivers;
  for (long i = 0; i < state.range(0); ++i)
    receivers.push_back(&world.createObject("Listener").addComponent<Receiver>());
  world.step(0.02f);
  // Read through a volatile, so the compiler knows neither the hook nor the
  // receivers' class: each receiver costs a real virtual call, as it does in
  // a broadcast, instead of an inlined increment.
  void (Receiver::*volatile hook)() = &Receiver::OnSaved;
  for (auto _ : state) {
    const auto onSaved = hook;
    for (Receiver* receiver : receivers) (receiver->*onSaved)();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The hierarchy changes before each broadcast: one object is deactivated and
// activated again.
template <class Broadcast>
void afterAChange(benchmark::State& state, const Broadcast& broadcast) {
  host::World world;
  for (long i = 0; i < state.range(0); ++i) world.createObject("Listener").addComponent<Receiver>();
  host::GameObject& toggled = world.createObject("Toggled");
  world.step(0.02f);
  for (auto _ : state) {
    toggled.setActive(false);
    toggled.setActive(true);
    broadcast(world);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BroadcastAll_AfterAChange(benchmark::State& state) {
  afterAChange(state, [](host::World&) { tlk2::Tallykeep2::BroadcastAll("OnSaved"); });
}

void BroadcastAll_WalkFromTheRoots(benchmark::State& state) {
  afterAChange(state, [](host::World& world) {
    for (host::GameObject* root : world.rootObjects()) root->broadcastMessage("OnSaved");
  });
}

}  // namespace

BENCHMARK(BroadcastAll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BroadcastAll_DirectCalls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BroadcastAll_AfterAChange)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BroadcastAll_WalkFromTheRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  bench::reportRatio("BroadcastAll", "BroadcastAll_DirectCalls", 2.0);
  // Lists anew by one walk, then calls the list: at most about two walks.
  bench::reportRatio("BroadcastAll_AfterAChange", "BroadcastAll_WalkFromTheRoots", 2.0);
  return bench::runWithRatioTable(argc, argv);
}
