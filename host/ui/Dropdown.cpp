#include "host/ui/Dropdown.hpp"

#include <algorithm>

#include "host/core/World.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Listeners.hpp"

namespace host::ui {

int Dropdown::clamped(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int index) {
  const int chosen = clamped(index);
  if (chosen == value_) return;
  value_ = chosen;
  callListeners(listeners_, value_);
}

std::string Dropdown::captionText() const {
  return options.empty() ? std::string() : options[static_cast<std::size_t>(clamped(value_))];
}

void Dropdown::toggle() {
  if (!acceptsActions()) return;
  if (isExpanded()) {
    hide();
  } else {
    show();
  }
}

void Dropdown::show() {
  if (isExpanded()) return;
  GameObject& list = world().createObject("Dropdown List", &gameObject());
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& item = world().createObject("Item " + std::to_string(i) + ": " + options[i], &list);
    const int index = static_cast<int>(i);
    item.addComponent<Button>().addClickListener([dropdown = Ref<Dropdown>(*this), index] {
      if (Dropdown* live = dropdown.get()) live->choose(index);
    });
  }
  list_ = &list;
}

void Dropdown::hide() {
  GameObject* list = list_.get();
  if (list == nullptr) return;
  list_.reset();
  world().destroy(*list);
}

void Dropdown::choose(int index) {
  hide();
  setValue(index);
}

}  // namespace host::ui
