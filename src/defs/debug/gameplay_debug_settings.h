#pragma once
// Debug overrides that a stage may carry for development runs with the stage forced: the heroes to field
// instead of the player's, unit cards unlocked for the battle and their level, how many player upgrades
// count as bought, whether levels and upgrades apply at all (else enemies keep their base stats), and
// whether rock-paper-scissors plays itself. A run of the auto-play command ignores them.

#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

class GameplayDebugUnitSettings {
  public:
    const HeroItemData* UnitCollectibleData() const { return _unitCollectibleData.Get(); }
    // The hero's level index.
    std::int32_t Level() const { return _level; }
    bool ShowLevel() const { return _showLevel; }
    void SetShowLevel(bool showLevel) { _showLevel = showLevel; }

  private:
    Ref<HeroItemData> _unitCollectibleData;
    std::int32_t _level = 0;
    bool _showLevel = false;
    BOOST_DESCRIBE_CLASS(GameplayDebugUnitSettings, (), (), (), (_unitCollectibleData, _level, _showLevel))
};

class GameplayDebugStageSettings {
  public:
    const std::vector<GameplayDebugUnitSettings>& UnitOverrides() const { return _unitOverrides; }
    const std::vector<Ref<UnitCardItemData>>& ExtraUnitCards() const { return _extraUnitCards; }
    std::int32_t UnitCardLevel() const { return _unitCardLevel; }
    std::int32_t PlayerUpgradeIndex() const { return _playerUpgradeIndex; }
    bool UseUnitPowerMultipliersAndPlayerUpgrades() const {
        return _useUnitPowerMultipliersAndPlayerUpgrades;
    }
    bool AutoApplyRPS() const { return _autoApplyRPS; }
    // A hero's level is shown only where levels apply.
    void UpdateUnitLevelVisibility() {
        for (GameplayDebugUnitSettings& unit : _unitOverrides)
            unit.SetShowLevel(_useUnitPowerMultipliersAndPlayerUpgrades);
    }

  private:
    std::vector<GameplayDebugUnitSettings> _unitOverrides;
    std::vector<Ref<UnitCardItemData>> _extraUnitCards;
    std::int32_t _unitCardLevel = 0;
    std::int32_t _playerUpgradeIndex = 0;
    bool _useUnitPowerMultipliersAndPlayerUpgrades = false;
    bool _autoApplyRPS = false;
    BOOST_DESCRIBE_CLASS(GameplayDebugStageSettings, (), (), (),
                         (_unitOverrides, _extraUnitCards, _unitCardLevel, _playerUpgradeIndex,
                          _useUnitPowerMultipliersAndPlayerUpgrades, _autoApplyRPS))
};

}  // namespace quorvane
