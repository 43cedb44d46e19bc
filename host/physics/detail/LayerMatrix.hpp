#pragma once

#include <array>
#include <cstdint>

namespace host::detail {

// Which object layers (0..31) have colliders that meet; all do at first.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

  // Sets both ways round; a layer outside 0..31 changes nothing.
  void set(int a, int b, bool meet) {
    if (!valid(a) || !valid(b)) return;
    setBit(a, b, meet);
    setBit(b, a, meet);
  }

  // Whether colliders on layers a and b meet; never for a layer outside 0..31.
  bool meet(int a, int b) const {
    return valid(a) && valid(b) && (rows_[index(a)] & bit(b)) != 0;
  }

 private:
  static bool valid(int layer) { return layer >= 0 && layer < 32; }
  static std::size_t index(int layer) { return static_cast<std::size_t>(layer); }
  static std::uint32_t bit(int layer) { return 1u << static_cast<unsigned>(layer); }
  void setBit(int row, int column, bool meet) {
    std::uint32_t& bits = rows_[index(row)];
    bits = meet ? (bits | bit(column)) : (bits & ~bit(column));
  }

  std::array<std::uint32_t, 32> rows_{};
};

}  // namespace host::detail
