#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class Component;

// An operation found by name once, to be called many times without the lookup
// (see Operations::resolve). Empty when the class has no such operation.
struct ResolvedOperation {
  using Invoke = void (*)(Component& target, const void* entry, const std::any& arg);
  Invoke invoke = nullptr;
  const void* entry = nullptr;  // the table's entry, which lives as long as the table

  explicit operator bool() const { return invoke != nullptr; }
  // Calls the operation on `target`, an object of the class it was resolved for.
  void operator()(Component& target, const std::any& arg) const { invoke(target, entry, arg); }
};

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
  bool call(Component& target, std::string_view name, const std::any& arg) const {
    const ResolvedOperation operation = resolve(name);
    if (operation) operation(target, arg);
    return static_cast<bool>(operation);
  }
  bool has(std::string_view name) const { return static_cast<bool>(resolve(name)); }
  // The operation named `name`, from this table or its base's.
  virtual ResolvedOperation resolve(std::string_view name) const = 0;
};

// A class without named operations.
class NoOperations final : public Operations {
 public:
  ResolvedOperation resolve(std::string_view) const override { return {}; }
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

  ResolvedOperation resolve(std::string_view name) const override {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return {&runResolved, &entry};
    }
    return base_ != nullptr ? base_->resolve(name) : ResolvedOperation{};
  }

 private:
  static void runResolved(Component& target, const void* resolved, const std::any& arg) {
    const Entry& entry = *static_cast<const Entry*>(resolved);
    T& self = static_cast<T&>(target);
    if (const auto* plain = std::get_if<Plain>(&entry.function)) {
      (self.**plain)();
    } else {
      (self.*std::get<WithArgument>(entry.function))(arg);
    }
  }

  std::vector<Entry> entries_;
  const Operations* base_;
};

}  // namespace host
