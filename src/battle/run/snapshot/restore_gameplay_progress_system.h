#pragma once
// Writes the state of a run into the application's snapshot, and reads it back into the battle when a
// resumed run starts. One per battle scene.
//
// The snapshot is refreshed when each placement phase starts and, through the snapshot provider, before
// a save while no wave is being fought. Between leaving placement and the wave's start the board's
// processing passes hand out that round's gains, which a resume would give again, so the snapshot of the
// placement phase stands until the wave is over. A finished stage clears the snapshot and its provider.
//
// A resumed run's upgrades come back with the board, the stats and the inventory, save the ability
// upgrades: the snapshot holds only the buildings' main abilities' stat layers, so those are made again
// before the buildings are restored, and the saved layers then replace what the replay put on them. The
// boss chest's picks come back before the buildings too, so that its global runes reach each one again.
// Every snapshot carries whether the run is an endless one, with its cycle and the cycle's best wave
// before it, so that the start-up can tell an endless run of the cycle in progress from a stale one.

#include "engine/base/event.h"

#include <string>
#include <vector>

namespace quorvane {

class BossChestUpgradeSystem;
class BuildingDamageTracker;
class BuildingPlacementHand;
class BuildingPlacementSystem;
class BuildingRepository;
class BuildingSlotGrid;
class BuildingTargetRepository;
class EndlessModeSystem;
class EndlessRunContext;
class GameplayInventorySystem;
class GameplayLevelSystem;
class GameplayRewardSystem;
class GameplayUpgradeCollection;
class GameplayUpgradesSystem;
class IRunCastle;
class InventorySystem;
class RestoreGameplayRuntimeData;
class SpeedUpGameplaySystem;
class SpeedUpPurchaseSystem;
class StageSystem;
class WaveSystem;

class RestoreGameplayProgressSystem {
  public:
    struct Board {
        BuildingSlotGrid& slotGrid;
        BuildingPlacementSystem& placement;
        BuildingPlacementHand& hand;
        BuildingRepository& buildings;
        BuildingTargetRepository& targets;
        BuildingDamageTracker& damageTracker;
    };

    RestoreGameplayProgressSystem(StageSystem& stageSystem, WaveSystem& waveSystem,
                                  GameplayLevelSystem& levelSystem, RestoreGameplayRuntimeData& snapshot,
                                  Board board, GameplayInventorySystem& inventory, IRunCastle& castle,
                                  const GameplayUpgradeCollection& upgradeCollection,
                                  SpeedUpPurchaseSystem& speedUpPurchase, SpeedUpGameplaySystem& speedUp,
                                  GameplayRewardSystem& rewards, InventorySystem& projectInventory,
                                  GameplayUpgradesSystem* upgradesSystem = nullptr,
                                  BossChestUpgradeSystem* bossChest = nullptr,
                                  const EndlessRunContext* endlessRun = nullptr,
                                  const EndlessModeSystem* endlessMode = nullptr);
    ~RestoreGameplayProgressSystem();
    RestoreGameplayProgressSystem(const RestoreGameplayProgressSystem&) = delete;
    RestoreGameplayProgressSystem& operator=(const RestoreGameplayProgressSystem&) = delete;

    void Initialize();
    void Dispose();

    // An upgrade of the opening selection or a level-up offer was applied; the upgrades system's picks
    // come here by themselves.
    void RecordAppliedUpgrade(const std::string& guid) { _appliedUpgrades.push_back(guid); }
    const std::vector<std::string>& AppliedUpgrades() const { return _appliedUpgrades; }

    void SaveCurrentProgress();
    // The run has left placement: the snapshot stands until the wave is over.
    void HoldSnapshotUntilWaveEnd() { _isHeld = true; }
    void RestoreProgress();

  private:
    void RefreshBeforeSave();
    void RestoreSharedStats();

    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    GameplayLevelSystem& _levelSystem;
    RestoreGameplayRuntimeData& _snapshot;
    Board _board;
    GameplayInventorySystem& _inventory;
    IRunCastle& _castle;
    const GameplayUpgradeCollection& _upgradeCollection;
    SpeedUpPurchaseSystem& _speedUpPurchase;
    SpeedUpGameplaySystem& _speedUp;
    GameplayRewardSystem& _rewards;
    InventorySystem& _projectInventory;
    GameplayUpgradesSystem* _upgradesSystem;
    BossChestUpgradeSystem* _bossChest;
    const EndlessRunContext* _endlessRun;
    const EndlessModeSystem* _endlessMode;
    std::vector<std::string> _appliedUpgrades;
    Connections _connections;
    bool _isHeld = false;
};

}  // namespace quorvane
