#pragma once
// The weighted pick behind every in-run upgrade draw: offers, rerolls, random building cards, the
// mini-games and the debug tools. A list of one gives its entry without drawing, so a seeded channel
// moves only when there is a choice; weights that add up to 0 or less give a uniform pick by index.

#include "core/random/random_service.h"

#include <string_view>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

struct GameplayUpgradeExtensions {
    // Null for an empty list.
    static const BaseGameplayUpgrade* GetRandomWeighted(const std::vector<const BaseGameplayUpgrade*>& list,
                                                        std::string_view channel = RandomChannels::Upgrade);
};

}  // namespace quorvane
