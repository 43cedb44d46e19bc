// The skinned mesh combine against the floor of copying the same vertex,
// weight, index and delta data once into preallocated arrays. Each source
// mesh has 10,000 vertices, two submeshes over four materials and 8 blend
// shapes (4 of them shared by name by every mesh, 4 its own), each with
// vertex, normal and tangent deltas. After the runs the program prints the
// combine's time as a multiple of the floor's at each size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioTable.hpp"
#include "host/core/World.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"

namespace {

using Utility::SkinnedMeshCombiner;

constexpr int kGridSide = 100;  // 100 x 100 = 10,000 vertices a mesh
constexpr int kSharedShapes = 4;
constexpr int kOwnShapes = 4;
constexpr int kMaterials = 4;

// Makes one delta per vertex of a grid mesh, cycling through 101 different values so neighbouring
// vertices differ; only every 101st delta is zero. The seed shifts the cycle: with seed 1 and
// scale 0.01, vertex 0 gets f = 13 * 0.01 = 0.13, so its delta is {0.13, -0.13, 0.065}. The seed
// must not be negative, since it is cast to an unsigned type.
std::vector<core::Vec3> deltas(int seed, float scale) {
  std::vector<core::Vec3> values(kGridSide * kGridSide);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float f = static_cast<float>((i * 7 + static_cast<std::size_t>(seed) * 13) % 101) * scale;
    values[i] = {f, -f, 0.5f * f};
  }
  return values;
}

// A grid of quads, the first half of its rows in submesh 0, the rest in submesh 1.
std::shared_ptr<host::Mesh> gridMesh(int index) {
  auto mesh = std::make_shared<host::Mesh>("Part " + std::to_string(index));
  std::vector<core::Vec3> vertices;
  std::vector<core::Vec2> uv;
  std::vector<host::BoneWeight> weights;
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      vertices.push_back({static_cast<float>(column), static_cast<float>(row), static_cast<float>(index)});
      uv.push_back({static_cast<float>(column) / kGridSide, static_cast<float>(row) / kGridSide});
      // Both bone indices stay below 3, the number of bind poses set below, and the weights sum to
      // 1. Row 2, for example, uses bones 2 and 0.
      weights.push_back({.boneIndex0 = row % 3, .boneIndex1 = (row + 1) % 3, .weight0 = 0.75f, .weight1 = 0.25f});
    }
  }
  mesh->setVertices(std::move(vertices));
  mesh->setUV(std::move(uv));
  mesh->setBoneWeights(std::move(weights));
  mesh->setBindposes({host::Matrix4x4::identity(), host::Matrix4x4::identity(), host::Matrix4x4::identity()});
  mesh->setSubMeshCount(2);
  std::vector<host::Mesh::Index> halves[2];
  // Quads span to the next row and column, so both loops stop one short: 99 x 99 quads. Rows 0 to
  // 49 give submesh 0 its 29,700 indices and rows 50 to 98 give submesh 1 its 29,106. The quads of
  // row 49 reach down to vertex row 50, so the two submeshes share that row's vertices.
  for (int row = 0; row + 1 < kGridSide; ++row) {
    for (int column = 0; column + 1 < kGridSide; ++column) {
      // Row-major, matching the order in which the vertices were pushed: the first quad becomes
      // triangles 0, 100, 1 and 1, 100, 101.
      const auto at = [](int r, int c) { return static_cast<host::Mesh::Index>(r * kGridSide + c); };
      auto& triangles = halves[row < kGridSide / 2 ? 0 : 1];
      triangles.insert(triangles.end(), {at(row, column), at(row + 1, column), at(row, column + 1)});
      triangles.insert(triangles.end(), {at(row, column + 1), at(row + 1, column), at(row + 1, column + 1)});
    }
  }
  mesh->setTriangles(std::move(halves[0]), 0);
  mesh->setTriangles(std::move(halves[1]), 1);
  for (int shape = 0; shape < kSharedShapes + kOwnShapes; ++shape) {
    // The mesh index in the second form keeps a mesh's own shapes distinct from those of every
    // other mesh. Sixteen meshes thus carry 4 + 16 * 4 = 68 different names among their 128
    // shapes.
    const std::string name = shape < kSharedShapes ? "Shared " + std::to_string(shape)
                                                   : "Part " + std::to_string(index) + " shape " +
                                                         std::to_string(shape);
    // The seed includes the mesh index, so even a shape shared by name has different deltas in
    // neighbouring meshes. Each shape gets a single frame.
    mesh->addBlendShapeFrame(name, 100.f, deltas(index + shape, 0.01f), deltas(index + shape, 0.001f),
                             deltas(index + shape, 0.0001f));
  }
  return mesh;
}

// The sources of one size, kept while benchmarks of that size run.
struct Sources {
  int count = 0;
  std::vector<SkinnedMeshCombiner::SkinnedMeshData> entries;
};

// Holds one size at a time: asking for another count replaces the entries behind the reference
// returned earlier, so a caller must not use that reference across such a call.
const Sources& sourcesOf(int count) {
  static Sources sources;
  if (sources.count != count) {
    // Built once and reused for every size, so meshes with the same material hold the same
    // pointer, not equal copies.
    static const std::vector<std::shared_ptr<host::Material>> materials = [] {
      std::vector<std::shared_ptr<host::Material>> all;
      for (int m = 0; m < kMaterials; ++m) all.push_back(std::make_shared<host::Material>("M" + std::to_string(m)));
      return all;
    }();
    sources.entries.clear();
    for (int i = 0; i < count; ++i) {
      // One material per submesh, wrapping around the four: mesh 3 takes materials 3 and 0.
      // Neighbouring meshes therefore overlap in one material.
      sources.entries.emplace_back(gridMesh(i), std::vector<std::shared_ptr<host::Material>>{
                                                    materials[static_cast<std::size_t>(i % kMaterials)],
                                                    materials[static_cast<std::size_t>((i + 1) % kMaterials)]});
    }
    sources.count = count;
  }
  return sources;
}

