#pragma once
// Applies the developer switches when a battle scene starts, in development runs only: animations
// skipped, the game speed with the frame rate and physics step that suit it, the forced stage, the seeds
// of every battle channel, a wave limit and skipped waves. A forced stage that carries debug settings
// also brings its heroes (at their levels), unlocks their cards and the extra ones, counts its number of
// player upgrades as bought and gives every unlocked card its level, or, when levels do not apply, keeps
// the enemies at their base stats. The hero and card changes act on the player's collections.
//
// With an auto-play strategy it also plays the run's decisions itself: each level-up pick (forced picks
// first, then preferred upgrades, then upgrades of preferred units, else a random card of the offer),
// each boss-chest rune pick (the strategy's forced runes first, then its preferred ones, else a random
// card of the offer) and, with a placement config, the cards of the hand. Auto-play, or a forced stage
// that asks for it, also plays the hand game, spends its expand items and buys the mystery shop's cards.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <memory>

namespace quorvane {

class BaseGameplayUpgrade;
class BossChestUpgradeSystem;
class BuildingPlacementSimulator;
class BuildingPlacementSystem;
class GameplayConfig;
class GameplayDebugStageSettings;
class GameplayInventorySystem;
class GameplayStateMachine;
class GameplayUpgradesPresenter;
class GameplayUpgradesSystem;
class GridExpandSystem;
class HeroSystem;
class IAutoPlayPanels;
class IBossChestUpgradesPanel;
class Loop;
class RockPaperScissorsSimulator;
class RockPaperScissorsSystem;
class MysteryCardShopSimulator;
class MysteryCardShopSystem;
class PlayerUpgradesSystem;
class StageSystem;
class TweenRunner;
class UnitCardItemData;
class UnitCardSystem;
class UnitRepository;
class WaveSystem;
struct GameplayDebugSettings;

class GameplayDebugSystem {
  public:
    struct Collaborators {
        GameplayDebugSettings& settings;
        StageSystem& stageSystem;
        IAutoPlayPanels& panels;
        GameplayUpgradesSystem& upgradesSystem;
        GameplayUpgradesPresenter& upgradesPresenter;
        WaveSystem& waveSystem;
        GameplayStateMachine& stateMachine;
        BuildingPlacementSystem& placementSystem;
        GridExpandSystem& gridExpandSystem;
        UnitRepository& enemyUnits;
        // The scene's, for the panel's close a frame after the last pick.
        TweenRunner& tweens;
        BossChestUpgradeSystem& bossChest;
        IBossChestUpgradesPanel& bossChestPanel;
        // The hand game, which auto-play plays when both are given.
        RockPaperScissorsSystem* rockPaperScissors = nullptr;
        GameplayInventorySystem* inventory = nullptr;
        // The mystery card shop that auto-play buys from; none: it buys nothing.
        MysteryCardShopSystem* mysteryCardShop = nullptr;
        const GameplayConfig* gameplayConfig = nullptr;
        // What a forced stage's debug settings act on; a stage's override whose system is not given is
        // left out.
        PlayerUpgradesSystem* playerUpgrades = nullptr;
        HeroSystem* heroes = nullptr;
        UnitCardSystem* unitCards = nullptr;
        // The engine's frame rate and physics step, which follow the game speed; none: only the speed.
        Loop* loop = nullptr;
    };

    explicit GameplayDebugSystem(Collaborators collaborators);
    ~GameplayDebugSystem();
    GameplayDebugSystem(const GameplayDebugSystem&) = delete;
    GameplayDebugSystem& operator=(const GameplayDebugSystem&) = delete;

    bool IsDebugMode() const;
    bool CanUseSimulationSettings() const;

    // Once, right after the scene's time was reset and before any other scene system starts.
    void Initialize();
    void Dispose();

    // Runs each time the upgrades panel has put an offer's cards on screen.
    void SelectUpgrade();
    // Runs each time the rune pick panel has created its cards.
    void SelectBossChestUpgrade();

  private:
    void ApplyStageSettings(const GameplayDebugStageSettings& stage);
    void UnlockUnitCard(const UnitCardItemData& card);
    const BaseGameplayUpgrade& ChooseUpgrade() const;
    void FollowBossChest();
    void OnWaveStarted();
    void OnStateEntered();

    Collaborators _c;
    std::unique_ptr<BuildingPlacementSimulator> _placementSimulator;
    std::unique_ptr<RockPaperScissorsSimulator> _rockPaperScissorsSimulator;
    std::unique_ptr<MysteryCardShopSimulator> _mysteryCardShopSimulator;
    TweenHandle _closePanel;
    TweenHandle _closeBossChestPanel;
    int _totalBossChestSelectedCount = 0;
    Connections _connections;
};

}  // namespace quorvane
