/*
 * Draws one upgrade with a chance proportional to its weight, by walking a running total up to a
 * random point within the weight sum.
 */
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"

#include "defs/upgrades/base_gameplay_upgrade.h"

namespace quorvane {

const BaseGameplayUpgrade* GameplayUpgradeExtensions::GetRandomWeighted(
    const std::vector<const BaseGameplayUpgrade*>& list, std::string_view channel) {
    if (list.empty())
        return nullptr;
    if (list.size() == 1)
        return list.front();
    float sum = 0;
    for (const BaseGameplayUpgrade* upgrade : list)
        sum += upgrade->Weight();
    // Without any positive total, every entry gets an equal chance.
    if (sum <= 0)
        return list[RandomService::GetInt(0, static_cast<std::int32_t>(list.size()), channel)];
    const float r = RandomService::GetFloat(0, sum, channel);
    float total = 0;
    for (const BaseGameplayUpgrade* upgrade : list) {
        total += upgrade->Weight();
        // With weights 1 and 3, a draw of 0.5 returns the first and 2.5 the second.
        if (r <= total)
            return upgrade;
    }
    // Rounding can leave the running total just short of the draw.
    return list.back();
}

}  // namespace quorvane
