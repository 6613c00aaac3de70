/*
 * Provides the debug panels used during play. Stage and endless runs share a base that adds speed,
 * currency and card options, while the arena panel stands alone and shares just the speed option.
 * Buttons that force a result follow one pattern: write the outcome into the systems, enter the
 * end state, then hide the panel. The base doesn't register itself, so each derived constructor
 * adds its own options first and then calls Register().
 */
#include "tools/debug/play_state_debug_containers.h"

#include "battle/arena/arena_state_machine.h"
#include "battle/arena/arena_states.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/castle.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/defeat_state.h"
#include "battle/run/states/endless_run_end_state.h"
#include "battle/run/states/victory_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_system.h"
#include "core/time/time_service.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"
#include "engine/loop/loop.h"
#include "engine/scene/node.h"
#include "meta/endless/endless_run_context.h"
#include "tools/debug/debug_service.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvane {
namespace {

constexpr const char* kSpeed = "0. Speed";

// Built by hand as a DebugOption and not through AddNumber, so that two unrelated containers can
// add the same option.
DebugOption GameSpeedOption() {
    DebugOption option;
    option.kind = DebugOptionKind::Number;
    option.category = kSpeed;
    option.name = "GameSpeed";
    option.get = [] { return ReadGameSpeed(); };
    option.set = [](int value) { TimeService::SetTimeScale(static_cast<float>(value)); };
    // Starting at 1 means that the field can't be used to stop time. The upper end is the loop's
    // limit cut to a whole number, so a limit of 4.5 would allow 4.
    option.min = 1;
    option.max = static_cast<int>(Loop::kMaxTimeScale);
    return option;
}

// The run's building cards, in pool order.
std::vector<const BaseGameplayUpgrade*> BuildingCardCandidates(const GameplayUpgradesSystem& upgrades) {
    // Keeps only upgrades that really are AddBuildingUpgrade, which is what makes the plain
    // static_cast on a drawn card valid later. The pointers are borrowed from the upgrades system,
    // and a null entry drops out because its cast is null too.
    std::vector<const BaseGameplayUpgrade*> candidates;
    for (const BaseGameplayUpgrade* upgrade : upgrades.GetAvailableUpgrades())
        if (dynamic_cast<const AddBuildingUpgrade*>(upgrade) != nullptr)
            candidates.push_back(upgrade);
    return candidates;
}

}  // namespace

// Rounds to the nearest whole number instead of cutting off, so a scale of 1.6 reads as 2. With
// time stopped it returns 0, which is below the option's own minimum.
int ReadGameSpeed() {
    return static_cast<int>(std::nearbyint(TimeService::TimeScale()));
}

// Stage and endless runs.

BasePlayStateDebugContainer::BasePlayStateDebugContainer(
    DebugService& debugService, GameplayStateMachine& gameplayStateMachine, WaveSystem& waveSystem,
    GameplayInventorySystem& gameplayInventorySystem, const GameplayConfig& gameplayConfig,
    GameplayUpgradesSystem& gameplayUpgradesSystem, BuildingPlacementHand& buildingPlacementHand)
    : DebugOptionsContainer(debugService),
      _gameplayStateMachine(gameplayStateMachine),
      _waveSystem(waveSystem),
      _gameplayInventorySystem(gameplayInventorySystem),
      _gameplayConfig(gameplayConfig),
      _gameplayUpgradesSystem(gameplayUpgradesSystem),
      _buildingPlacementHand(buildingPlacementHand) {
    // Only adds options. Registering is left to the derived constructors, which still have theirs
    // to add.
    Add(GameSpeedOption());
    AddButton("3. Currency", "Add_1_Shard", [this] { Add_1_Shard(); });
    AddButton("4. Cards", "Reroll_Cards", [this] { Reroll_Cards(); });
    AddButton("4. Cards", "Add_1_Random_Card", [this] { Add_1_Random_Card(); });
}

// The config decides which item is the run's currency; if it names none, the press does nothing.
void BasePlayStateDebugContainer::Add_1_Shard() {
    if (const InventoryItemData* currency = _gameplayConfig.GameplayCurrencyItem())
        _gameplayInventorySystem.AddAmount(currency->Guid(), 1);
}

