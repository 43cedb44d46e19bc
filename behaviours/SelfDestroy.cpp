/*
 * Schedules the object's destruction once, with m_time as the delay.
 */
#include "behaviours/SelfDestroy.hpp"

#include "host/core/World.hpp"

namespace behaviours {

void SelfDestroy::start() { world().destroy(gameObject(), m_time); }

}  // namespace behaviours