void setCounters(benchmark::State& state) {
  // Vertices x blend shapes of the sources: the work both sides are linear in.
  const double vertexShapes = static_cast<double>(state.range(0)) * kGridSide * kGridSide *
                              (kSharedShapes + kOwnShapes);
  state.counters["vertex_shapes"] = vertexShapes;
  // The two flags scale the count by the iterations, divide by the elapsed time and invert, which
  // gives seconds per vertex and shape. Sixteen meshes make 1,280,000 of them, so an iteration of
  // 12.8 ms shows as 10 ns.
  state.counters["per_vertex_shape"] =
      benchmark::Counter(vertexShapes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Combine(benchmark::State& state) {
  const Sources& sources = sourcesOf(static_cast<int>(state.range(0)));
  host::World world;
  host::GameObject& hips = world.createObject("Hips", &world.createObject("Character"));
  const std::vector<host::Ref<host::GameObject>> bones = {hips};
  host::SkinnedMeshRenderer& renderer = world.createObject("Combined").addComponent<host::SkinnedMeshRenderer>();
  for (auto _ : state) {
    SkinnedMeshCombiner::Combine(renderer, hips, bones, sources.entries);
    benchmark::DoNotOptimize(renderer.sharedMesh.get());
    // The result is dropped with the clock stopped. Left in place, the old mesh would have to be
    // released when the next combine replaces it, and that cost would count as combining.
    state.PauseTiming();
    renderer.sharedMesh.reset();
    state.ResumeTiming();
  }
  setCounters(state);
}

// The same data copied once into arrays allocated before the timing starts.
void Floor(benchmark::State& state) {
  const Sources& sources = sourcesOf(static_cast<int>(state.range(0)));
  // Totals are taken first so that the timed loop allocates nothing. The factor 3 covers vertex,
  // normal and tangent deltas: 16 meshes need 160,000 vertices, 940,896 indices and 3,840,000
  // deltas.
  std::size_t vertices = 0, indices = 0, deltaCount = 0;
  for (const auto& entry : sources.entries) {
    vertices += entry.mesh->vertexCount();
    for (std::size_t s = 0; s < entry.mesh->subMeshCount(); ++s) indices += entry.mesh->triangles(s).size();
    deltaCount += 3 * entry.mesh->blendShapeCount() * entry.mesh->vertexCount();
  }
  std::vector<core::Vec3> positions(vertices);
  std::vector<core::Vec2> uv(vertices);
  std::vector<host::BoneWeight> weights(vertices);
  std::vector<host::Mesh::Index> triangles(indices);
  std::vector<core::Vec3> shapeDeltas(deltaCount);
  for (auto _ : state) {
    // Every iteration starts again at the front of the same arrays. Each copy returns the end of
    // what it wrote, which is where the next mesh's data begins.
    auto position = positions.begin();
    auto coordinate = uv.begin();
    auto weight = weights.begin();
    auto index = triangles.begin();
    std::span<core::Vec3> delta(shapeDeltas);
    for (const auto& entry : sources.entries) {
      const host::Mesh& mesh = *entry.mesh;
      position = std::copy(mesh.vertices().begin(), mesh.vertices().end(), position);
      coordinate = std::copy(mesh.uv().begin(), mesh.uv().end(), coordinate);
      weight = std::copy(mesh.boneWeights().begin(), mesh.boneWeights().end(), weight);
      for (std::size_t s = 0; s < mesh.subMeshCount(); ++s) {
        index = std::copy(mesh.triangles(s).begin(), mesh.triangles(s).end(), index);
      }
      for (std::size_t shape = 0; shape < mesh.blendShapeCount(); ++shape) {
        // Takes the last frame of each shape, matching the one frame per shape counted in
        // deltaCount. A shape needs at least one frame, or the unsigned subtraction wraps.
        const host::BlendShapeFrame& frame = mesh.blendShapeFrame(shape, mesh.blendShapeFrameCount(shape) - 1);
        for (const host::VertexDeltas* list : {&frame.deltaVertices, &frame.deltaNormals, &frame.deltaTangents}) {
          // Each list fills a window of exactly one mesh's vertices, then the span moves past it.
          // After the last mesh the span is empty, so this loop and the sum for deltaCount must
          // change together.
          list->copyTo(delta.first(mesh.vertexCount()));
          delta = delta.subspan(mesh.vertexCount());
        }
      }
    }
    // Letting these pointers escape before clobbering memory keeps the compiler from dropping the
    // writes to both arrays as never read.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(shapeDeltas.data());
    benchmark::ClobberMemory();
  }
  setCounters(state);
}

}  // namespace

int main(int argc, char** argv) {
  // Size by size, so each size's sources are built once for both benchmarks.
  for (const int meshes : {16, 64, 256}) {
    // Wall time is used because CPU time of the main thread would miss any work done on other
    // threads.
    benchmark::RegisterBenchmark("Combine", Combine)->Arg(meshes)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Floor", Floor)->Arg(meshes)->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  bench::reportRatio("Combine", "Floor", 3.0);
  return bench::runWithRatioTable(argc, argv);
}
