#pragma once

namespace host {

// Proof that a call comes from inside the host: the world's bookkeeping entry
// points take one, and only the host's own core classes (and, through
// Service::hostKey(), its facilities) can make one. Game code cannot, so it
// cannot register a component twice or run a hook on the world's behalf.
class HostKey {
 private:
  HostKey() = default;

  friend class World;
  friend class GameObject;
  friend class Component;
  friend class Scheduler;
  friend class Service;
};

}  // namespace host
