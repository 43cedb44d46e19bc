/*
 * Owns the game objects, facilities and services of one world and drives them frame by frame. An
 * attached component is woken at once or, within a construction, when the outermost one ends;
 * enabling queues it for start, and starting puts it in the stage lists that step() runs. Scene
 * loads and destroys are requests, carried out at the start and end of a step, so running hooks
 * keep valid objects around them. Hooks may re-enter nearly all of this, which is why state
 * changes before a hook is called, is checked again after it, and work lists are swapped out
 * before being walked.
 */
#include "host/core/World.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "host/core/CurrentWorld.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Scheduler.hpp"
#include "host/core/Service.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/Templates.hpp"
#include "host/core/Time.hpp"
#include "host/input/Cursor.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/FolderOpener.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/Prefs.hpp"
#include "host/platform/Random.hpp"

namespace host {

// Member order matters: the scheduler is constructed with the clock, so time must be declared
// before it. serviceOrder holds plain pointers to what services owns.
struct World::Facilities {
  Time time;
  Scheduler scheduler{time};
  Input input;
  Cursor cursor;
  Random random;
  Application application;
  FolderOpener folderOpener;
  Templates templates;
  Scenes scenes;
  Paths paths = Paths::fromEnvironment("narrative-adventure");
  std::unique_ptr<PrefsStore> prefs = std::make_unique<MemoryPrefsStore>();
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services;
  std::vector<Service*> serviceOrder;  // in creation order, for the frame stages
};

namespace {

const Templates::Builder* templateNamed(const Templates& templates, std::string_view templateName) {
  const Templates::Builder* build = templates.find(templateName);
  if (build == nullptr) Log::error("No object template named \"" + std::string(templateName) + "\"");
  return build;
}

}  // namespace

World* World::current_ = nullptr;

// The static reset runs while the earlier world, if any, is still the current one. That world is
// remembered in previous_, so worlds form a chain that the destructor can fall back along.
World::World() : facilities_(std::make_unique<Facilities>()) {
  resetStaticState();
  previous_ = current_;
  current_ = this;
}

// Hooks run by the first line can still use the services and facilities, and a world that is
// current stays so for them, because it is unlinked last. The order list is emptied before the
// services it points to are freed.
World::~World() {
  destroyRoots(false);
  // Services go before the objects that hooks may have left, as they always have.
  facilities_->serviceOrder.clear();
  facilities_->services.clear();
  unlinkFromCurrentChain();
}

// With worlds A, B and C created in that order, destroying B links C to A, so destroying C later
// makes A current. Leaving C linked to B would make a freed world current.
void World::unlinkFromCurrentChain() {
  if (current_ == this) {
    current_ = previous_;
    return;
  }
  // Destroyed before a world created after it: that one falls back past it.
  for (World* later = current_; later != nullptr; later = later->previous_) {
    if (later->previous_ == this) {
      later->previous_ = previous_;
      return;
    }
  }
}

World& currentWorld() {
  if (World::current_ == nullptr) throw std::logic_error("no world exists");
  return *World::current_;
}

bool hasCurrentWorld() { return World::current_ != nullptr; }

// --- facilities ---------------------------------------------------------------

Time& World::time() { return facilities_->time; }
const Time& World::time() const { return facilities_->time; }
Scheduler& World::scheduler() { return facilities_->scheduler; }
Input& World::input() { return facilities_->input; }
Cursor& World::cursor() { return facilities_->cursor; }
Random& World::random() { return facilities_->random; }
Application& World::application() { return facilities_->application; }
FolderOpener& World::folderOpener() { return facilities_->folderOpener; }
Templates& World::templates() { return facilities_->templates; }
Scenes& World::scenes() { return facilities_->scenes; }
Paths& World::paths() { return facilities_->paths; }
PrefsStore& World::prefs() { return *facilities_->prefs; }
// Destroys the store held before, so a reference taken earlier from prefs() must not be used after
// this.
void World::setPrefs(std::unique_ptr<PrefsStore> prefs) { facilities_->prefs = std::move(prefs); }

// Answers null when the service does not exist yet; it creates nothing.
Service* World::findService(std::type_index type) const {
  auto it = facilities_->services.find(type);
  return it == facilities_->services.end() ? nullptr : it->second.get();
}

void World::forEachService(void (Service::*stage)()) {
  // By index: a stage may create further services, which take part at once.
  const std::vector<Service*>& services = facilities_->serviceOrder;
  for (std::size_t i = 0; i < services.size(); ++i) (services[i]->*stage)();
}

// The type must not have a service yet: emplace keeps an existing entry, while the order list
// would already hold the new pointer. The reference is taken first because the move empties the
// unique_ptr.
Service& World::addService(std::type_index type, std::unique_ptr<Service> service) {
  Service& added = *service;
  facilities_->serviceOrder.push_back(&added);
  facilities_->services.emplace(type, std::move(service));
  return added;
}

// --- objects ------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  ++hierarchyVersion_;
  GameObject& object = *objects_.back();
  if (parent != nullptr) object.setParent(parent, false);
  return object;
}

