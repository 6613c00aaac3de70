#pragma once
// One auto-play strategy (content/simulation_settings/): which level-up picks it forces and prefers, which
// runes it forces and prefers, and, with a placement config, that it plays its cards by itself. Its title
// is the last part of its guid ("simulation_settings.default" is "default"), the name the command line
// and the simulators' reports use.

#include "defs/buildings/building_placement_config.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/ref.h"
#include "engine/gfx/color.h"
#include "engine/platform/uniform_random.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class GameplaySimulationSettings {
  public:
    std::string Title() const { return _guid.substr(_guid.rfind('.') + 1); }
    const quorvane::Color& Color() const { return _color; }
    // The n-th level-up pick of a run takes the n-th entry.
    const std::vector<Ref<BaseGameplayUpgrade>>& UpgradesForced() const { return _upgradesForced; }
    const std::vector<Ref<UnitData>>& UnitsPriority() const { return _unitsPriority; }
    const std::vector<Ref<BaseGameplayUpgrade>>& UpgradesPriority() const { return _upgradesPriority; }
    const std::vector<Ref<BaseGameplayUpgrade>>& BossChestUpgradesForced() const {
        return _bossChestUpgradesForced;
    }
    const std::vector<Ref<BaseGameplayUpgrade>>& BossChestUpgradesPriority() const {
        return _bossChestUpgradesPriority;
    }
    bool UseBuildingPlacementSimulation() const { return _buildingPlacementConfig.Get() != nullptr; }
    const quorvane::BuildingPlacementConfig* BuildingPlacementConfig() const {
        return _buildingPlacementConfig.Get();
    }
    bool UseOverrideSeed() const { return _useOverrideSeed; }
    std::int32_t Seed() const { return _seed; }
    // A new opaque colour for the strategy's curves: red, green and blue drawn in that order.
    void RandomizeColor(UniformRandom& random) {
        _color.r = random.Value();
        _color.g = random.Value();
        _color.b = random.Value();
        _color.a = 1;
    }

  private:
    std::string _guid;
    quorvane::Color _color = quorvane::Color{1, 1, 1, 1};
    std::vector<Ref<BaseGameplayUpgrade>> _upgradesForced;
    std::vector<Ref<UnitData>> _unitsPriority;
    std::vector<Ref<BaseGameplayUpgrade>> _upgradesPriority;
    // Boss Chest Upgrade Select
    std::vector<Ref<BaseGameplayUpgrade>> _bossChestUpgradesForced;
    std::vector<Ref<BaseGameplayUpgrade>> _bossChestUpgradesPriority;
    Ref<quorvane::BuildingPlacementConfig> _buildingPlacementConfig;
    bool _useOverrideSeed = false;
    std::int32_t _seed = 0;
    BOOST_DESCRIBE_CLASS(GameplaySimulationSettings, (), (), (),
                         (_guid, _color, _upgradesForced, _unitsPriority, _upgradesPriority,
                          _bossChestUpgradesForced, _bossChestUpgradesPriority, _buildingPlacementConfig,
                          _useOverrideSeed, _seed))
};

}  // namespace quorvane
