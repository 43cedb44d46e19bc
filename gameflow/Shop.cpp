/*
 * Empty bodies for the shop's three operations: calling them changes nothing.
 */
#include "gameflow/Shop.hpp"

namespace gameflow {

void Shop::GibeRifle() {}
void Shop::GibeAmmo() {}
void Shop::GibeHealth() {}

}  // namespace gameflow
