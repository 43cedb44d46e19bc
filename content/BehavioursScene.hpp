#pragma once

namespace host {
class World;
}

namespace content {

// "Behaviours": one object per scene behaviour, with a report that prints
// what each has done at a few moments. Played by scripts/Behaviours.input.
void registerBehavioursScene(host::World& world);

}  // namespace content
