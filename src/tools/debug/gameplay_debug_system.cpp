/*
 * Turns the battle's debug settings into overrides on the scene's systems, then follows the run
 * through events. Initialize does the one-time work and connects the handlers; afterwards the
 * panel's spawn event drives SelectUpgrade, a wave start drives the wave limit and a state entry
 * drives the wave skipping. Outside debug mode Initialize returns before touching anything, so no
 * handler is connected and no simulator is created. Dispose drops the connections and the
 * simulators, and the destructor calls it too.
 */
#include "tools/debug/gameplay_debug_system.h"

#include "battle/board/building_placement_system.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_simulation_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/fight_state.h"
#include "battle/run/states/victory_state.h"
#include "battle/run/upgrades/gameplay_upgrades_presenter.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_system.h"
#include "core/random/random_service.h"
#include "core/time/time_service.h"
#include "defs/debug/gameplay_debug_settings.h"
#include "defs/stages/stage_data.h"
#include "defs/upgrades/ability_upgrades.h"
#include "defs/upgrades/unit_upgrades.h"
#include "engine/loop/loop.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/stages/stage_system.h"
#include "tools/autoplay/building_placement_simulator.h"
#include "tools/autoplay/mystery_card_shop_simulator.h"
#include "tools/autoplay/rock_paper_scissors_simulator.h"
#include "tools/debug/auto_play_panels.h"
#include "tools/debug/development_environment.h"

