#pragma once
// What the reward views need of a granted reward: the item it is, as drawn, and how many. The grant path
// makes these from its rewards; the views never change an inventory themselves.

#include "defs/items/rarity.h"

#include <cstdint>
#include <string>

namespace quorvane {

// Kinds of item that the views place or draw apart from the rest.
enum class ShownItemKind { Other, Experience, UnitCardMaterial, UnitCard, Equipment };

struct ShownReward {
    std::string itemGuid;
    std::string icon;  // sprite name
    std::string title;
    std::int64_t amount = 0;
    ShownItemKind kind = ShownItemKind::Other;
    // The granted reward this shows, handed back to the grant path when it lands; compared, never walked.
    const void* source = nullptr;
    std::string description{};                        // what the item message tells of it
    RarityType equipmentRarity = RarityType::COMMON;  // an equipment item's, which its looks follow
};

}  // namespace quorvane
