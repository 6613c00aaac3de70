#pragma once
// The card art in a rarity's colours, for every card tile and popup of the card screens.

#include "defs/items/rarity.h"

#include <string>

namespace quorvane {

std::string CardFrameOf(const RarityConfig& rarityConfig, RarityType rarity);

}  // namespace quorvane
