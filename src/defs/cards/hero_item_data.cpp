/*
 * Resolves a hero's card lists and level multipliers, and the hero config's default heroes and
 * unlock texts. Attached cards have two sources: the authored references, and a run-time list that
 * ReplaceAttachedUnitCard copies from them and AttachedUnitCards prefers until it is cleared. Card
 * lists are returned by value, so one fetched earlier does not follow a later replacement.
 */
#include "defs/cards/hero_item_data.h"
#include "defs/cards/hero_config.h"

#include <algorithm>

namespace quorvane {
namespace {

template <class T>
std::vector<const T*> Resolve(const std::vector<Ref<T>>& refs) {
    std::vector<const T*> items;
    for (const Ref<T>& ref : refs)
        if (ref)
            items.push_back(ref.Get());
    return items;
}

}  // namespace

float UpgradableUnitStatData::GetStatMultiplierByLevel(int level) const {
    if (_multiplierByLevel.empty())
        return 0;
    // The empty case has returned above, so the last index is at least 0. With 3 multipliers,
    // level 5 reads index 2.
    const int last = static_cast<int>(_multiplierByLevel.size()) - 1;
    return _multiplierByLevel[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

UnitCardList HeroItemData::AttachedUnitCards() const {
    return _attachedUnitCardsOverride ? *_attachedUnitCardsOverride : Resolve(_attachedUnitCards);
}

UnitCardList HeroItemData::UnlockedUnitCards() const {
    return Resolve(_unlockedUnitCards);
}

void HeroItemData::ReplaceAttachedUnitCard(const UnitCardItemData& replacedCard,
                                           const UnitCardItemData& card) const {
    // Copying only when no list exists lets replacements add up: from cards 1 and 2, replacing 1
    // by 3 and then 3 by 4 leaves 4 and 2.
    if (!_attachedUnitCardsOverride)
        _attachedUnitCardsOverride = Resolve(_attachedUnitCards);
    auto found =
        std::find(_attachedUnitCardsOverride->begin(), _attachedUnitCardsOverride->end(), &replacedCard);
    if (found != _attachedUnitCardsOverride->end())
        *found = &card;
}

OrderedMap<UnitStatType, float> HeroItemData::GetUnitStatMultipliers(int level) const {
    OrderedMap<UnitStatType, float> multipliers;
    for (const UpgradableUnitStatData& row : _upgradeUnitStats)
        multipliers.try_emplace(row.GetUnitStatType(), row.GetStatMultiplierByLevel(level));
    return multipliers;
}

std::vector<const HeroItemData*> HeroConfig::DefaultSelected() const {
    return Resolve(_defaultSelected);
}

const std::string* HeroConfig::GetUnlockItemDescriptionFormat(const InventoryItemData& unlockItem) const {
    // Items match by address and the first entry wins. The result points into this config's own
    // entry, so it must not outlive the config.
    for (const HeroUnlockItemDescription& entry : _unlockItemDescriptions)
        if (entry.UnlockItem() == &unlockItem)
            return &entry.descriptionFormat;
    return nullptr;
}

}  // namespace quorvane
