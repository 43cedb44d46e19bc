#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Component;

// An operation found by name once, to be called many times without the lookup
// (see Operations::resolve): the class's member function, seen as a member of
// Component, so a call is the member call itself, with no thunk in between.
// Exactly one of the two is set.
struct ResolvedOperation {
  using Plain = void (Component::*)();
  using WithArgument = void (Component::*)(const std::any&);
  Plain plain = nullptr;
  WithArgument withArgument = nullptr;

  // Calls the operation on `target`, an object of the class it was resolved
  // for; an operation without a parameter ignores `arg`.
  void operator()(Component& target, const std::any& arg) const {
    if (plain != nullptr) {
      (target.*plain)();
    } else {
      (target.*withArgument)(arg);
    }
  }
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
    const ResolvedOperation* operation = resolve(name);
    if (operation != nullptr) (*operation)(target, arg);
    return operation != nullptr;
  }
  bool has(std::string_view name) const { return resolve(name) != nullptr; }
  // The operation named `name`, from this table or its base's, or nullptr. It
  // lives as long as the table.
  virtual const ResolvedOperation* resolve(std::string_view name) const = 0;
};

// A class without named operations.
class NoOperations final : public Operations {
 public:
  const ResolvedOperation* resolve(std::string_view) const override { return nullptr; }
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
    Entry(std::string n, Plain f) : name(std::move(n)), operation{static_cast<ResolvedOperation::Plain>(f)} {}
    Entry(std::string n, WithArgument f)
        : name(std::move(n)), operation{nullptr, static_cast<ResolvedOperation::WithArgument>(f)} {}
    std::string name;
    ResolvedOperation operation;
  };

  OperationTable(std::initializer_list<Entry> entries, const Operations* base = nullptr)
      : entries_(entries), base_(base) {}

  const ResolvedOperation* resolve(std::string_view name) const override {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry.operation;
    }
    return base_ != nullptr ? base_->resolve(name) : nullptr;
  }

 private:
  std::vector<Entry> entries_;
  const Operations* base_;
};

}  // namespace host
