#pragma once
// The debug options of a battle: the game speed everywhere; currency and cards in stage and endless runs;
// ending a stage run lost or won, an ancient rune pick and the fortune wheel; ending an endless run at a
// wave, jumping to a wave and clearing the field; forcing an arena match's outcome. Each registers itself
// with the DebugService when the scene's container makes it.

#include "engine/di/hooks.h"
#include "meta/arena/arena_match_result.h"
#include "tools/options/debug_options.h"

#include <string>

namespace quorvane {

class ArenaStateMachine;
class BossChestUpgradeSystem;
class BuildingPlacementHand;
class Castle;
class EndlessRunContext;
class GameplayConfig;
class GameplayInventorySystem;
class GameplayStateMachine;
class GameplayUpgradesSystem;
class IGameplaySceneNavigation;
class UIFortuneWheelPopup;
class UIUpgradesPanel;
class UnitRepository;
class WaveSystem;

// The game speed option: the engine's time scale read as the nearest whole number (a half goes to the even
// neighbour), written through the time service.
int ReadGameSpeed();

class BasePlayStateDebugContainer : public DebugOptionsContainer, public di::ITickable {
  public:
    static constexpr int FIRST_CARDS_AMOUNT = 3;

    void Tick() override {}

    GameplayStateMachine& StateMachine() const { return _gameplayStateMachine; }
    WaveSystem& Waves() const { return _waveSystem; }

    void Add_1_Shard();
    void Reroll_Cards();
    void Add_1_Random_Card();

  protected:
    BasePlayStateDebugContainer(DebugService& debugService, GameplayStateMachine& gameplayStateMachine,
                                WaveSystem& waveSystem, GameplayInventorySystem& gameplayInventorySystem,
                                const GameplayConfig& gameplayConfig,
                                GameplayUpgradesSystem& gameplayUpgradesSystem,
                                BuildingPlacementHand& buildingPlacementHand);

    GameplayStateMachine& _gameplayStateMachine;
    WaveSystem& _waveSystem;

  private:
    GameplayInventorySystem& _gameplayInventorySystem;
    const GameplayConfig& _gameplayConfig;
    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    BuildingPlacementHand& _buildingPlacementHand;
};

class StagePlayStateDebugContainer final : public BasePlayStateDebugContainer {
  public:
    static constexpr int ANCIENT_RUNE_UPGRADES_AMOUNT = 3;

    // The fortune wheel's popup, where the run shows one.
    StagePlayStateDebugContainer(DebugService& debugService, GameplayStateMachine& gameplayStateMachine,
                                 WaveSystem& waveSystem, GameplayInventorySystem& gameplayInventorySystem,
                                 const GameplayConfig& gameplayConfig,
                                 GameplayUpgradesSystem& gameplayUpgradesSystem,
                                 BuildingPlacementHand& buildingPlacementHand, Castle& castle,
                                 BossChestUpgradeSystem& bossChestUpgradeSystem,
                                 IGameplaySceneNavigation& navigation, UIFortuneWheelPopup* fortuneWheel);

    void Lose(float completionRate);
    void Win(float healthShare);
    void ShowAncientRune();
    void ShowFortuneWheel();

  private:
    Castle& _castle;
    BossChestUpgradeSystem& _bossChestUpgradeSystem;
    GameplayUpgradesSystem& _upgrades;
    IGameplaySceneNavigation& _navigation;
    UIFortuneWheelPopup* _fortuneWheel;
};

class EndlessPlayStateDebugContainer final : public BasePlayStateDebugContainer {
  public:
    EndlessPlayStateDebugContainer(DebugService& debugService, GameplayStateMachine& gameplayStateMachine,
                                   WaveSystem& waveSystem, GameplayInventorySystem& gameplayInventorySystem,
                                   const GameplayConfig& gameplayConfig,
                                   GameplayUpgradesSystem& gameplayUpgradesSystem,
                                   BuildingPlacementHand& buildingPlacementHand,
                                   EndlessRunContext& endlessRunContext, UnitRepository& enemyUnits);

    int CurrentWave() const;
    int TargetWave() const { return _targetWave; }
    void SetTargetWave(int wave) { _targetWave = wave < 1 ? 1 : wave; }
    void WinAtWaves(int waves);
    void JumpToTargetWave();
    void KillAllEnemies();

  private:
    void KillEnemies();

    EndlessRunContext& _endlessRunContext;
    UnitRepository& _enemyUnits;
    int _targetWave = 1;
};

class ArenaStateDebugContainer final : public DebugOptionsContainer {
  public:
    // The round's pick panel, where the match shows one: an outcome forced during a pick closes it, so it
    // does not stay over the end panel.
    ArenaStateDebugContainer(DebugService& debugService, ArenaStateMachine& arenaStateMachine,
                             UIUpgradesPanel* pickPanel = nullptr);

    void ForceOutcome(ArenaMatchOutcome outcome);

  private:
    ArenaStateMachine& _arenaStateMachine;
    UIUpgradesPanel* _pickPanel;
};

}  // namespace quorvane
