#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "save/CustomValues.hpp"

// The typed value members of one scope, written once for every class that
// offers them (the manager's slot and map scopes, the facade, the value
// carrier): a getter and a setter for each of the eight value types,
// get<Type><SUFFIX>(name) and set<Type><SUFFIX>(name, value), plus
// getType<SUFFIX>(name) and getValueExists<SUFFIX>(name), all over the value
// list that the expression LIST names.
//
// SUFFIX is appended to every name ("Global" for the slot scope, nothing for
// the map scope). STORAGE is `static` for static members or empty; READONLY is
// `const` for the getters of member functions or empty.
#define TLK2_TYPED_VALUE_MEMBERS(SUFFIX, LIST, STORAGE, READONLY)                                    \
  TLK2_TYPED_VALUE_PAIR(Bool##SUFFIX, bool, bool, LIST, STORAGE, READONLY)                           \
  TLK2_TYPED_VALUE_PAIR(String##SUFFIX, std::string, const std::string&, LIST, STORAGE, READONLY)    \
  TLK2_TYPED_VALUE_PAIR(Int##SUFFIX, std::int32_t, std::int32_t, LIST, STORAGE, READONLY)            \
  TLK2_TYPED_VALUE_PAIR(Float##SUFFIX, float, float, LIST, STORAGE, READONLY)                        \
  TLK2_TYPED_VALUE_PAIR(Color32##SUFFIX, core::Rgba32, const core::Rgba32&, LIST, STORAGE, READONLY) \
  TLK2_TYPED_VALUE_PAIR(Vector2##SUFFIX, core::Vec2, const core::Vec2&, LIST, STORAGE, READONLY)     \
  TLK2_TYPED_VALUE_PAIR(Quaternion##SUFFIX, core::Quat, const core::Quat&, LIST, STORAGE, READONLY)  \
  TLK2_TYPED_VALUE_PAIR(Vector3##SUFFIX, core::Vec3, const core::Vec3&, LIST, STORAGE, READONLY)     \
  STORAGE std::string getType##SUFFIX(std::string_view name) READONLY {                              \
    return ::tlk2::CustomValues::typeOf(LIST, name);                                                 \
  }                                                                                                  \
  STORAGE bool getValueExists##SUFFIX(std::string_view name) READONLY {                              \
    return ::tlk2::CustomValues::exists(LIST, name);                                                 \
  }

// One getter and its setter; used by TLK2_TYPED_VALUE_MEMBERS only.
#define TLK2_TYPED_VALUE_PAIR(NAME, TYPE, PARAMETER, LIST, STORAGE, READONLY) \
  STORAGE TYPE get##NAME(std::string_view name) READONLY {                    \
    return ::tlk2::CustomValues::get<TYPE>(LIST, name);                       \
  }                                                                           \
  STORAGE void set##NAME(std::string_view name, PARAMETER value) {            \
    ::tlk2::CustomValues::set(LIST, name, value);                             \
  }