GameObject* World::instantiate(std::string_view templateName) {
  const Templates::Builder* build = templateNamed(templates(), templateName);
  if (build == nullptr) return nullptr;
  return &construct([&]() -> GameObject& { return (*build)(*this); });
}

GameObject* World::instantiate(std::string_view templateName, core::Vec3 position, core::Quat rotation,
                               GameObject* parent) {
  const Templates::Builder* build = templateNamed(templates(), templateName);
  if (build == nullptr) return nullptr;
  // Parenting comes first so that the position and rotation, which are world values, are solved
  // against the new parent. Doing it inside the construction lets awake hooks see the final
  // placement.
  return &construct([&]() -> GameObject& {
    GameObject& root = (*build)(*this);
    if (parent != nullptr) root.setParent(parent, false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    return root;
  });
}

// The mark goes on the root because a scene load tests roots and destroys whole trees; a mark on a
// child alone would not save it.
void World::keepAcrossLoads(GameObject& object) { object.root().setSurvivesLoadsInTree(true); }

// A delay counts in scaled game time: asked at 10 s with a delay of 2.5, the object is due at
// 12.5, and a time scale of 0 holds it off. destroyPending_ stays unset for such a request, so an
// immediate destroy can still overtake it; the Ref then reads null and the late entry is dropped.
void World::destroy(GameObject& object, float delay) {
  if (delay > 0.f) {
    destroys_.push_back({Ref<GameObject>(object), {}, time().timeAsDouble() + delay});
    return;
  }
  markForDestroy(object);
}

void World::destroy(Component& component, float delay) {
  if (delay > 0.f) {
    destroys_.push_back({{}, Ref<Component>(component), time().timeAsDouble() + delay});
    return;
  }
  markForDestroy(component);
}

// The due time -1 means the next processDestroys(), whatever the clock says. Until then the object
// stays in the world; the flag makes repeated requests harmless.
void World::markForDestroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroys_.push_back({Ref<GameObject>(object), {}, -1.0});
}

void World::markForDestroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroys_.push_back({{}, Ref<Component>(component), -1.0});
}

// --- lifecycle ----------------------------------------------------------------

void World::attached(HostKey, Component& component) {
  components_.push_back(&component);
  // The order number is never reused and serves as the component's key in the stage lists, which
  // sort by it.
  component.creationOrder_ = nextCreationOrder_++;
  ++hierarchyVersion_;
  if (constructionDepth_ > 0) {
    component.moveTo(Component::Stage::Constructing);
    constructing_.push_back(&component);
    return;
  }
  if (component.gameObject().activeInHierarchy()) wake(component);
}

// Nested constructions just count down; the outermost one wakes the components. They all reach
// Created before the first awake runs, so a hook that activates another object of the same tree
// finds its components ready to wake. The list is swapped out because those hooks may start
// constructions of their own.
void World::endConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<Component*> built;
  built.swap(constructing_);
  for (Component* component : built) {
    if (component->stage() == Component::Stage::Constructing) component->moveTo(Component::Stage::Created);
  }
  for (Component* component : built) {
    // An earlier awake may have deactivated this object, or woken the component already, in which
    // case wake() does nothing more.
    if (!component->retired() && component->gameObject().activeInHierarchy()) wake(*component);
  }
}

