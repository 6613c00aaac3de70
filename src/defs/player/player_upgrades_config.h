#pragma once
// The player upgrade track (content/player_upgrades/): one fixed line of permanent upgrades in buying
// order, each with its price, its stat modifier and the player level index it needs.
//
// A step names its modifier by guid; the stat sheet, which owns the modifier kinds, resolves and applies
// it. The authoring operations keep the track in level order; the running game never calls them.

#include "defs/items/price_data.h"
#include "defs/stats/stat_types.h"
#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class PlayerUpgradeData {
  public:
    const SpriteName& Icon() const { return _icon; }
    // 0-based, shown as the number + 1.
    int RequiredLevel() const { return _requiredLevel; }
    void SetRequiredLevel(int level) { _requiredLevel = level; }
    const std::string& Modifier() const { return _modifier; }
    const PriceData& Price() const { return _price; }
    // Authoring: this step needs a lower level than the one before it.
    bool IsWrongOrder() const { return _isWrongOrder; }
    void SetIcon(SpriteName icon) { _icon = std::move(icon); }

  private:
    friend class PlayerUpgradesConfig;

    SpriteName _icon;
    int _requiredLevel = 0;
    std::string _modifier;  // the guid of a stat modifier
    PriceData _price;
    bool _isWrongOrder = false;
    BOOST_DESCRIBE_CLASS(PlayerUpgradeData, (), (), (),
                         (_icon, _requiredLevel, _modifier, _price, _isWrongOrder))
};

class PlayerUpgradesConfig {
  public:
    const std::string& Guid() const { return _guid; }
    const std::vector<PlayerUpgradeData>& Upgrades() const { return _upgrades; }
    bool IsWrongOrder() const { return _isWrongOrder; }

    // Authoring: marks every step that needs a lower level than the one before it, and then the track.
    void ValidateOrder();
    // Authoring: a stable sort by required level, then ValidateOrder.
    void SortElements();
    // Authoring: levels 3, 3, 3, 4, 4, 4, 5, ... in track order.
    void ReconfigureRequiredLevels();
    // Authoring: gives every step the icon that `iconForModifier` finds for its modifier's guid, where it
    // finds one, and returns how many steps got one.
    int SetupIcons(const std::function<const SpriteName*(const std::string& modifier)>& iconForModifier);

    // The track's icons for the stats its steps raise; none for any other stat.
    const SpriteName* GetPlayerAddStatIcon(PlayerStatType statType) const;
    const SpriteName* GetUnitMultiplyStatIcon(UnitStatType statType) const;

  private:
    std::string _guid;
    std::vector<PlayerUpgradeData> _upgrades;
    bool _isWrongOrder = false;
    SpriteName _playerHealthPointIcon;
    SpriteName _playerArmorIcon;
    SpriteName _unitHpIcon;
    SpriteName _unitDamageIcon;
    BOOST_DESCRIBE_CLASS(PlayerUpgradesConfig, (), (), (),
                         (_guid, _upgrades, _isWrongOrder, _playerHealthPointIcon, _playerArmorIcon,
                          _unitHpIcon, _unitDamageIcon))
};

}  // namespace quorvane
