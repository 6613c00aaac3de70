#pragma once
// Both boards of an arena match as its states reach them: the player's buildings, their targets, unit
// spawner, hand, processing passes and castle, the opponent's board, and the unit count of each side.

namespace quorvane {

class ArenaOpponentBoard;
class BuildingPlacementHand;
class BuildingRepository;
class BuildingTargetRepository;
class BuildingUnitSpawner;
class Castle;
class IBoardProcessing;
class UnitCountTrackerFactory;

struct ArenaMatchBoards {
    BuildingRepository& playerBuildings;
    BuildingTargetRepository& playerTargets;
    BuildingUnitSpawner& playerSpawner;
    BuildingPlacementHand& playerHand;
    IBoardProcessing& playerProcessing;
    Castle& playerCastle;
    ArenaOpponentBoard& opponent;
    UnitCountTrackerFactory& unitCounts;
};

}  // namespace quorvane