// A disabled component on an active object still gets awake, but not onEnable. The stage moves
// before the hook, so a nested wake cannot run awake twice. The conditions are then read afresh,
// since awake may have disabled the component or deactivated its object.
void World::wake(Component& component) {
  if (component.stage() == Component::Stage::Created) {
    component.moveTo(Component::Stage::Awake);
    call(HostKey(), component, "awake", [&] { component.awake(); });
  }
  if (component.enabled_ && !component.retired() && component.gameObject().activeInHierarchy())
    enable(component);
}

void World::enable(Component& component) {
  if (component.live_) return;
  component.setLive(true);
  component.joinFacilities();
  call(HostKey(), component, "onEnable", [&] { component.onEnable(); });
  // Before its first start a component is queued rather than put in the stages. Enabled, disabled
  // and enabled again before that, it is queued twice, and startPending() starts it once. A
  // started one joins directly, unless its onEnable has just disabled it.
  if (!component.started()) {
    pendingStart_.push_back(&component);
  } else if (component.live_) {
    joinStages(component);
  }
}

// Everything is undone before onDisable runs and nothing after it, so a hook that enables the
// component again leaves it properly joined.
void World::disable(Component& component) {
  if (!component.live_) return;
  component.setLive(false);
  leaveStages(component);
  component.leaveFacilities();
  call(HostKey(), component, "onDisable", [&] { component.onDisable(); });
}

void World::componentEnabledChanged(HostKey, Component& component) {
  // A change made before awake or on an inactive object just stays in the flag; wake() reads it
  // when the object becomes active.
  if (!component.awoken() || !component.gameObject().activeInHierarchy()) return;
  if (component.enabled_) {
    enable(component);
  } else {
    disable(component);
  }
}

void World::activeInHierarchyChanged(HostKey, GameObject& object) {
  ++hierarchyVersion_;
  const bool active = object.activeInHierarchy_;
  // The count is taken before any hook runs: components added by a hook are handled by attached()
  // and need no visit here.
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A hook may flip the object back; the pass that flip started owns the rest.
    if (object.activeInHierarchy_ != active) return;
    Component& component = *object.components_[i];
    if (component.retired()) continue;
    if (active) {
      // A construction wakes its components when it ends.
      if (component.stage() != Component::Stage::Constructing) wake(component);
    } else {
      // Before the hook, so routines that a re-activating onDisable starts survive.
      scheduler().stopAll(component);
      disable(component);
    }
  }
}

// --- lookups ------------------------------------------------------------------

GameObject* World::find(std::string_view name) const {
  // Goes through the objects in creation order, so among equal names the oldest active one is
  // found. An object waiting to be destroyed still counts.
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::activeObjects() const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_) found.push_back(object.get());
  }
  return found;
}

std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->parent_ == nullptr) found.push_back(object.get());
  }
  return found;
}

// --- scenes -------------------------------------------------------------------

void World::loadScene(std::string_view name) {
  const auto index = scenes().indexOf(name);
  if (!index) {
    Log::error("Scene \"" + std::string(name) + "\" cannot be loaded: it is not registered");
    return;
  }
  // Just a note for the next step(), so the hooks running now keep their scene. A later request in
  // the same frame replaces this one.
  pendingScene_ = *index;
}

void World::loadScene(int buildIndex) {
  if (!scenes().contains(buildIndex)) {
    Log::error("Scene with build index " + std::to_string(buildIndex) +
               " cannot be loaded: it is not registered");
    return;
  }
  pendingScene_ = buildIndex;
}

void World::applyPendingSceneLoad() {
  if (pendingScene_ < 0) return;
  const int index = pendingScene_;
  // Cleared before any hook or service runs, so a load requested during this change is kept for
  // the next step instead of being lost.
  pendingScene_ = -1;
  forEachService(&Service::sceneUnloading);

  destroyRoots(true);

  activeSceneIndex_ = index;
  activeSceneName_ = scenes().nameOf(index);
  forEachService(&Service::sceneLoading);
  construct([&] { scenes().builderOf(index)(*this); });
  forEachService(&Service::sceneBuilt);

  // Surviving components are in this list too and get the hook along with the new scene's. Those
  // created by the hooks themselves lie past the count and do not.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    if (component.retired() || !component.live_) continue;
    call(HostKey(), component, "onLevelWasLoaded", [&] { component.onLevelWasLoaded(index); });
  }
}

