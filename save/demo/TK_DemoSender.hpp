#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Quat.hpp"
#include "core/Rgba32.hpp"
#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace tlk2 {

// Answers each information request with one typed value, named after its
// object + "'s Value": the set operation that `selected` picks (in the order
// of `options`), at map scope or slot scope. With `random` on it draws which
// one, the scope and the value before its first frame.
class TK_DemoSender : public host::Component {
 public:
  static constexpr int kTypeCount = 8;
  static constexpr int kNameCount = 20;

  int selected = 0;
  std::array<std::string, kTypeCount> options{"setBool",    "setString",  "setInt",        "setFloat",
                                              "setColor32", "setVector2", "setQuaternion", "setVector3"};
  int rNameInt = 0;
  std::array<std::string, kNameCount> randomString{
      "Rinfin",  "Lia-eth",    "Daedhros", "Ga-nyë",      "Ena",         "Rielty", "Riladan",
      "Finel",   "Rionel",     "Gilleon",  "Tororthurin", "Rionazbeleg", "Fëimor", "Renmo",
      "Mithaeg", "Dhonrandan", "Hirfin",   "Gnorca",      "Gathane",     "Wendan"};
  bool boolSend = false;
  std::string stringSend;
  std::int32_t intSend = 0;
  float floatSend = 0.f;
  core::Rgba32 color32Send;
  core::Vec2 vector2Send;
  core::Quat quaternionSend;
  core::Vec3 vector3Send;
  bool random = false;
  bool mapValue = true;

  void start() override;
  void TLK2_AskForInformations();

  const host::Operations& operations() const override;

 private:
  void drawValue();
  // A float in [0, 1e10], rounded to 2 decimals.
  float drawRoundedFloat();
  // Three such floats, drawn x first.
  core::Vec3 drawRoundedVector3();
};

}  // namespace tlk2
