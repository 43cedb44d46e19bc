#pragma once

namespace host {

class World;

// The world that static facades act on: the most recently created world still
// alive (when it is destroyed, the one that was current before it is current
// again). currentWorld() throws std::logic_error when no world exists.
//
// Only static facades whose callers hold no world read it: the save system's
// facade (Tallykeep2, and the work files the save system draws for it), the
// frame-rate counter StFPS::Counter, and the static queries of the package
// stand-ins TouchInput, TouchCursor and TouchScreen. Everything else is given
// the world it works on: a component through world(), a service through its
// world(), a free function or a static member through a World& parameter.
// The include-rule test (tests/layering/) holds this list.
World& currentWorld();
bool hasCurrentWorld();

}  // namespace host
