#pragma once
// How the arena's computer opponent plays (content/arena/strategies/): the cards it draws from, the cards
// it is dealt first, the cards it prefers, how it answers a castle-health gap in the first rounds, and
// where it places each card. A strategy's guid names it in the player's list of strategies met lately.
//
// A pool (content/arena/strategy_pools/) holds a tier's strategies: those for after a won match and those
// for after a lost one.

#include "defs/buildings/building_placement_config.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class UniformRandom;

class ArenaEnemyStrategyData {
  public:
    static constexpr float DEFAULT_PRIORITY_CHANCE = 0.4f;
    static constexpr int DEFAULT_ADAPTIVE_ROUNDS = 3;
    static constexpr float DEFAULT_ADAPTIVE_HP_GAP = 0.25f;

    const std::string& Guid() const { return _guid; }
    const std::vector<Ref<AddBuildingUpgrade>>& AvailableCards() const { return _availableCards; }
    const std::vector<Ref<BaseGameplayUpgrade>>& UpgradesForced() const { return _upgradesForced; }
    const std::vector<Ref<BaseGameplayUpgrade>>& UpgradesPriority() const { return _upgradesPriority; }
    float PriorityChance() const { return _priorityChance; }
    int AdaptiveRounds() const { return _adaptiveRounds; }
    float AdaptiveHpGap() const { return _adaptiveHpGap; }
    // Null: every card goes to a random free slot.
    const quorvane::BuildingPlacementConfig* BuildingPlacementConfig() const {
        return _buildingPlacementConfig.Get();
    }

  private:
    std::string _guid;
    std::vector<Ref<AddBuildingUpgrade>> _availableCards;
    std::vector<Ref<BaseGameplayUpgrade>> _upgradesForced;
    std::vector<Ref<BaseGameplayUpgrade>> _upgradesPriority;
    float _priorityChance = DEFAULT_PRIORITY_CHANCE;
    int _adaptiveRounds = DEFAULT_ADAPTIVE_ROUNDS;
    float _adaptiveHpGap = DEFAULT_ADAPTIVE_HP_GAP;
    Ref<quorvane::BuildingPlacementConfig> _buildingPlacementConfig;
    BOOST_DESCRIBE_CLASS(ArenaEnemyStrategyData, (), (), (),
                         (_guid, _availableCards, _upgradesForced, _upgradesPriority, _priorityChance,
                          _adaptiveRounds, _adaptiveHpGap, _buildingPlacementConfig))
};

class ArenaStrategyPoolData {
  public:
    const std::string& Guid() const { return _guid; }
    const std::vector<Ref<ArenaEnemyStrategyData>>& AfterWinStrategies() const { return _afterWinStrategies; }
    const std::vector<Ref<ArenaEnemyStrategyData>>& AfterLoseStrategies() const {
        return _afterLoseStrategies;
    }

    // The list for the last match's outcome without the strategies met lately; the whole list when every
    // one of them was.
    std::vector<const ArenaEnemyStrategyData*> GetCandidates(
        bool isAfterWin, const std::vector<std::string>& recentNames) const;
    // One of the candidates, drawn uniformly; null when the list is empty.
    const ArenaEnemyStrategyData* GetRandomStrategy(bool isAfterWin,
                                                    const std::vector<std::string>& recentNames,
                                                    UniformRandom& random) const;

  private:
    std::string _guid;
    std::vector<Ref<ArenaEnemyStrategyData>> _afterWinStrategies;
    std::vector<Ref<ArenaEnemyStrategyData>> _afterLoseStrategies;
    BOOST_DESCRIBE_CLASS(ArenaStrategyPoolData, (), (), (),
                         (_guid, _afterWinStrategies, _afterLoseStrategies))
};

}  // namespace quorvane
