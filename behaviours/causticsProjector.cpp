/*
 * Spreads its setup over frames and then animates: one update finds the projector, and a later one
 * creates the material, writes the parameters and advances the image. Every update first requires
 * a non-empty image list, on which the indexing relies.
 */
#include "behaviours/causticsProjector.hpp"

#include "host/core/MissingReference.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Shaders.hpp"

namespace behaviours {

void causticsProjector::update() {
  if (!host::requireReferences(*this, "causticsProjector", {{"caustics images", !images.empty()}})) return;
  if (UpdateProjector) {
    UpdateProjector = false;
    // Dropping the material is enough for a rebuild, as createMaterial() runs further down in this
    // same update.
    if (p) p->material.reset();
    host::Log::info("Projector updated !");
  }
  if (!p) {
    // When no projector is found, p stays empty and the search repeats next frame.
    p = gameObject().getComponent<host::Projector>();
    return;
  }
  if (!p->material) createMaterial();
  // With setParameters off, edits to the size, intensity and cut values reach the material only
  // when it is rebuilt.
  if (setParameters) writeParameters(*p->material);
  advanceImage(*p->material);
}

void causticsProjector::createMaterial() {
  auto material = std::make_shared<host::Material>(world().service<host::Shaders>().find(kShaderName));
  material->setName("Caustics Material");
  material->setTexture("_Caustic", images[0]);
  material->setFloat("_CausticsScale", CausticsSize);
  material->setFloat("_CausticIntensity", CausticIntensity);
  material->setColor("_CausticColor", core::RgbaF::white());
  material->setFloat("_HeightCut", HeightCut);
  material->setFloat("_UnderwaterCut", UnderWaterCut);
  p->material = std::move(material);
}

// The shader reads the intensity as "_CausticsIntensity" here and as
// "_CausticIntensity" in createMaterial(); both are written.
void causticsProjector::writeParameters(host::Material& material) const {
  material.setFloat("_HeightCut", HeightCut);
  material.setFloat("_UnderwaterCut", UnderWaterCut);
  material.setFloat("_CausticsScale", CausticsSize);
  material.setFloat("_CausticsIntensity", CausticIntensity);
}

// Shows the image at curImage and then moves the index on, so between calls curImage names the
// next image to show.
void causticsProjector::advanceImage(host::Material& material) {
  curTime += world().time().deltaTime();
  if (curTime < Delay) return;
  // Restarts from zero, not from the overshoot: with Delay 0.1 and frames of 0.04 s an image lasts
  // three frames.
  curTime = 0.f;
  const auto last = static_cast<std::int32_t>(images.size()) - 1;
  if (curImage < 0 || curImage > last) curImage = 0;  // an index set out of range starts over
  material.setTexture("_Caustic", images[static_cast<std::size_t>(curImage)]);
  // With three images the index runs 0, 1, 2, 0.
  curImage = curImage < last ? curImage + 1 : 0;
}

}  // namespace behaviours
