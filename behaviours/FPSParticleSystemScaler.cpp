/*
 * Copies the configured particle scale into oldScale once at start.
 */
#include "behaviours/FPSParticleSystemScaler.hpp"

namespace behaviours {

void FPSParticleSystemScaler::start() { oldScale = particlesScale; }

}  // namespace behaviours