namespace quorvane {
namespace {

// Finds the unit an upgrade is for, whether it is a unit or an ability upgrade. Other kinds give
// null, so a caller must not compare the result with a null unit.
const UnitData* TargetUnit(const BaseGameplayUpgrade& upgrade) {
    if (const auto* unit = dynamic_cast<const BaseUnitUpgrade*>(&upgrade))
        return unit->GetTargetUnitData();
    if (const auto* ability = dynamic_cast<const BaseAbilityUpgrade*>(&upgrade))
        return ability->GetTargetUnitData();
    return nullptr;
}

}  // namespace

GameplayDebugSystem::GameplayDebugSystem(Collaborators collaborators) : _c(collaborators) {}

GameplayDebugSystem::~GameplayDebugSystem() {
    Dispose();
}

bool GameplayDebugSystem::IsDebugMode() const {
    return _c.settings.IsDebugMode && DevelopmentEnvironment::IsActive();
}

// Callers dereference SimulationSettings once this is true, so the switch alone is not enough: the
// strategy must be there as well.
bool GameplayDebugSystem::CanUseSimulationSettings() const {
    return _c.settings.UseSimulationSettings && _c.settings.SimulationSettings != nullptr;
}

void GameplayDebugSystem::Initialize() {
    if (!IsDebugMode())
        return;
    GameplayDebugSettings& settings = _c.settings;
    settings.SkipAnimations = true;
    TimeService::SetTimeScale(settings.DebugTimeScale);
    if (_c.loop != nullptr)
        _c.loop->PaceFor(settings.DebugTimeScale);
    if (settings.UseOverrideStage && settings.StageData != nullptr)
        _c.stageSystem.OverrideStageData(settings.StageData);
    // Null when the stage override is off, so the later checks of stage also cover that switch.
    const GameplayDebugStageSettings* stage = settings.UseOverrideStage ? settings.StageSettings() : nullptr;
    if (stage != nullptr)
        ApplyStageSettings(*stage);

    if (CanUseSimulationSettings()) {
        const GameplaySimulationSettings& strategy = *settings.SimulationSettings;
        if (!strategy.UpgradesForced().empty()) {
            std::vector<const BaseGameplayUpgrade*> forced;
            for (const auto& upgrade : strategy.UpgradesForced())
                if (upgrade.Get() != nullptr)
                    forced.push_back(upgrade.Get());
            _c.upgradesSystem.OverrideFirstUpgrades(std::move(forced));
        }
        _connections += _c.panels.OnUpgradesSpawned().Connect([this] { SelectUpgrade(); });
        FollowBossChest();
    }
    // The seed goes to the general generator and to each battle channel, so all of them start from
    // the same number.
    if (settings.UseOverrideSeed) {
        RandomService::SetSeed(settings.Seed);
        for (std::string_view channel : RandomChannels::BattleSeeded)
            RandomService::SetChannelSeed(channel, settings.Seed);
    }
    if (settings.UseMaxWaveOverride)
        _connections += _c.waveSystem.OnWaveStarted.Connect([this] { OnWaveStarted(); });
    // Without levels and player upgrades the enemies keep their base stats too.
    if (stage != nullptr && !stage->UseUnitPowerMultipliersAndPlayerUpgrades())
        _c.waveSystem.OverrideStatsMultiplierData(StatsMultiplierData(1, 1, 1));
    if (!settings.SkipWaveIndices.empty())
        _connections +=
            _c.stateMachine.OnStateEntered.Connect([this](BaseGameplayState&) { OnStateEntered(); });

    // The hand game is played for either of two reasons, a strategy with placement or a stage that
    // asks for it. The second needs no strategy at all.
    const bool placementSimulation =
        CanUseSimulationSettings() && settings.SimulationSettings->UseBuildingPlacementSimulation();
    const bool stageAutoRps = stage != nullptr && stage->AutoApplyRPS();
    if (_c.rockPaperScissors != nullptr && _c.inventory != nullptr && (placementSimulation || stageAutoRps)) {
        _rockPaperScissorsSimulator = std::make_unique<RockPaperScissorsSimulator>(
            *_c.rockPaperScissors, _c.gridExpandSystem, *_c.inventory, _c.placementSystem.SlotGrid(),
            _c.tweens);
        _rockPaperScissorsSimulator->Initialize();
    }
    // Comes after the hand game's simulator because it is handed a plain pointer to it, which is
    // null when the hand game or the inventory was not given.
    if (placementSimulation) {
        _placementSimulator = std::make_unique<BuildingPlacementSimulator>(
            _c.placementSystem, _c.gridExpandSystem, _c.stateMachine,
            *settings.SimulationSettings->BuildingPlacementConfig());
        _placementSimulator->SetRockPaperScissorsSimulator(_rockPaperScissorsSimulator.get());
        _placementSimulator->Initialize();
    }
    if (CanUseSimulationSettings() && _c.mysteryCardShop != nullptr && _c.inventory != nullptr &&
        _c.gameplayConfig != nullptr) {
        _mysteryCardShopSimulator = std::make_unique<MysteryCardShopSimulator>(
            *_c.mysteryCardShop, *_c.inventory, *_c.gameplayConfig, _c.stateMachine, _c.panels, _c.tweens);
        _mysteryCardShopSimulator->Initialize();
    }
}

// Player upgrades, hero levels and card levels are applied only when levels count. The choice of
// heroes and the unlocking of cards happen either way.
void GameplayDebugSystem::ApplyStageSettings(const GameplayDebugStageSettings& stage) {
    const bool levels = stage.UseUnitPowerMultipliersAndPlayerUpgrades();
    if (levels && _c.playerUpgrades != nullptr)
        _c.playerUpgrades->OverrideUpgradeIndex(stage.PlayerUpgradeIndex());
    if (!stage.UnitOverrides().empty() && _c.heroes != nullptr) {
        std::vector<HeroItem*> heroes;
        for (const GameplayDebugUnitSettings& unit : stage.UnitOverrides()) {
            const HeroItemData* data = unit.UnitCollectibleData();
            HeroItem* hero = data != nullptr ? _c.heroes->GetItemByGuid(data->Guid()) : nullptr;
            // A hero the collection does not hold is left out.
            if (hero == nullptr)
                continue;
            if (levels)
                _c.heroes->OverrideLevel(*hero, unit.Level());
            for (const UnitCardItemData* card : data->UnlockedUnitCards())
                if (card != nullptr)
                    UnlockUnitCard(*card);
            heroes.push_back(hero);
        }
        // Called once with the whole list, in the order of the overrides, after each hero's level
        // and cards are set.
        _c.heroes->OverrideActiveHeroes(heroes);
    }
    for (const Ref<UnitCardItemData>& card : stage.ExtraUnitCards())
        if (card.Get() != nullptr)
            UnlockUnitCard(*card.Get());
    // Comes last so that the cards unlocked above, for the heroes and as extras, are among the
    // unlocked ones that get the level.
    if (levels && _c.unitCards != nullptr)
        _c.unitCards->OverrideUnlockedLevels(stage.UnitCardLevel());
}

// A card the collection does not hold, or one already unlocked, is left alone. The lock is read on
// each call, so a card listed under two heroes needs unlocking only for the first.
void GameplayDebugSystem::UnlockUnitCard(const UnitCardItemData& card) {
    if (_c.unitCards == nullptr)
        return;
    const UnitCardItem* item = _c.unitCards->GetItemByGuid(card.Guid());
    if (item != nullptr && !item->IsUnlocked())
        _c.unitCards->UnlockItem(card.Guid());
}

// The connections go first, so that no event reaches a handler while the simulators are taken
// down. A second call, such as the destructor's after an explicit Dispose, finds the simulator
// pointers null and skips them.
void GameplayDebugSystem::Dispose() {
    _connections.Clear();
    _closePanel = {};
    _closeBossChestPanel = {};
    // Goes before the hand game's simulator, whose plain pointer it was given in Initialize.
    if (_placementSimulator) {
        _placementSimulator->Dispose();
        _placementSimulator.reset();
    }
    if (_rockPaperScissorsSimulator) {
        _rockPaperScissorsSimulator->Dispose();
        _rockPaperScissorsSimulator.reset();
    }
    if (_mysteryCardShopSimulator) {
        _mysteryCardShopSimulator->Dispose();
        _mysteryCardShopSimulator.reset();
    }
}

// Needs a strategy and an offer that is not empty; SelectUpgrade checks the offer before each
// call.
const BaseGameplayUpgrade& GameplayDebugSystem::ChooseUpgrade() const {
    const GameplaySimulationSettings& strategy = *_c.settings.SimulationSettings;
    // The number of picks so far is the index into the forced list. With two forced upgrades,
    // counts 0 and 1 take them in turn and count 2 falls through to the preferences. A forced
    // upgrade is returned without being looked up in the offer.
    const std::int32_t picked = _c.upgradesSystem.TotalSelectedUpgradesCount();
    const auto& forced = strategy.UpgradesForced();
    if (picked < static_cast<std::int32_t>(forced.size()) && forced[picked].Get() != nullptr)
        return *forced[picked].Get();
    const std::vector<GameplayUpgradeSelection>& offer = _c.upgradesSystem.ActiveUpgradesSelection();
    // The strategy's order is the outer loop, so it wins over the order of the cards: with
    // priorities A, B and an offer of B, A, the pick is A.
    for (const auto& preferred : strategy.UpgradesPriority())
        for (const GameplayUpgradeSelection& card : offer)
            if (&card.Upgrade() == preferred.Get())
                return card.Upgrade();
    // The null check matters: TargetUnit gives null for an upgrade without a unit, and an empty
    // entry would otherwise match it.
    for (const auto& unit : strategy.UnitsPriority())
        for (const GameplayUpgradeSelection& card : offer)
            if (unit.Get() != nullptr && TargetUnit(card.Upgrade()) == unit.Get())
                return card.Upgrade();
    // Drawn only when no list has decided, so forced and preferred picks leave the channel where
    // it was. An offer of three cards asks for GetInt(0, 3), and the result must stay below 3 to
    // be an index.
    const std::int32_t index =
        RandomService::GetInt(0, static_cast<std::int32_t>(offer.size()), RandomChannels::Upgrade);
    return offer[static_cast<std::size_t>(index)].Upgrade();
}

void GameplayDebugSystem::SelectUpgrade() {
    // A panel that shows its cards again after the last pick, or an empty offer, has nothing to pick.
    if (!_c.upgradesPresenter.HasMorePendingUpgrades() || _c.upgradesSystem.ActiveUpgradesSelection().empty())
        return;
    // Makes all the pending picks in one go. The presenter is told after each one, and both the
    // pending state and the offer are asked again, since either may have changed.
    while (true) {
        const BaseGameplayUpgrade& upgrade = ChooseUpgrade();
        _c.upgradesSystem.ApplyUpgrade(upgrade, UpgradeSource::Default);
        _c.upgradesPresenter.OnUpgradeApplied();
        if (!_c.upgradesPresenter.HasMorePendingUpgrades() ||
            _c.upgradesSystem.ActiveUpgradesSelection().empty())
            break;
    }
    // This method runs inside the panel's own spawn event, so the close is left to the tween
    // runner instead of being made from within it.
    _closePanel = _c.tweens.DelayedCall(
        0, [this] { _c.panels.CloseUpgradesPanel(); }, true);
}

void GameplayDebugSystem::OnWaveStarted() {
    // The limit is inclusive: with MaxWaveIndex 5, wave 5 is played and the start of wave 6 ends
    // the run.
    if (_c.waveSystem.WaveIndex() <= _c.settings.MaxWaveIndex)
        return;
    // The run is made to look complete, at full rate and with the index at the number of waves,
    // before VictoryState is entered, so that the state finds these values in place.
    _c.waveSystem.OverrideCompletionRate(1);
    _c.waveSystem.OverrideWaveIndex(_c.waveSystem.WavesAmount());
    _c.stateMachine.Enter<VictoryState>();
}

// Called for each state entered, so it first filters for a fight in one of the skipped waves.
void GameplayDebugSystem::OnStateEntered() {
    if (!_c.stateMachine.IsState<FightState>() ||
        !_c.settings.SkipWaveIndices.contains(_c.waveSystem.WaveIndex()))
        return;
    // The loop runs over its own copy of the list, because a kill may change the repository's.
    const std::vector<BaseUnit*> enemies = _c.enemyUnits.Units();
    for (BaseUnit* enemy : enemies)
        enemy->Kill();
}

}  // namespace quorvane
