/*
 * Looks up what a talent gives at a level and words it for display. Modifiers and reward levels
 * follow the same rule: an empty list gives null, which callers turn into empty text or no
 * rewards, and an index out of range takes the nearest entry.
 */
#include "meta/talents/talent_data.h"

#include "meta/stats/base_modifier.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

const BaseModifier* TalentUpgradeData::GetModifierPerLevelIndex(int levelIndex) const {
    const auto& modifiers = _modifiers.modules;
    if (modifiers.empty())
        return nullptr;
    // With two modifiers, level index 5 reads entry 1 and -1 reads entry 0. The empty check must
    // come first, as clamp needs an upper bound not below 0.
    return modifiers[std::clamp(levelIndex, 0, static_cast<int>(modifiers.size()) - 1)].get();
}

std::string TalentUpgradeData::GetDescription(int levelIndex) const {
    const BaseModifier* modifier = GetModifierPerLevelIndex(levelIndex);
    return modifier != nullptr ? modifier->GetDescription() : std::string();
}

std::string TalentRewardLevel::GetDescription() const {
    std::string text;
    for (const RewardData& reward : _rewards) {
        // Puts a line break between rewards, with none before the first or after the last.
        if (!text.empty())
            text += '\n';
        const InventoryItemData* item = reward.InventoryItemData();
        text +=
            fmt::format("Stage Reward: +{} {}", reward.Amount(), item != nullptr ? item->Title() : "Unknown");
    }
    return text;
}

const TalentRewardLevel* TalentRewardData::LevelAt(int levelIndex) const {
    if (_levels.empty())
        return nullptr;
    // Points into _levels, so it is valid only while that vector is unchanged.
    return &_levels[std::clamp(levelIndex, 0, static_cast<int>(_levels.size()) - 1)];
}

Rewards TalentRewardData::GetRewards(int levelIndex) const {
    const TalentRewardLevel* level = LevelAt(levelIndex);
    return level != nullptr ? ToRewards(level->Rewards()) : Rewards();
}

std::string TalentRewardData::GetDescription(int levelIndex) const {
    const TalentRewardLevel* level = LevelAt(levelIndex);
    return level != nullptr ? level->GetDescription() : std::string();
}

}  // namespace quorvane