void World::destroyRoots(bool keepSurvivors) {
  // The hooks of the destroyed objects may create objects: one more round
  // destroys those too. What that round's hooks create is left alone, so an
  // object that respawns itself when destroyed cannot keep this going.
  constexpr int rounds = 2;
  for (int round = 0; round < rounds; ++round) {
    std::vector<GameObject*> leaving;
    for (GameObject* root : rootObjects()) {
      if (!keepSurvivors || !root->survivesLoads_) leaving.push_back(root);
    }
    if (leaving.empty()) return;
    destroyNow(std::move(leaving), {});
  }
}

// --- frame loop ---------------------------------------------------------------

void World::joinStages(Component& component) {
  // The flag keeps a second join from adding a duplicate entry, for instance when a start hook
  // disables and enables its own component and startPending() then joins it as well.
  if (component.inFrameStages_) return;
  component.inFrameStages_ = true;
  const FrameCalls& calls = *component.frameCalls_;
  const std::uint64_t order = component.creationOrder_;
  if (calls.fixedUpdate != nullptr) fixedUpdaters_.join(component, order, calls.fixedUpdate);
  if (calls.update != nullptr) updaters_.join(component, order, calls.update);
  if (calls.lateUpdate != nullptr) lateUpdaters_.join(component, order, calls.lateUpdate);
  if (calls.onGUI != nullptr) guiDrawers_.join(component, order, calls.onGUI);
}

void World::leaveStages(Component& component) {
  if (!component.inFrameStages_) return;
  component.inFrameStages_ = false;
  // Tests the same bodies as joinStages(), so each list joined is left again under the same order
  // number.
  const FrameCalls& calls = *component.frameCalls_;
  const std::uint64_t order = component.creationOrder_;
  if (calls.fixedUpdate != nullptr) fixedUpdaters_.leave(order);
  if (calls.update != nullptr) updaters_.leave(order);
  if (calls.lateUpdate != nullptr) lateUpdaters_.leave(order);
  if (calls.onGUI != nullptr) guiDrawers_.leave(order);
}

void World::runStage(StageCalls& stage, const char* hookName) {
  // Components created during a stage take part from the next frame on.
  stage.run(nextCreationOrder_, [&](const StageCalls::Call& c) {
    call(HostKey(), *c.component, hookName, [&] { c.body(*c.component); });
  });
}

// The order is a contract with the hooks. Physics precedes update, routines waiting for a frame
// resume between update and lateUpdate, and drawing sees the results of both. Destroys come last,
// so an object marked anywhere in the frame is still there for drawing and for the end-of-frame
// routines.
void World::step(float frameTime) {
  applyPendingSceneLoad();
  time().beginFrame(frameTime);
  startPending();  // before any physics step or contact report reaches them
  fixedSteps();
  input().latch();
  forEachService(&Service::frameStart);
  startPending();  // switched on by a physics step or a contact report
  runStage(updaters_, "update");
  scheduler().resumeFrameWaits();
  runDueInvocations();
  runStage(lateUpdaters_, "lateUpdate");
  forEachService(&Service::renderFrame);
  guiPass();
  scheduler().resumeEndOfFrame();
  processDestroys();
}

void World::run(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) step(frameTime);
}

