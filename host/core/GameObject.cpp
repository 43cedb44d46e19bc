/*
 * Keeps the object tree and owns each object's components. Whether an object is active in the
 * hierarchy is cached; setActive and setParent both bring the cache up to date through one
 * downward walk that reports each change to the world. Parent and child links mirror each other
 * and must change together.
 */
#include "host/core/GameObject.hpp"

#include <algorithm>

#include "host/core/World.hpp"

namespace host {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  // Reads the parent's cached state, so a parent must be updated before its children.
  const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // With no change here, nothing below can change either, so the walk stops. An object switched on
  // under an inactive parent ends here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parents first on the way up, children first on the way down, as a scene
  // wakes from the top and sleeps from the leaves.
  if (now) world_->activeInHierarchyChanged(HostKey(), *this);
  // A copy: the children's hooks may add children here or take themselves away.
  const std::vector<GameObject*> children = children_;
  for (GameObject* child : children) child->refreshActiveInHierarchy();
  if (!now) world_->activeInHierarchyChanged(HostKey(), *this);
}

GameObject& GameObject::root() {
  GameObject* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return *at;
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  // For "Panel/Title" the first round finds the direct child "Panel", the second its child
  // "Title". The first match by name is final: a later sibling of the same name is not tried.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* child : at->children_) {
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and finds nothing.
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
  // The walk starts at the object itself, which therefore counts as its own child; setParent
  // relies on this.
  for (const GameObject* at = this; at != nullptr; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

void GameObject::detachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void GameObject::setSurvivesLoadsInTree(bool survives) {
  std::vector<GameObject*> pending{this};
  while (!pending.empty()) {
    GameObject* at = pending.back();
    pending.pop_back();
    at->survivesLoads_ = survives;
    pending.insert(pending.end(), at->children_.begin(), at->children_.end());
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
  // Moving an object under itself or a descendant would close a loop, and the upward walk in
  // root() would never end.
  if (parent == parent_ || (parent != nullptr && parent->isChildOf(*this))) return;
  // Read before the links change, so the placement can be put back afterwards.
  const core::Vec3 position = transform_.position();
  const core::Quat rotation = transform_.rotation();
  const core::Vec3 scale = transform_.lossyScale();
  detachFromParent();
  parent_ = parent;
  world_->hierarchyChanged(HostKey());
  if (parent != nullptr) {
    parent->children_.push_back(this);
    // The whole moved subtree takes the new parent's flag; detaching to no parent leaves it as it
    // was.
    setSurvivesLoadsInTree(parent->survivesLoads_);
  }
  if (keepWorldPlacement) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    transform_.setLossyScale(scale);
  }
  // Comes last, so that whatever the world runs on a change finds the new parent and final
  // placement.
  refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // Set before the world is told, since the component reaches its object and world through this
  // pointer.
  component->gameObject_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  world_->attached(HostKey(), added);
}

void GameObject::sendMessage(std::string_view operation, const std::any& arg) {
  if (!activeInHierarchy_) return;
  // Components added by a receiver are not called in this delivery.
  const std::size_t count = components_.size();
  // Goes by index because a receiver adding a component may reallocate the vector, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    if (component.retired()) continue;
    world_->call(HostKey(), component, "message",
                 [&] { component.operations().call(component, operation, arg); });
  }
}

void GameObject::broadcastMessage(std::string_view operation, const std::any& arg) {
  if (!activeInHierarchy_) return;
  sendMessage(operation, arg);
  // Copied after this object's own delivery, so children its receivers added are included, while
  // later changes to the list cannot disturb the loop.
  const std::vector<GameObject*> children = children_;
  for (GameObject* child : children) child->broadcastMessage(operation, arg);
}

}  // namespace host
