#pragma once
// A hero as authored: a collectible card that, while it stands in a slot, lends every unit and building
// the multipliers of its level and its unlocked runes, and brings its unit cards into the runs. Outside
// the modifiers cohort a hero may carry a legacy rune set in place of its own runes.
//
// The attached cards may be replaced at run time by the card-pack cohort; every reader goes through
// AttachedUnitCards(), which sees the replacements.

#include "defs/cards/collectible_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/cards/upgradable_unit_stat_data.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

namespace quorvane {

using UnitCardList = std::vector<const UnitCardItemData*>;

class HeroItemData : public BaseCollectibleItemData {
  public:
    const std::vector<UpgradableUnitStatData>& UpgradeUnitStats() const { return _upgradeUnitStats; }
    // The cohort's list while it replaces cards, else the authored one.
    UnitCardList AttachedUnitCards() const;
    // Unlocked together with the hero and shown on its unlock screen.
    UnitCardList UnlockedUnitCards() const;
    // Null when the hero has none, and then its own runes apply in every cohort.
    const CollectibleModifierSet* LegacyModifiers() const { return _legacyModifiers.Get(); }

    // The first call copies the authored list; a card that is not attached changes nothing.
    void ReplaceAttachedUnitCard(const UnitCardItemData& replacedCard, const UnitCardItemData& card) const;
    void ClearAttachedUnitCardsOverride() const { _attachedUnitCardsOverride.reset(); }

    // One entry per stat row: the row's multiplier at this level, 0 for a row with no levels.
    OrderedMap<UnitStatType, float> GetUnitStatMultipliers(int level) const;

  private:
    std::vector<UpgradableUnitStatData> _upgradeUnitStats;
    std::vector<Ref<UnitCardItemData>> _attachedUnitCards;
    std::vector<Ref<UnitCardItemData>> _unlockedUnitCards;
    Ref<CollectibleModifierSet> _legacyModifiers;
    mutable std::optional<UnitCardList> _attachedUnitCardsOverride;  // run-time only
    BOOST_DESCRIBE_CLASS(HeroItemData, (BaseCollectibleItemData), (), (),
                         (_upgradeUnitStats, _attachedUnitCards, _unlockedUnitCards, _legacyModifiers))
};

}  // namespace quorvane
