#pragma once
// The player level table (content/player_levels/): per level index, the experience that passes the level
// and what passing it pays. Every level past the table repeats its last entry.

#include "defs/items/reward.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class PlayerLevelUpData {
  public:
    // Content keeps it above 0, or a level-up would never end.
    int Experience() const { return _experienceAmount; }
    // A new list on every read.
    quorvane::Rewards Rewards() const { return ToRewards(_rewards); }

  private:
    int _experienceAmount = 0;
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(PlayerLevelUpData, (), (), (), (_experienceAmount, _rewards))
};

class PlayerLevelUpConfig {
  public:
    // The entry at the level clamped into the table; content keeps the table non-empty.
    const PlayerLevelUpData& GetDataByLevel(int level) const;
    const std::vector<PlayerLevelUpData>& LevelUpDataByLevel() const { return _levelUpDataByLevel; }

  private:
    std::string _guid;
    std::vector<PlayerLevelUpData> _levelUpDataByLevel;
    BOOST_DESCRIBE_CLASS(PlayerLevelUpConfig, (), (), (), (_guid, _levelUpDataByLevel))
};

}  // namespace quorvane
