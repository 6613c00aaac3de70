#pragma once
// The heroes' settings: their collection and default level-up table, the heroes put into the slots of a
// fresh profile, the number of slots, whether new heroes fill free slots by themselves, the hero whose
// unlock brings the hero selection feature, the one-time reward of a newly unlocked hero and the texts
// of heroes unlocked by collecting an item.

#include "defs/cards/collectible_collection.h"
#include "defs/cards/hero_item_data.h"
#include "defs/items/reward.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

using HeroCollection = BaseCollectibleCollection<HeroItemData>;

struct HeroUnlockItemDescription {
    Ref<InventoryItemData> unlockItem;
    std::string descriptionFormat;  // {0} the amount held, {1} the amount required

    const InventoryItemData* UnlockItem() const { return unlockItem.Get(); }
    const std::string& DescriptionFormat() const { return descriptionFormat; }
};
BOOST_DESCRIBE_STRUCT(HeroUnlockItemDescription, (), (unlockItem, descriptionFormat))

class HeroConfig : public BaseCollectibleConfig<HeroItemData> {
  public:
    std::vector<const HeroItemData*> DefaultSelected() const;
    int MaxSelectableHeroes() const { return _maxSelectableHeroes; }
    bool AutoSelect() const { return _autoSelect; }
    const HeroItemData* HeroSelectionTriggerHero() const { return _heroSelectionTriggerHero.Get(); }
    const RewardData& UnlockReward() const { return _unlockReward; }
    // Null when no entry names the item.
    const std::string* GetUnlockItemDescriptionFormat(const InventoryItemData& unlockItem) const;

  private:
    std::vector<Ref<HeroItemData>> _defaultSelected;
    int _maxSelectableHeroes = 3;
    bool _autoSelect = false;
    Ref<HeroItemData> _heroSelectionTriggerHero;
    RewardData _unlockReward;
    std::vector<HeroUnlockItemDescription> _unlockItemDescriptions;
    BOOST_DESCRIBE_CLASS(HeroConfig, (BaseCollectibleConfig<HeroItemData>), (), (),
                         (_defaultSelected, _maxSelectableHeroes, _autoSelect, _heroSelectionTriggerHero,
                          _unlockReward, _unlockItemDescriptions))
};

}  // namespace quorvane