void World::fixedSteps() {
  // The step length is read once, so a hook that changes it affects how the backlog is used up
  // from the next frame on. With 0.02 s steps, a 0.05 s frame runs two and keeps 0.01; the next
  // such frame has 0.06 and runs three. A 1 s frame is cut to 1/3 s and runs 16.
  const float step = time().fixedDeltaTime();
  // A long frame steps at most the maximum of backlog; the rest is dropped.
  const double limit = std::max(time().maximumDeltaTime(), step);
  fixedAccumulator_ = std::min(fixedAccumulator_ + time().deltaTime(), limit);
  // The small tolerance lets a backlog that rounding left just short of a step still run it. The
  // remainder may then fall slightly below zero, which the next frame makes up.
  while (fixedAccumulator_ >= step - 1e-7) {
    fixedAccumulator_ -= step;
    // What the previous step switched on starts before this one reaches it.
    startPending();
    // While this is set, deltaTime() reads as the step length for the hooks and services. It is
    // cleared before the next startPending(), so start hooks read the frame's own value.
    time().setInFixedStep(true);
    runStage(fixedUpdaters_, "fixedUpdate");
    forEachService(&Service::fixedStep);
    time().setInFixedStep(false);
  }
}

// The queue is swapped out first, so components enabled by a start hook wait for the next call
// instead of growing the list being walked. The stage moves before the hook, which also filters
// out duplicate entries. A component that disables itself in start joins the stages later, through
// enable().
void World::startPending() {
  std::vector<Component*> starting;
  starting.swap(pendingStart_);
  for (Component* component : starting) {
    if (component->stage() != Component::Stage::Awake) continue;  // started or retired since
    if (!component->live_) continue;                              // queued again when next enabled
    component->moveTo(Component::Stage::Started);
    call(HostKey(), *component, "start", [&] { component->start(); });
    if (component->live_) joinStages(*component);
  }
}

void World::guiPass() {
  runStage(guiDrawers_, "onGUI");
}

// --- delayed calls ------------------------------------------------------------

void World::invoke(HostKey, Component& component, std::string_view operation, float delay) {
  // A negative delay counts as 0. At game time 5, a delay of 1.5 makes the call due at 6.5.
  invocations_.push_back(
      {Ref<Component>(component), std::string(operation), time().timeAsDouble() + std::max(delay, 0.f)});
}

// An empty operation name cancels all waiting calls of the component; isInvoking() has no such
// wildcard.
void World::cancelInvoke(HostKey, const Component& component, std::string_view operation) {
  std::erase_if(invocations_, [&](const Invocation& call) {
    return call.target.get() == &component && (operation.empty() || call.operation == operation);
  });
}

bool World::isInvoking(HostKey, const Component& component, std::string_view operation) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& call) {
    return call.target.get() == &component && call.operation == operation;
  });
}

// Due calls are moved out before any runs, so a call may invoke again, even with delay 0, and that
// one waits for the next frame. Calls due in the same frame run in the order they were requested,
// not by due time. Those whose target is gone are dropped silently.
void World::runDueInvocations() {
  std::vector<Invocation> due;
  std::erase_if(invocations_, [&](Invocation& call) {
    if (!call.target) return true;
    if (!time().reached(call.due)) return false;
    due.push_back(std::move(call));
    return true;
  });
  for (Invocation& call : due) {
    Component* target = call.target.get();
    if (target == nullptr || target->retired()) continue;
    bool found = false;
    this->call(HostKey(), *target, "delayed call",
               [&] { found = target->operations().call(*target, call.operation, {}); });
    if (!found) {
      Log::warning("Trying to invoke method " + call.operation + " on " + target->name() +
                   " that has no such operation");
    }
  }
}

// --- destroys -----------------------------------------------------------------

void World::processDestroys() {
  // The queue is settled before any hook runs, because onDestroy may request more destroys; those
  // stay queued for a later frame. Entries whose target has already gone are removed without
  // effect.
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  std::erase_if(destroys_, [&](PendingDestroy& pending) {
    if (pending.due >= 0.0 && !time().reached(pending.due)) return false;
    if (GameObject* object = pending.object.get()) objects.push_back(object);
    if (Component* component = pending.component.get()) components.push_back(component);
    return true;
  });
  if (!objects.empty() || !components.empty()) destroyNow(std::move(objects), std::move(components));
}

// Answers whether it retired the component now, which tells destroyNow() that hooks may have
// changed something. A component that never woke gets no hooks, and onDisable is left out when the
// object is inactive, since deactivation has already run it.
bool World::retireComponent(Component& component) {
  if (component.retired()) return false;
  if (component.gameObject().activeInHierarchy() && component.awoken()) disable(component);
  if (component.awoken()) call(HostKey(), component, "onDestroy", [&] { component.onDestroy(); });
  component.moveTo(Component::Stage::Retired);
  // Needed even after disable(): an onDisable or onDestroy hook may have enabled the component
  // again and so put it back in the stages.
  leaveStages(component);
  // After its last hook, so a routine started there does not outlive it.
  scheduler().stopAll(component);
  return true;
}

