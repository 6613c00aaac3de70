#pragma once
// The unit cards' settings: their collection, the normal level-up table and the one-time reward of a newly
// unlocked card; and cohort B's tables, which switch the unit cards' and heroes' level-up tables, and its
// boss chest runes.

#include "defs/cards/collectible_collection.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/reward.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

using UnitCardCollection = BaseCollectibleCollection<UnitCardItemData>;

class UnitCardConfig : public BaseCollectibleConfig<UnitCardItemData> {
  public:
    const RewardData& UnlockReward() const { return _unlockReward; }

  private:
    // Unlock Reward
    RewardData _unlockReward;
    BOOST_DESCRIBE_CLASS(UnitCardConfig, (BaseCollectibleConfig<UnitCardItemData>), (), (), (_unlockReward))
};

class ModifiersCohortConfig {
  public:
    const std::string& Guid() const { return _guid; }
    const CollectibleLevelUpCollection& UnitCardLevelUp() const { return *_unitCardLevelUp; }
    const CollectibleLevelUpCollection& HeroLevelUp() const { return *_heroLevelUp; }
    // Null when cohort B has no runes of its own.
    const BossChestUpgradeCollection* BossChestUpgrades() const { return _bossChestUpgrades.Get(); }

  private:
    std::string _guid;
    // Unit Cards
    Ref<CollectibleLevelUpCollection> _unitCardLevelUp;
    // Heroes
    Ref<CollectibleLevelUpCollection> _heroLevelUp;
    // Boss Chest
    Ref<BossChestUpgradeCollection> _bossChestUpgrades;
    BOOST_DESCRIBE_CLASS(ModifiersCohortConfig, (), (), (),
                         (_guid, _unitCardLevelUp, _heroLevelUp, _bossChestUpgrades))
};

}  // namespace quorvane