void BasePlayStateDebugContainer::Reroll_Cards() {
    // A copy of the hand from before the reroll, so the new cards can be told from the old when
    // the old ones are removed at the end.
    const std::vector<BuildingCard> previous = _buildingPlacementHand.GetPendingBuildings();
    std::vector<const BaseGameplayUpgrade*> candidates = BuildingCardCandidates(_gameplayUpgradesSystem);
    // With nothing to draw from, the method leaves before touching the hand, so the player keeps
    // the current cards.
    if (candidates.empty())
        return;
    // Never asks for more cards than there are candidates: with 2 candidates and a usual hand of
    // 3, it draws 2.
    const int count = std::min(static_cast<int>(candidates.size()), FIRST_CARDS_AMOUNT);
    for (int i = 0; i < count; ++i) {
        const BaseGameplayUpgrade* drawn = GameplayUpgradeExtensions::GetRandomWeighted(candidates);
        if (drawn == nullptr)
            break;
        _buildingPlacementHand.AddPendingBuilding(static_cast<const AddBuildingUpgrade&>(*drawn));
        // Each drawn upgrade leaves the pool, so one reroll can't deal the same one twice. The
        // weights then apply to those that remain.
        std::erase(candidates, drawn);
    }
    // Walks the copy and not the live hand, which changes with each removal.
    for (const BuildingCard& card : previous)
        _buildingPlacementHand.RemovePendingBuilding(card);
}

// Adds to the hand without removing anything. The pool is rebuilt on each press, so an upgrade
// drawn earlier can come up again as long as it is still available.
void BasePlayStateDebugContainer::Add_1_Random_Card() {
    const std::vector<const BaseGameplayUpgrade*> candidates =
        BuildingCardCandidates(_gameplayUpgradesSystem);
    if (const BaseGameplayUpgrade* drawn = GameplayUpgradeExtensions::GetRandomWeighted(candidates))
        _buildingPlacementHand.AddPendingBuilding(static_cast<const AddBuildingUpgrade&>(*drawn));
}

// A stage run.

StagePlayStateDebugContainer::StagePlayStateDebugContainer(
    DebugService& debugService, GameplayStateMachine& gameplayStateMachine, WaveSystem& waveSystem,
    GameplayInventorySystem& gameplayInventorySystem, const GameplayConfig& gameplayConfig,
    GameplayUpgradesSystem& gameplayUpgradesSystem, BuildingPlacementHand& buildingPlacementHand,
    Castle& castle, BossChestUpgradeSystem& bossChestUpgradeSystem, IGameplaySceneNavigation& navigation,
    UIFortuneWheelPopup* fortuneWheel)
    : BasePlayStateDebugContainer(debugService, gameplayStateMachine, waveSystem, gameplayInventorySystem,
                                  gameplayConfig, gameplayUpgradesSystem, buildingPlacementHand),
      _castle(castle),
      _bossChestUpgradeSystem(bossChestUpgradeSystem),
      _upgrades(gameplayUpgradesSystem),
      _navigation(navigation),
      _fortuneWheel(fortuneWheel) {
    // The argument is the share of the stage completed, whereas for the win buttons it is the
    // share of castle health left.
    AddButton("1. Lose", "Lose_0_Percent", [this] { Lose(0); });
    AddButton("1. Lose", "Lose_40_Percent", [this] { Lose(0.4f); });
    AddButton("1. Lose", "Lose_90_Percent", [this] { Lose(0.9f); });
    AddButton("2. Win", "Win_30_HP", [this] { Win(0.3f); });
    AddButton("2. Win", "Win_60_HP", [this] { Win(0.6f); });
    AddButton("2. Win", "Win_100_HP", [this] { Win(1); });
    AddButton(
        "5. Ancient Rune", "ShowAncientRune", [this] { ShowAncientRune(); }, "Ancient Rune");
    // The popup is optional, and without it the button isn't created at all.
    if (_fortuneWheel != nullptr)
        AddButton(
            "6. Fortune Wheel", "ShowFortuneWheel", [this] { ShowFortuneWheel(); }, "Fortune Wheel");
    Register();
}