// Marks the tree with an explicit stack instead of recursion, so depth costs no call stack.
// Parents are listed before their children. The destroyed_ check lets overlapping requests
// through: asked for both a parent and its child, it lists the child once.
void World::doomTree(GameObject& top, std::vector<GameObject*>& doomed) {
  std::vector<GameObject*> pending{&top};
  while (!pending.empty()) {
    GameObject* at = pending.back();
    pending.pop_back();
    if (at->destroyed_) continue;
    at->destroyed_ = true;
    at->destroyPending_ = true;
    doomed.push_back(at);
    pending.insert(pending.end(), at->children_.begin(), at->children_.end());
  }
}

bool World::retireDoomedObjects(std::vector<GameObject*>& doomed) {
  // By index: hooks may add components or children to the objects being
  // destroyed, and those go with them.
  bool hooksRan = false;
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    GameObject& object = *doomed[i];
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
      hooksRan |= retireComponent(*object.components_[c]);
    }
    // Children that a hook attached since the tree was marked are appended to the list being
    // walked, so this same loop reaches them too. Reporting a change makes destroyNow() take
    // another pass.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
      if (child->destroyed_) continue;
      doomTree(*child, doomed);
      hooksRan = true;
    }
  }
  return hooksRan;
}

void World::destroyNow(std::vector<GameObject*> objects, std::vector<Component*> components) {
  // Whole trees: every descendant of a destroyed object goes with it.
  std::vector<GameObject*> doomed;
  for (GameObject* object : objects) doomTree(*object, doomed);
  ++hierarchyVersion_;
  // One component may have been asked for more than once; it is freed once.
  std::unordered_set<const Component*> asked;
  std::erase_if(components, [&](const Component* c) { return !asked.insert(c).second; });
  // Repeats until a pass retires nothing, as any hook can add to an object already visited. If an
  // onDestroy adds a component to such an object, the second pass retires it and the third finds
  // nothing left. Nothing is freed until then, so the hooks can still reach the other doomed
  // objects.
  for (bool hooksRan = true; hooksRan;) {
    hooksRan = retireDoomedObjects(doomed);
    for (Component* component : components) hooksRan |= retireComponent(*component);
  }

  // Unlink and free: lone components from their objects, then whole objects.
  std::erase_if(components_, [](const Component* c) { return c->retired(); });
  // These lists hold plain pointers, so they must let go of retired components before the owners
  // below free them.
  std::erase_if(pendingStart_, [](const Component* c) { return c->retired(); });
  std::erase_if(constructing_, [](const Component* c) { return c->retired(); });
  for (Component* component : components) {
    GameObject& owner = component->gameObject();
    if (owner.destroyed_) continue;  // freed with its object
    std::erase_if(owner.components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  }
  // Unlink from surviving parents once per parent, so destroying many
  // children of one object stays linear.
  std::unordered_set<GameObject*> parents;
  // A parent that is itself destroyed needs no unlinking, as its child list goes with it.
  for (GameObject* object : doomed) {
    GameObject* parent = object->parent_;
    if (parent != nullptr && !parent->destroyed_) parents.insert(parent);
  }
  for (GameObject* parent : parents) {
    std::erase_if(parent->children_, [](const GameObject* child) { return child->destroyed_; });
  }
  // Objects are freed last because the unlinking above reads destroyed_ through the child
  // pointers. When just components were destroyed, the scan of all objects is skipped.
  if (!doomed.empty())
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  // Again: lists built by the hooks above may hold what has just been freed.
  ++hierarchyVersion_;
}

void World::reportException(HostKey, const Component& component, std::string_view hook,
                            std::string_view what) const {
  Log::error("Exception in " + std::string(hook) + " of " + component.gameObject().name() + ": " +
             std::string(what));
}

}  // namespace host
