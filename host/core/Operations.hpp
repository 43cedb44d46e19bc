#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class Component;

// The operations a component class offers to messages and delayed calls by name.
// Each class declares its table next to itself, by overriding
// Component::operations():
//
//   const host::Operations& operations() const override {
//     static const host::OperationTable<Door> table{{
//         {"Open", &Door::Open},
//         {"Lock", &Door::Lock},  // void Lock(const std::any& arg)
//     }, &Base::operations()};   // optional: the base class's table
//     return table;
//   }
class Operations {
 public:
  virtual ~Operations() = default;
  // Calls the operation named `name` on `target` (whose class owns this table)
  // and answers whether there was one. `arg` may be empty; an operation without
  // a parameter ignores it.
  virtual bool call(Component& target, std::string_view name, const std::any& arg) const = 0;
  virtual bool has(std::string_view name) const = 0;
};

// A class without named operations.
class NoOperations final : public Operations {
 public:
  bool call(Component&, std::string_view, const std::any&) const override { return false; }
  bool has(std::string_view) const override { return false; }
  static const NoOperations& instance() {
    static const NoOperations none;
    return none;
  }
};

template <class T>
class OperationTable final : public Operations {
 public:
  using Plain = void (T::*)();
  using WithArgument = void (T::*)(const std::any&);

  struct Entry {
    Entry(std::string n, Plain f) : name(std::move(n)), function(f) {}
    Entry(std::string n, WithArgument f) : name(std::move(n)), function(f) {}
    std::string name;
    std::variant<Plain, WithArgument> function;
  };

  OperationTable(std::initializer_list<Entry> entries, const Operations* base = nullptr)
      : entries_(entries), base_(base) {}

  bool call(Component& target, std::string_view name, const std::any& arg) const override {
    for (const Entry& entry : entries_) {
      if (entry.name != name) continue;
      T& self = static_cast<T&>(target);
      if (const auto* plain = std::get_if<Plain>(&entry.function)) {
        (self.**plain)();
      } else {
        (self.*std::get<WithArgument>(entry.function))(arg);
      }
      return true;
    }
    return base_ != nullptr && base_->call(target, name, arg);
  }

  bool has(std::string_view name) const override {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return true;
    }
    return base_ != nullptr && base_->has(name);
  }

 private:
  std::vector<Entry> entries_;
  const Operations* base_;
};

}  // namespace host