// The rate also gives the wave index, with the fraction cut off: 20 waves at 0.4 give wave index
// 8, and 15 waves at 0.9 give 13. Both overrides are written before DefeatState is entered, so
// they're already in place when it starts.
void StagePlayStateDebugContainer::Lose(float completionRate) {
    _waveSystem.OverrideCompletionRate(completionRate);
    _waveSystem.OverrideWaveIndex(
        static_cast<int>(static_cast<float>(_waveSystem.WavesAmount()) * completionRate));
    _gameplayStateMachine.Enter<DefeatState>();
    HidePanel();
}

// Completion is always full and the wave index equals the number of waves, so only the castle's
// health differs between the win buttons. With a maximum of 1000 and a share of 0.3, RestoreHealth
// receives 300. All of it is set before VictoryState is entered.
void StagePlayStateDebugContainer::Win(float healthShare) {
    _waveSystem.OverrideCompletionRate(1);
    _waveSystem.OverrideWaveIndex(_waveSystem.WavesAmount());
    _castle.RestoreHealth(_castle.HealthPoints().MaxHealthPoints() * healthShare);
    _gameplayStateMachine.Enter<VictoryState>();
    HidePanel();
}

void StagePlayStateDebugContainer::ShowAncientRune() {
    // Leaves before HidePanel(), so on a refusal the debug panel stays open and only the log tells
    // why.
    if (!_gameplayStateMachine.IsState<BuildingPlacementState>()) {
        log::Warn("[Debug] Ancient Rune opens only while placing cards.");
        return;
    }
    std::vector<const BaseGameplayUpgrade*> offer =
        _bossChestUpgradeSystem.GetRandomUpgrades(ANCIENT_RUNE_UPGRADES_AMOUNT);
    // The callback runs later, when a rune is picked, and captures this, so the container must
    // still exist then. The rune is applied first and the boss chest system told afterwards, so by
    // the time of the notification the upgrade is in effect. The offer is moved into the panel and
    // can't be used after this call.
    _navigation.OpenBossChestUpgradesPanel(std::move(offer),
                                           [this](const BaseGameplayUpgrade& rune) {
                                               _upgrades.ApplyUpgrade(rune, UpgradeSource::BossChest);
                                               _bossChestUpgradeSystem.NotifyUpgradeApplied(rune);
                                           },
                                           {});
    HidePanel();
}

void StagePlayStateDebugContainer::ShowFortuneWheel() {
    // Repeats the constructor's null test so that the method doesn't depend on the button being
    // absent. A wheel already on screen is left alone, and the debug panel stays open.
    if (_fortuneWheel == nullptr || _fortuneWheel->IsShown())
        return;
    _fortuneWheel->Show();
    HidePanel();
}

// An endless run.

EndlessPlayStateDebugContainer::EndlessPlayStateDebugContainer(
    DebugService& debugService, GameplayStateMachine& gameplayStateMachine, WaveSystem& waveSystem,
    GameplayInventorySystem& gameplayInventorySystem, const GameplayConfig& gameplayConfig,
    GameplayUpgradesSystem& gameplayUpgradesSystem, BuildingPlacementHand& buildingPlacementHand,
    EndlessRunContext& endlessRunContext, UnitRepository& enemyUnits)
    : BasePlayStateDebugContainer(debugService, gameplayStateMachine, waveSystem, gameplayInventorySystem,
                                  gameplayConfig, gameplayUpgradesSystem, buildingPlacementHand),
      _endlessRunContext(endlessRunContext),
      _enemyUnits(enemyUnits) {
    AddButton("2. Win", "Win_10_Waves", [this] { WinAtWaves(10); });
    AddButton("2. Win", "Win_20_Waves", [this] { WinAtWaves(20); });
    AddButton("2. Win", "Win_50_Waves", [this] { WinAtWaves(50); });
    AddButton("2. Win", "Win_100_Waves", [this] { WinAtWaves(100); });
    AddButton("2. Win", "Win_500_Waves", [this] { WinAtWaves(500); });
    AddText(
        "5. Waves", "CurrentWave", [this] { return std::to_string(CurrentWave()); }, "Current Wave");
    // The target is counted from 1, like the current wave shown above it, and not from 0 like the
    // wave system's index.
    AddNumber(
        "5. Waves", "TargetWave", [this] { return TargetWave(); }, [this](int wave) { SetTargetWave(wave); },
        1, INT_MAX, "Target Wave");
    AddButton(
        "5. Waves", "JumpToTargetWave", [this] { JumpToTargetWave(); }, "Jump To Target Wave");
    AddButton(
        "5. Waves", "KillAllEnemies", [this] { KillAllEnemies(); }, "Kill All Enemies");
    Register();
}

