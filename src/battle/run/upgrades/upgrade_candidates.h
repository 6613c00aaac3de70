#pragma once
// The list operations of offer building over candidate upgrades, which keep the pool's order.

#include "battle/run/upgrades/gameplay_upgrade_extensions.h"

#include <algorithm>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;

namespace upgrade_candidates {

using Candidates = std::vector<const BaseGameplayUpgrade*>;

inline bool Contains(const Candidates& list, const BaseGameplayUpgrade* upgrade) {
    return std::find(list.begin(), list.end(), upgrade) != list.end();
}

inline void Erase(Candidates& list, const BaseGameplayUpgrade* upgrade) {
    const auto it = std::find(list.begin(), list.end(), upgrade);
    if (it != list.end())
        list.erase(it);
}

inline Candidates Without(const Candidates& list, const Candidates& excluded) {
    Candidates kept;
    for (const BaseGameplayUpgrade* upgrade : list)
        if (!Contains(excluded, upgrade))
            kept.push_back(upgrade);
    return kept;
}

// A weighted pick taken out of the list; null when it is empty.
inline const BaseGameplayUpgrade* TakeWeighted(Candidates& list) {
    const BaseGameplayUpgrade* picked = GameplayUpgradeExtensions::GetRandomWeighted(list);
    if (picked != nullptr)
        Erase(list, picked);
    return picked;
}

}  // namespace upgrade_candidates
}  // namespace quorvane
