#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/Object.hpp"
#include "host/core/Transform.hpp"

namespace host {

class World;

// An entity of the scene graph: name, tag, layer, active flag, parent and
// children, a placement and components. Owned by its world.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  GameObject& root();
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A direct child by name; "a/b" walks down a path of names.
  GameObject* findChild(std::string_view path) const;
  // Re-parents this object (nullptr: to the scene root). With
  // `keepWorldPlacement` the world position, rotation and scale stay the same.
  void setParent(GameObject* parent, bool keepWorldPlacement = true);
  bool isChildOf(const GameObject& ancestor) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added.frameCalls_ = &frameCallsOf<T>;
    attach(std::move(component));
    return added;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& component : components_) {
      if (component->retired()) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (component->retired()) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // This object or a descendant, depth first; inactive ones only on request.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (GameObject* child : children_) {
      if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive);
    return found;
  }
  // This object or an ancestor.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* at = this; at != nullptr; at = at->parent_) {
      if (T* found = at->getComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Messages by name: every component of this object whose class declares the
  // operation is called, enabled or not, while the object is active in the
  // hierarchy (an inactive object hears nothing). broadcastMessage also
  // reaches active descendants.
  void sendMessage(std::string_view operation, const std::any& arg = {});
  void broadcastMessage(std::string_view operation, const std::any& arg = {});

  bool destroyPending() const { return destroyPending_; }
  // Kept when another scene is loaded.
  bool survivesSceneLoads() const { return survivesLoads_; }

 private:
  friend class World;
  friend class Transform;

  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* typed : getComponents<T>()) found.push_back(typed);
    for (GameObject* child : children_) child->collectInChildren(found, includeInactive);
  }
  void attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy();
  void detachFromParent();
  // This object and all its descendants.
  void setSurvivesLoadsInTree(bool survives);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;  // retired; freed at the end of the destroy step
  bool survivesLoads_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
};

}  // namespace host