// Turns the zero-based index into the number shown: index 0 is wave 1.
int EndlessPlayStateDebugContainer::CurrentWave() const {
    return _waveSystem.WaveIndex() + 1;
}

// Writes the same count to the wave system and the run context, so both agree when the end state
// is entered. For the 10-wave button each of them holds 10.
void EndlessPlayStateDebugContainer::WinAtWaves(int waves) {
    _waveSystem.OverrideWaveIndex(waves);
    _endlessRunContext.SetWaveReached(waves);
    _gameplayStateMachine.Enter<EndlessRunEndState>();
    HidePanel();
}

// Walks its own list instead of the repository's, because a kill may change the repository during
// the loop. Empty entries are skipped.
void EndlessPlayStateDebugContainer::KillEnemies() {
    const UnitRepository::UnitList units = _enemyUnits.Units();
    for (const auto& unit : units)
        if (unit != nullptr)
            unit->Kill();
}

// How far back the index is set depends on whether a wave is running. For target 12 between waves,
// index 11 makes wave 12 the next to start, and 11 waves count as reached. During a wave the index
// is set to 10, because finishing that wave moves it on by one to 11.
void EndlessPlayStateDebugContainer::JumpToTargetWave() {
    if (_waveSystem.WaveState() == WaveState::PENDING) {
        _waveSystem.OverrideWaveIndex(_targetWave - 1);
        _endlessRunContext.SetWaveReached(_targetWave - 1);
    } else {
        // The running wave completes once its enemies are gone, and the next one is the target.
        _waveSystem.OverrideWaveIndex(_targetWave - 2);
        // Must follow the override: the kills let the running wave complete, and that step has to
        // count from the new index.
        KillEnemies();
    }
    HidePanel();
}

// Leaves the wave index alone, so the run carries on from the wave it was in.
void EndlessPlayStateDebugContainer::KillAllEnemies() {
    KillEnemies();
    HidePanel();
}

// An arena match.

ArenaStateDebugContainer::ArenaStateDebugContainer(DebugService& debugService,
                                                   ArenaStateMachine& arenaStateMachine,
                                                   UIUpgradesPanel* pickPanel)
    : DebugOptionsContainer(debugService), _arenaStateMachine(arenaStateMachine), _pickPanel(pickPanel) {
    // The same speed option as in the other runs, added directly because this container doesn't
    // derive from their base.
    Add(GameSpeedOption());
    AddButton("1. Arena Result", "Win", [this] { ForceOutcome(ArenaMatchOutcome::Victory); });
    AddButton("1. Arena Result", "Lose", [this] { ForceOutcome(ArenaMatchOutcome::Defeat); });
    AddButton("1. Arena Result", "Draw", [this] { ForceOutcome(ArenaMatchOutcome::Draw); });
    Register();
}

// The result is stored in the end state before that state is entered, so it is there from the
// moment of entry. Entering first would start the end state without the forced outcome.
void ArenaStateDebugContainer::ForceOutcome(ArenaMatchOutcome outcome) {
    _arenaStateMachine.GetState<ArenaEndState>().SetResult(outcome);
    _arenaStateMachine.Enter<ArenaEndState>();
    // The pick's closing callback only runs while its state is entered, so closing it now changes nothing
    // in the match.
    if (_pickPanel != nullptr && _pickPanel->GetNode().IsActiveSelf())
        _pickPanel->Close();
    // Runs whether or not a pick was open, so the debug panel doesn't cover the result.
    HidePanel();
}

}  // namespace quorvane
