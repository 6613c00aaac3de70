#pragma once
// The arena's computer opponent: it picks a strategy when the match starts, is dealt one card for every
// card the player picks, opens locked slots with the stake tokens it is given and plays its cards onto its
// own board, which is made of the stage game's board classes like the player's.
//
// The strategy: the debug override, else the first matches' strategy of this match's number, else one
// drawn from the tier's pool for after a win or a loss, avoiding those met lately. With none, the opponent
// is dealt nothing and places nothing for the whole match; that is logged.
//
// A card for a pick: the tier's weak card when its chance comes up; else the strategy's forced card of
// that position; else, in the first rounds, a unit-spawn card when the player is ahead on castle health by
// the strategy's gap or a weaker card when behind by it; else a preferred card at the strategy's chance,
// else any card of its pool.

#include "defs/arena/arena_strategy_data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class ArenaConfig;
class ArenaTierData;
class ArenaWaveSystem;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingSlotGrid;
class BuildingUpgradeRuntime;
class Castle;
class UniformRandom;

// What the opponent knows of the player's standing in the arena.
struct ArenaStanding {
    // Matches fought, this one included.
    int fightCount = 0;
    const ArenaTierData* tier = nullptr;
    bool isAfterWin = false;
    const std::vector<std::string>* recentStrategyNames = nullptr;
    // Records a strategy as met; none: nothing is recorded.
    std::function<void(const std::string&)> addRecentStrategy;
};

// The opponent's own board.
struct ArenaEnemyBoard {
    BuildingSlotGrid& grid;
    BuildingPlacementHand& hand;
    BuildingPlacementSystem& placement;
};

class ArenaEnemyController {
  public:
    ArenaEnemyController(const ArenaConfig& config, const ArenaWaveSystem& waves, ArenaEnemyBoard board,
                         UniformRandom& random)
        : _config(config), _waves(waves), _board(board), _random(random) {}

    void OverrideStrategy(const ArenaEnemyStrategyData* strategy) { _strategyOverride = strategy; }
    // The castles whose health the first rounds' adaptive rule compares.
    void SetCastles(const Castle* playerCastle, const Castle* enemyCastle) {
        _playerCastle = playerCastle;
        _enemyCastle = enemyCastle;
    }
    // Chooses the strategy for the match.
    void Initialize(const ArenaStanding& standing);

    const ArenaEnemyStrategyData* ActiveStrategy() const { return _activeStrategy; }
    const std::vector<const AddBuildingUpgrade*>& PendingBuildings() const { return _pendingBuildings; }
    int TotalReceivedCount() const { return _totalReceivedCount; }
    int AvailableCoins() const { return _availableCoins; }

    // One card for one pick of the player.
    void ReceiveRandomCard();
    // The cards dealt this round go into the hand.
    void PreparePendingBuildings();
    bool HasExpandableSlots() const;
    // Opens a random locked slot beside an open one for a coin; false with no coin or no such slot.
    bool TryExpandRandomSlot();
    // Plays the hand's first card, or drops it when it finds no place; false with an empty hand.
    bool PlaceNextBuilding();
    void PlaceAllPendingBuildings();
    void ReceiveShards(int amount) { _availableCoins += amount; }

  private:
    const AddBuildingUpgrade* ChooseCard() const;
    const AddBuildingUpgrade* AdaptiveCard() const;
    const AddBuildingUpgrade* PriorityCard() const;
    const AddBuildingUpgrade* Pick(const std::vector<const AddBuildingUpgrade*>& cards) const;
    void PlaceBuilding(const std::shared_ptr<BuildingUpgradeRuntime>& card);
    float CastleGap() const;

    const ArenaConfig& _config;
    const ArenaWaveSystem& _waves;
    ArenaEnemyBoard _board;
    UniformRandom& _random;
    const Castle* _playerCastle = nullptr;
    const Castle* _enemyCastle = nullptr;
    const ArenaTierData* _tier = nullptr;
    const ArenaEnemyStrategyData* _strategyOverride = nullptr;
    const ArenaEnemyStrategyData* _activeStrategy = nullptr;
    std::vector<const AddBuildingUpgrade*> _pendingBuildings;
    std::vector<const AddBuildingUpgrade*> _adaptiveStrongCards;
    std::vector<const AddBuildingUpgrade*> _adaptiveWeakCards;
    int _totalReceivedCount = 0;
    int _availableCoins = 0;
};

}  // namespace quorvane
