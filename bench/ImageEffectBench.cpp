// A brightness image effect over a camera image (a frame's post-processing),
// against a plain copy of the same image. A flat picture shades each run of
// one colour once; a picture of all different pixels shades every pixel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/RatioTable.hpp"
#include "host/render/Graphics.hpp"
#include "host/render/Material.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Shader.hpp"

namespace {

host::Material brightnessMaterial() {
  auto shader =
      std::make_shared<host::Shader>("Hidden/Brightness", [](const core::RgbaF& p, const host::Material& m) {
        const float k = m.getFloat("_Brightness");
        return core::RgbaF{p.r * k, p.g * k, p.b * k, p.a};
      });
  host::Material material(shader);
  material.setFloat("_Brightness", 1.25f);
  return material;
}

// An image of width x 3/4 width pixels, flat or with every pixel its own colour.
host::Texture picture(long width, bool varied) {
  host::Texture texture(static_cast<int>(width), static_cast<int>(width * 3 / 4));
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      const auto v = static_cast<std::uint8_t>(varied ? (x * 7 + y * 13) & 255 : 102);
      texture.setPixel(x, y, {v, static_cast<std::uint8_t>(255 - v), 40, 255});
    }
  }
  return texture;
}

void run(benchmark::State& state, bool varied, const host::Material* material) {
  host::Texture sourcePixels = picture(state.range(0), varied);
  host::Texture destinationPixels(sourcePixels.width(), sourcePixels.height());
  host::RenderTexture source(sourcePixels);
  host::RenderTexture destination(destinationPixels);
  for (auto _ : state) {
    host::Graphics::blit(source, destination, material);
    benchmark::DoNotOptimize(destinationPixels.getPixel(0, 0));
  }
  state.SetItemsProcessed(state.iterations() * sourcePixels.width() * sourcePixels.height());
}

void Blit_Copy(benchmark::State& state) { run(state, false, nullptr); }
void Blit_BrightnessFlat(benchmark::State& state) {
  const host::Material material = brightnessMaterial();
  run(state, false, &material);
}
void Blit_BrightnessVaried(benchmark::State& state) {
  const host::Material material = brightnessMaterial();
  run(state, true, &material);
}

}  // namespace

BENCHMARK(Blit_Copy)->Arg(320)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blit_BrightnessFlat)->Arg(320)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blit_BrightnessVaried)->Arg(320)->Arg(800)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  bench::reportRatio("Blit_BrightnessFlat", "Blit_Copy", 1.5);
  bench::reportRatio("Blit_BrightnessVaried", "Blit_Copy", 15.0);
  return bench::runWithRatioTable(argc, argv);
}
