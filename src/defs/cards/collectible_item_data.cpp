/*
 * Works out what a card gives at a level: its stat values, taken at the rarity that counts at that
 * moment, and the runes unlocked so far. Both member forms of GetUnlockedModifiers resolve the
 * card's own modifiers and pass them to the static one, which alone holds the unlock rule and also
 * accepts a list from elsewhere. The lists are built anew on each call, so a rarity override shows
 * in the next result.
 */
#include "defs/cards/collectible_item_data.h"

#include "engine/base/log.h"

namespace quorvane {
namespace {

// An empty reference leaves no gap: the modifiers after it move up one place, and a modifier's
// place is what pairs it with its level requirement.
ModifierList Resolve(const std::vector<Ref<BaseModifier>>& refs) {
    ModifierList modifiers;
    modifiers.reserve(refs.size());
    for (const Ref<BaseModifier>& ref : refs)
        if (ref)
            modifiers.push_back(ref.Get());
    return modifiers;
}

}  // namespace

int CollectibleModifierLevelRequirements::GetRequiredLevelIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_values.size())) {
        log::Error("Index {} is out of range for values array.", index);
        return -1;
    }
    return _values[static_cast<std::size_t>(index)];
}

ModifierList CollectibleModifierSet::Modifiers() const {
    return Resolve(_modifiers);
}

ModifierList BaseCollectibleItemData::Modifiers() const {
    return Resolve(_modifiers);
}

OrderedMap<PlayerStatType, float> BaseCollectibleItemData::GetPlayerStats(int level) const {
    OrderedMap<PlayerStatType, float> stats;
    for (const UpgradablePlayerStatData& row : _upgradePlayerStats)
        stats.try_emplace(row.GetPlayerStatType(), row.GetStatValue(Rarity(), level));
    return stats;
}

ModifierList BaseCollectibleItemData::GetUnlockedModifiers(int level) const {
    return GetUnlockedModifiers(Modifiers(), level, _levelRequirements);
}

ModifierList BaseCollectibleItemData::GetUnlockedModifiers(
    int level, const CollectibleModifierLevelRequirements& requirements) const {
    return GetUnlockedModifiers(Modifiers(), level, requirements);
}

ModifierList BaseCollectibleItemData::GetUnlockedModifiers(
    const ModifierList& modifiers, int level, const CollectibleModifierLevelRequirements& requirements) {
    const std::vector<int>& values = requirements.Values();
    ModifierList unlocked;
    // Stops at the first unmet requirement. With requirements 0, 3, 5 and four modifiers, level 4
    // unlocks two, and level 9 unlocks three because the fourth has no requirement.
    for (std::size_t i = 0; i < modifiers.size() && i < values.size() && level >= values[i]; ++i)
        unlocked.push_back(modifiers[i]);
    return unlocked;
}

}  // namespace quorvane
