#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/HostKey.hpp"
#include "host/core/Ref.hpp"
#include "host/core/StageCalls.hpp"

namespace host {

// The facilities are reached through out-of-line accessors, so this header
// stays light: include the facility's own header where it is used.
class Application;
class Input;
struct Paths;
class PrefsStore;
class Random;
class Scenes;
class Scheduler;
class Service;
class Templates;
class Time;
class Cursor;
class FolderOpener;

// The engine stand-in: owns every object, runs the frame loop and holds the
// facilities that game code reaches (time, input, prefs, scenes, ...). Code
// is given the world it works on; only static facades reach the most recently
// created one (host/core/CurrentWorld.hpp).
//
// One frame, in order: pending scene load; fixed steps (fixedUpdate hooks, then
// the services' physics step); input latch; start; update; routines waiting
// for a frame or for seconds; delayed calls by name; lateUpdate; the
// services' frame drawing (camera image post-processing); the GUI pass;
// end-of-frame routines; deferred destroys.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects --------------------------------------------------------------
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Creates an object from the template `name`; nullptr (and an error in the
  // log) when there is no such template.
  GameObject* instantiate(std::string_view templateName);
  GameObject* instantiate(std::string_view templateName, core::Vec3 position, core::Quat rotation,
                          GameObject* parent = nullptr);
  // Destroys at the end of the frame (or once `delay` seconds of scaled time
  // have passed). An enabled component is disabled first.
  void destroy(GameObject& object, float delay = 0.f);
  void destroy(Component& component, float delay = 0.f);
  // Keeps a root object (and its children) alive across scene loads.
  void keepAcrossLoads(GameObject& object);

  // Runs `build` as one construction: components added inside get their
  // creation and enabling steps only when it returns, so fields set right after
  // addComponent are in place by then (as with a designer's scene).
  template <class Build>
  decltype(auto) construct(Build&& build) {
    ConstructionScope scope(*this);
    return build();
  }

  // --- lookups (active objects only, pending destroys included) ------------
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> activeObjects() const;
  std::vector<GameObject*> rootObjects() const;
  template <class T>
  T* findObjectOfType() const {
    for (const auto& object : objects_) {
      if (!object->activeInHierarchy_) continue;
      if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!object->activeInHierarchy_) continue;
      for (T* typed : object->getComponents<T>()) found.push_back(typed);
    }
    return found;
  }

  // --- scenes ----------------------------------------------------------------
  Scenes& scenes();
  // Replaces the scene at the start of the next frame. Unknown scenes are
  // refused with an error in the log.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  const std::string& activeSceneName() const { return activeSceneName_; }
  int activeSceneIndex() const { return activeSceneIndex_; }
  bool sceneLoadPending() const { return pendingScene_ >= 0; }

  // --- frame loop --------------------------------------------------------------
  void step(float frameTime);
  void run(int frames, float frameTime);

  // --- facilities -----------------------------------------------------------
  Time& time();
  const Time& time() const;
  Scheduler& scheduler();
  Input& input();
  Cursor& cursor();
  Random& random();
  Application& application();
  FolderOpener& folderOpener();
  Templates& templates();
  Paths& paths();
  PrefsStore& prefs();
  void setPrefs(std::unique_ptr<PrefsStore> prefs);

  // The world's service of type S (a Service), created on first use.
  template <class S>
  S& service() {
    if (Service* found = findService(typeid(S))) return static_cast<S&>(*found);
    return static_cast<S&>(addService(typeid(S), std::make_unique<S>(*this)));
  }
  // The world's service of type S once it exists; nullptr before its first use.
  template <class S>
  S* existingService() const {
    return static_cast<S*>(findService(typeid(S)));
  }

  // --- host only: used by objects, components, the scheduler and services --
  void attached(HostKey, Component& component);
  void componentEnabledChanged(HostKey, Component& component);
  void activeInHierarchyChanged(HostKey, GameObject& object);
  void invoke(HostKey, Component& component, std::string_view operation, float delay);
  void cancelInvoke(HostKey, const Component& component, std::string_view operation);
  bool isInvoking(HostKey, const Component& component, std::string_view operation) const;
  // Runs a lifecycle hook; an escaping exception is logged with the object's name.
  template <class Hook>
  void call(HostKey key, Component& component, const char* hookName, Hook&& hook) {
    try {
      hook();
    } catch (const std::exception& error) {
      reportException(key, component, hookName, error.what());
    } catch (...) {
      reportException(key, component, hookName, "unknown exception");
    }
  }
  void reportException(HostKey, const Component& component, std::string_view hook,
                       std::string_view what) const;
  // Counts changes of the hierarchy that messages by name follow: objects
  // created, re-parented, activated or deactivated, components added, anything
  // destroyed. Lists built from the hierarchy are valid while it stays the same.
  void hierarchyChanged(HostKey) { ++hierarchyVersion_; }
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

 private:
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& world) : world_(world) { ++world_.constructionDepth_; }
    ~ConstructionScope() { world_.endConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World& world_;
  };
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };
  struct Invocation {
    Ref<Component> target;
    std::string operation;
    double due;
  };

  struct Facilities;

  Service* findService(std::type_index type) const;
  Service& addService(std::type_index type, std::unique_ptr<Service> service);
  // Runs one frame stage of every service, in creation order.
  void forEachService(void (Service::*stage)());
  void endConstruction();
  void unlinkFromCurrentChain();
  void wake(Component& component);
  void enable(Component& component);
  void disable(Component& component);
  void applyPendingSceneLoad();
  void fixedSteps();
  void startPending();
  void runDueInvocations();
  void guiPass();
  void processDestroys();
  void markForDestroy(GameObject& object);
  void markForDestroy(Component& component);
  void destroyNow(std::vector<GameObject*> objects, std::vector<Component*> components);
  // Every root object, or every one that does not survive scene loads.
  void destroyRoots(bool keepSurvivors);
  // Runs a component's last hooks; false when it had already been retired.
  bool retireComponent(Component& component);
  void doomTree(GameObject& top, std::vector<GameObject*>& doomed);
  bool retireDoomedObjects(std::vector<GameObject*>& doomed);
  // Puts a started, live component into the lists of the stages its class
  // has hooks for, or takes it out.
  void joinStages(Component& component);
  void leaveStages(Component& component);
  void runStage(StageCalls& stage, const char* hookName);

  friend World& currentWorld();
  friend bool hasCurrentWorld();
  static World* current_;
  // The world that was current when this one was created; it is current
  // again once this one goes.
  World* previous_ = nullptr;

  std::unique_ptr<Facilities> facilities_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // in creation order
  std::uint64_t nextCreationOrder_ = 0;
  StageCalls fixedUpdaters_;
  StageCalls updaters_;
  StageCalls lateUpdaters_;
  StageCalls guiDrawers_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> constructing_;
  std::vector<PendingDestroy> destroys_;
  std::vector<Invocation> invocations_;
  int constructionDepth_ = 0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t hierarchyVersion_ = 1;

  std::string activeSceneName_;
  int activeSceneIndex_ = -1;
  int pendingScene_ = -1;
};

}  // namespace host
