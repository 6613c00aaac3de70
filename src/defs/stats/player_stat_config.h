#pragma once
// The authored side of the castle's stats: the value each starts from, the title and icon each shows,
// and the main stat of an equipment item or collectible card, which grows with rarity and level.

#include "defs/items/rarity.h"
#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

namespace quorvane {

class PlayerStatConfig {
  public:
    PlayerStatConfig() = default;
    explicit PlayerStatConfig(OrderedMap<PlayerStatType, float> stats) : _stats(std::move(stats)) {}

    // The starting value of each castle stat.
    const OrderedMap<PlayerStatType, float>& Stats() const { return _stats; }

  private:
    std::string _guid;
    OrderedMap<PlayerStatType, float> _stats;
    BOOST_DESCRIBE_CLASS(PlayerStatConfig, (), (), (), (_guid, _stats))
};

struct StatInfo {
    std::string title;
    SpriteName icon;
    float power = 0;  // authored for the screens; no formula reads it
};
BOOST_DESCRIBE_STRUCT(StatInfo, (), (title, icon, power))

class PlayerStatInfoCollection {
  public:
    // A new list, in the collection's order.
    std::vector<PlayerStatType> StatTypes() const;
    // Null for a stat the collection does not describe.
    const StatInfo* GetStatInfo(PlayerStatType type) const;

  private:
    std::string _guid;
    OrderedMap<PlayerStatType, StatInfo> _stats;
    BOOST_DESCRIBE_CLASS(PlayerStatInfoCollection, (), (), (), (_guid, _stats))
};

class UpgradablePlayerStatData {
  public:
    UpgradablePlayerStatData() = default;
    UpgradablePlayerStatData(PlayerStatType type, std::vector<float> valueByRarity,
                             std::vector<float> multiplierByLevel)
        : _playerStatType(type),
          _valueByRarity(std::move(valueByRarity)),
          _multiplierByLevel(std::move(multiplierByLevel)) {}

    PlayerStatType GetPlayerStatType() const { return _playerStatType; }
    // The rarity's value times the level's multiplier, each index clamped to its list; 0 when either
    // list is empty.
    float GetStatValue(RarityType rarity, int level) const;
    // One entry per level: its length decides how far an item levels.
    const std::vector<float>& MultiplierByLevel() const { return _multiplierByLevel; }

  private:
    PlayerStatType _playerStatType = PlayerStatType::HEALTH_POINT;
    std::vector<float> _valueByRarity;
    std::vector<float> _multiplierByLevel;
    BOOST_DESCRIBE_CLASS(UpgradablePlayerStatData, (), (), (),
                         (_playerStatType, _valueByRarity, _multiplierByLevel))
};

}  // namespace quorvane
