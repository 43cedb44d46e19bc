/*
 * Sends one typed value to the save system when the broadcast asking for information arrives.
 * start() may first pick a type, a scope and a value at random; drawValue() fills only the field
 * that belongs to the picked type. TLK2_AskForInformations() later reads that same field and
 * passes it to the matching setter, chosen from one of two tables of function pointers. The number
 * in `selected` ties the two switches together, so their cases must stay in step.
 */
#include "save/demo/TK_DemoSender.hpp"

#include <cmath>

#include "core/Euler.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "save/TLK2.hpp"

namespace tlk2 {

// Makes the request reachable by name; the table is built once and shared by all instances.
const host::Operations& TK_DemoSender::operations() const {
  static const host::OperationTable<TK_DemoSender> table{{
      {"TLK2_AskForInformations", &TK_DemoSender::TLK2_AskForInformations},
  }};
  return table;
}

void TK_DemoSender::start() {
  // With `random` off, the type, scope and value stay as they were set on the component.
  if (!random) return;
  host::Random& draw = world().random();
  // Integer draws here count on range() leaving out its upper bound: 0 to 7 for the type, and 0 or
  // 1 for the scope, where 1 means map scope.
  selected = draw.range(0, kTypeCount);
  mapValue = draw.range(0, 2) == 1;
  drawValue();
}

float TK_DemoSender::drawRoundedFloat() {
  const double drawn = world().random().range(0.f, 1e10f);
  // Scales to hundredths, rounds and scales back: 3.14159 becomes 314.159, then 314, then 3.14.
  // The work is done in double because products reach 1e12, far beyond what a float holds to the
  // unit.
  return static_cast<float>(std::round(drawn * 100.0) / 100.0);
}

core::Vec3 TK_DemoSender::drawRoundedVector3() {
  // A braced list draws its elements in order: x, then y, then z.
  return core::Vec3{drawRoundedFloat(), drawRoundedFloat(), drawRoundedFloat()};
}

void TK_DemoSender::drawValue() {
  host::Random& draw = world().random();
  switch (selected) {
    case 0:
      boolSend = draw.range(0, 2) == 1;
      break;
    case 1:
      // From 1: the first name is never drawn.
      stringSend = randomString[static_cast<std::size_t>(draw.range(1, kNameCount))];
      break;
    case 2:
      // The limit stays below the 32-bit maximum of 2147483647.
      intSend = draw.range(0, 999999999);
      break;
    case 3:
      floatSend = drawRoundedFloat();
      break;
    case 4:
      // Braces make the four draws run left to right: red, green, blue, alpha.
      color32Send = {
          static_cast<std::uint8_t>(draw.range(0, 256)), static_cast<std::uint8_t>(draw.range(0, 256)),
          static_cast<std::uint8_t>(draw.range(0, 256)), static_cast<std::uint8_t>(draw.range(0, 256))};
      break;
    case 5:
      vector2Send = {drawRoundedFloat(), drawRoundedFloat()};
      break;
    case 6:
      // The three floats are taken as Euler angles, so the result is a rotation and not four
      // unrelated numbers.
      quaternionSend = core::eulerToQuat(drawRoundedVector3());
      break;
    default:
      vector3Send = drawRoundedVector3();
      break;
  }
}

namespace {

// The typed set operations of one scope of the facade.
struct ScopeSetters {
  void (*setBool)(std::string_view, bool);
  void (*setString)(std::string_view, const std::string&);
  void (*setInt)(std::string_view, std::int32_t);
  void (*setFloat)(std::string_view, float);
  void (*setColor32)(std::string_view, const core::Rgba32&);
  void (*setVector2)(std::string_view, const core::Vec2&);
  void (*setQuaternion)(std::string_view, const core::Quat&);
  void (*setVector3)(std::string_view, const core::Vec3&);
};

// Filled by position, so the order must match the struct. All eight parameter types differ, so a
// setter in the wrong place does not compile; swapping the map and slot tables would.
constexpr ScopeSetters kMapScope{&TLK2::setBool,       &TLK2::setString,  &TLK2::setInt,
                                 &TLK2::setFloat,      &TLK2::setColor32, &TLK2::setVector2,
                                 &TLK2::setQuaternion, &TLK2::setVector3};
constexpr ScopeSetters kSlotScope{
    &TLK2::setBoolGlobal,    &TLK2::setStringGlobal,  &TLK2::setIntGlobal,        &TLK2::setFloatGlobal,
    &TLK2::setColor32Global, &TLK2::setVector2Global, &TLK2::setQuaternionGlobal, &TLK2::setVector3Global};

}  // namespace

void TK_DemoSender::TLK2_AskForInformations() {
  // An object called "Cube" sends "Cube's Value"; senders on objects with equal names therefore
  // use the same value name.
  const std::string name = gameObject().name() + "'s Value";
  const ScopeSetters& scope = mapValue ? kMapScope : kSlotScope;
  switch (selected) {
    case 0:
      scope.setBool(name, boolSend);
      break;
    case 1:
      scope.setString(name, stringSend);
      break;
    case 2:
      scope.setInt(name, intSend);
      break;
    case 3:
      scope.setFloat(name, floatSend);
      break;
    case 4:
      scope.setColor32(name, color32Send);
      break;
    case 5:
      scope.setVector2(name, vector2Send);
      break;
    case 6:
      scope.setQuaternion(name, quaternionSend);
      break;
    case 7:
      scope.setVector3(name, vector3Send);
      break;
    // `selected` is a public field, so it can hold a number outside 0 to 7; nothing is sent then.
    default:
      break;
  }
}

}  // namespace tlk2
