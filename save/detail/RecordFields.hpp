#pragma once

#include <cstdint>
#include <string>

#include "core/InvariantText.hpp"
#include "core/RgbaF.hpp"
#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_GameObject.hpp"
#include "save/TLK2_Transform.hpp"

namespace tlk2 {

// The fields of each record, in the order they are stored, each handed to
// `field` as its element name and its value (a string, an integer, a float, a
// flag or a colour), so that building nodes, writing text and bounding the
// text's length all follow one list.
template <class Field>
void visitFields(const TLK2_CustomValue& value, Field&& field) {
  field("id", value.Id);
  field("type", value.Type);
  field("value", value.Value);
}

template <class Field>
void visitFields(const TLK2_GameObject& object, Field&& field) {
  field("ID", object.id);
  field("RscName", object.rsc_Name);
  field("PosX", object.pos_X);
  field("PosY", object.pos_Y);
  field("PosZ", object.pos_Z);
  field("RotX", object.rot_X);
  field("RotY", object.rot_Y);
  field("RotZ", object.rot_Z);
  field("ScaleX", object.scale_X);
  field("ScaleY", object.scale_Y);
  field("ScaleZ", object.scale_Z);
  field("ObjName", object.obj_Name);
  field("MaterialColor", object.mat_clr);
}

template <class Field>
void visitFields(const TLK2_Transform& transform, Field&& field) {
  field("ID", transform.id);
  field("LocPos", transform.pos_local);
  field("PosX", transform.pos_X);
  field("PosY", transform.pos_Y);
  field("PosZ", transform.pos_Z);
  field("LocRot", transform.rot_local);
  field("RotX", transform.rot_X);
  field("RotY", transform.rot_Y);
  field("RotZ", transform.rot_Z);
  field("LocScale", transform.scale_local);
  field("ScaleX", transform.scale_X);
  field("ScaleY", transform.scale_Y);
  field("ScaleZ", transform.scale_Z);
}

inline const char* recordName(const TLK2_CustomValue&) { return "CU"; }
inline const char* recordName(const TLK2_GameObject&) { return "GO"; }
inline const char* recordName(const TLK2_Transform&) { return "IG_TR"; }

// A field value's stored text.
inline const std::string& fieldText(const std::string& text) { return text; }
inline std::string fieldText(std::int32_t number) { return core::formatInt(number); }
inline std::string fieldText(float number) { return core::formatFloat(number); }
inline std::string fieldText(bool flag) { return core::formatBool(flag); }
inline std::string fieldText(const core::RgbaF& colour) { return core::formatColorHex(colour); }

}  // namespace tlk2
