/*
 * Maps fixed slots to menu features next to the full feature list, as read-only content filled
 * through the described members. Rules ask for a slot by its accessor, while code that needs every
 * feature walks the collection. The class enforces nothing itself: CheckFeatureRules compares the
 * slots with the collection and with the unlock types. A new slot therefore needs a field, an
 * accessor, an entry in the describe list and a row in the table of CheckConfig.
 */
#pragma once
// Every menu feature of the game (content/feature_configs/), and the named ones that rules look up by
// slot. A named feature must also be in the collection, which is where its run-time item comes from; an
// empty slot names no feature.

#include "defs/features/feature_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class FeatureUnlockConfig {
  public:
    const std::vector<Ref<FeatureItemData>>& Collection() const { return _collection; }

    // The slot accessors return the Ref itself, by reference, so a caller can test for an empty
    // slot before following it. CheckConfig also takes the address of the result, which a return
    // by value would not allow.
    const Ref<FeatureItemData>& StageChestFeature() const { return _stageChestFeature; }
    const Ref<FeatureItemData>& ShopFeature() const { return _shopFeature; }
    const Ref<FeatureItemData>& InventoryFeature() const { return _inventoryFeature; }
    const Ref<FeatureItemData>& PlayerUpgradesFeature() const { return _playerUpgradesFeature; }
    const Ref<FeatureItemData>& DailyRewardsFeature() const { return _dailyRewardsFeature; }
    const Ref<FeatureItemData>& PatrolRewardsFeature() const { return _patrolRewardsFeature; }
    const Ref<FeatureItemData>& EquipmentUpgrades() const { return _equipmentUpgrades; }
    const Ref<FeatureItemData>& HeroFeature() const { return _heroFeature; }
    // Unlike the hero feature and hero selection, this one must not be MANUAL, because no rule of
    // its own would ever unlock it.
    const Ref<FeatureItemData>& HeroUpgrades() const { return _heroUpgrades; }
    const Ref<FeatureItemData>& HeroSelection() const { return _heroSelection; }
    const Ref<FeatureItemData>& HeroCardsTutorial() const { return _heroCardsTutorial; }
    const Ref<FeatureItemData>& UnitCardUpgrades() const { return _unitCardUpgrades; }
    const Ref<FeatureItemData>& DailyStreakQuestFeature() const { return _dailyStreakQuestFeature; }
    const Ref<FeatureItemData>& PvpArenaFeature() const { return _pvpArenaFeature; }
    const Ref<FeatureItemData>& EndlessModeFeature() const { return _endlessModeFeature; }
    const Ref<FeatureItemData>& HardModeFeature() const { return _hardModeFeature; }
    const Ref<FeatureItemData>& SpeedUpFeature() const { return _speedUpFeature; }

  private:
    // Has no accessor; CheckConfig gets the guid for its errors from the database.
    std::string _guid;
    Ref<FeatureItemData> _stageChestFeature;
    Ref<FeatureItemData> _shopFeature;
    Ref<FeatureItemData> _inventoryFeature;
    Ref<FeatureItemData> _playerUpgradesFeature;
    Ref<FeatureItemData> _dailyRewardsFeature;
    Ref<FeatureItemData> _patrolRewardsFeature;
    Ref<FeatureItemData> _equipmentUpgrades;
    Ref<FeatureItemData> _heroFeature;
    Ref<FeatureItemData> _heroUpgrades;
    Ref<FeatureItemData> _heroSelection;
    Ref<FeatureItemData> _heroCardsTutorial;
    Ref<FeatureItemData> _unitCardUpgrades;
    Ref<FeatureItemData> _dailyStreakQuestFeature;
    Ref<FeatureItemData> _pvpArenaFeature;
    Ref<FeatureItemData> _endlessModeFeature;
    Ref<FeatureItemData> _hardModeFeature;
    Ref<FeatureItemData> _speedUpFeature;
    std::vector<Ref<FeatureItemData>> _collection;
    // Boost.Describe sees just the members named here, so a field left out of the list is
    // invisible to code that walks the description.
    BOOST_DESCRIBE_CLASS(FeatureUnlockConfig, (), (), (),
                         (_guid, _stageChestFeature, _shopFeature, _inventoryFeature, _playerUpgradesFeature,
                          _dailyRewardsFeature, _patrolRewardsFeature, _equipmentUpgrades, _heroFeature,
                          _heroUpgrades, _heroSelection, _heroCardsTutorial, _unitCardUpgrades,
                          _dailyStreakQuestFeature, _pvpArenaFeature, _endlessModeFeature, _hardModeFeature,
                          _speedUpFeature, _collection))
};

}  // namespace quorvane
