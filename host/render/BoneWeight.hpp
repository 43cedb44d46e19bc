#pragma once

namespace host {

// The skinning of one vertex: up to four bones (indices into the renderer's
// bone list) and how much each of them moves the vertex.
struct BoneWeight {
  int boneIndex0 = 0;
  int boneIndex1 = 0;
  int boneIndex2 = 0;
  int boneIndex3 = 0;
  float weight0 = 0.f;
  float weight1 = 0.f;
  float weight2 = 0.f;
  float weight3 = 0.f;

  friend constexpr bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

}  // namespace host
