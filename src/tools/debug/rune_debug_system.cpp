/*
 * Takes one rune from a locked card to a logged effect by following the events of the battle.
 * Initialize checks the setup, changes the card where it must and only then subscribes; each of
 * its early returns leaves the system inactive. After that the state machine, the wave system and
 * the boss chest panel call the handlers, which reach the rune either by rerolling and picking in
 * the chest or by applying it as building processing ends. _isRuneSelected closes both ways once
 * the rune is taken and opens the logging at later fights. Dispose drops the subscriptions and the
 * pending delayed call.
 */
#include "tools/debug/rune_debug_system.h"

#include "battle/abilities/shared_ability.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_upgrade_runtime.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/building_processing_state.h"
#include "battle/run/states/fight_state.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_system.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_stats.h"
#include "defs/buildings/base_building_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/units/unit_stats.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/unlock_modifiers.h"
#include "tools/debug/development_environment.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

// The shortest decimal text that reads back as the same float, so 1.5f gives "1.5" with no padding
// zeros.
std::string Decimal(float value) {
    return fmt::format("{}", value);
}

// The base stats are keyed by the enum's integer value, hence the cast. UnitStatText asks this
// before it reads a final value.
bool HasUnitStat(UnitStats& stats, UnitStatType type) {
    return stats.GetBaseStatsDictionary().contains(static_cast<int>(type));
}

// The final value of a unit stat, or an empty text when the unit lacks it.
std::string UnitStatText(const BuildingRuntime& runtime, UnitStatType type) {
    SharedUnit* unit = runtime.SharedUnit();
    if (unit == nullptr || !HasUnitStat(unit->UnitStats(), type))
        return {};
    return Decimal(unit->UnitStats().GetFinalStat(type, 0).Value());
}

// Follows the rule of UnitStatText for the building's main ability: no ability, or an ability
// without the stat, gives an empty text, which StatsText takes as a sign to leave the entry out.
std::string MainAbilityStatText(const BuildingRuntime& runtime, AbilityStatType type) {
    SharedAbility* ability = runtime.GetAbility(AbilityTargetType::MAIN);
    if (ability == nullptr || !ability->AbilityStats().HasStat(type))
        return {};
    return Decimal(ability->AbilityStats().GetFinalStat(type, 0).Value());
}

}  // namespace

// Keeps references only and subscribes to nothing, so the collaborators must outlive this object
// and Initialize has to run before anything happens.
RuneDebugSystem::RuneDebugSystem(Collaborators collaborators) : _c(collaborators) {}

RuneDebugSystem::~RuneDebugSystem() {
    Dispose();
}

// True only when all four conditions hold. The system then leaves the battle alone: it adds no
// card to the hand and neither rerolls nor picks in the chest, it just notes whether the rune was
// offered.
bool RuneDebugSystem::IsBossChestPickSimulated() const {
    return DevelopmentEnvironment::IsActive() && _c.settings.IsDebugMode &&
           _c.settings.UseSimulationSettings && _c.settings.SimulationSettings != nullptr;
}

void RuneDebugSystem::Initialize() {
    if (!DevelopmentEnvironment::IsActive())
        return;
    _rune = _c.settings.RuneDebugTarget;
    if (_rune == nullptr)
        return;
    // Checked before any card is touched, as the unlock and the level override further down reach
    // the player's save.
    if (!_c.cardPackVariantProvider.IsCohortB()) {
        log::Error("{}",
                   "[RuneDebug] Runes are Cohort B only. Switch with debugger '15. AB Test - Card Packs → "
                   "CardPacks_CohortB'.");
        return;
    }
    // A zero-based level index, like the card's Level(); the logs add one, so an index of 4 reads
    // as Lv5.
    int requiredLevel = 0;
    for (const auto& [guid, card] : _c.unitCardSystem.Items()) {
        // Modifiers and level requirements are parallel lists matched by position. With the rune's
        // modifier at position 2 and requirements 0, 4, 9, the required level index is 9, logged
        // as Lv10. Where the requirements list is shorter, the level falls back to 0.
        const ModifierList modifiers = _c.progressionResolver.GetModifiers(card->Data());
        const std::vector<int>& levels =
            _c.progressionResolver.GetModifierRequirements(card->Data()).Values();
        for (std::size_t i = 0; i < modifiers.size(); ++i) {
            const auto* unlock = dynamic_cast<const UnlockBossChestRuneModifier*>(modifiers[i]);
            if (unlock == nullptr || unlock->Rune() != _rune)
                continue;
            _runeCardItem = card.get();
            requiredLevel = i < levels.size() ? levels[i] : 0;
            break;
        }
        // The first card found with the rune wins; a later card that unlocks the same rune is not
        // looked at.
        if (_runeCardItem != nullptr)
            break;
    }
    if (_runeCardItem == nullptr) {
        log::Error("{}", "[RuneDebug] No card unlocks '" + _rune->Name() +
                             "'. Assign it to an Unlock Boss Chest Rune modifier first.");
        return;
    }
    const std::string cardTitle = _runeCardItem->Data().Title();
    const HeroItemData* heroData = _runeCardItem->HeroItem();
    // A card without hero data ends up with a null hero and is treated like one whose hero is not
    // active. This stands before the unlock, so a card that could not bring the rune into play is
    // left unchanged in the save.
    const HeroItem* hero = heroData != nullptr ? _c.heroSystem.GetItemByData(*heroData) : nullptr;
    if (hero == nullptr || !hero->IsActive()) {
        log::Error("{}", "[RuneDebug] '" + cardTitle + "' hero '" +
                             (heroData != nullptr ? heroData->Title() : "") +
                             "' is not active, the rune stays locked.");
        return;
    }
    if (!_runeCardItem->IsUnlocked()) {
        _c.unitCardSystem.UnlockItem(_runeCardItem->Data().Guid());
        log::Warn("{}", "[RuneDebug] Unlocked '" + cardTitle + "', this persists in the save.");
    }
    // Only raises the level: a card already at or above the requirement keeps its own.
    if (_runeCardItem->Level() < requiredLevel) {
        _c.unitCardSystem.OverrideLevel(*_runeCardItem, requiredLevel);
        log::Warn("{}", fmt::format("{0} Overrode '{1}' to Lv{2}, "
                                    "it persists in the save on the next write.",
                                    LOG_PREFIX, cardTitle, requiredLevel + 1));
    }
    // Read after the unlock and the level override so that it reflects both. It is the last gate:
    // if the rune still does not count as unlocked, the log line tells so and nothing is
    // subscribed.
    const bool unlocked = _c.staticStatSystem.UnlockedRunes().Contains(_rune);
    log::Info("{}", fmt::format("{0} '{1}': card '{2}' Lv{3} ", LOG_PREFIX, _rune->Name(), cardTitle,
                                _runeCardItem->Level() + 1) +
                        fmt::format("(required Lv{0}), rune unlocked: {1}", requiredLevel + 1, unlocked));
    if (!unlocked)
        return;
    _isActive = true;
    // The callbacks below capture this, so the connections must not outlive the object; Dispose,
    // which the destructor also calls, clears them.
    _connections +=
        _c.stateMachine.OnStateEntered.Connect([this](BaseGameplayState& s) { OnStateEntered(s); });
    // The position is taken while the removed unit is still at hand, because the chest is spawned
    // later, at wave completion, where the last enemy fell. If no enemy has been removed it stays
    // at the origin.
    _connections += _c.enemyUnits.OnUnitRemoved.Connect(
        [this](BaseUnit& unit) { _lastEnemyPosition = unit.GetNode().WorldPosition(); });
    _connections += _c.waveSystem.OnWaveCompleted.Connect([this] { OnWaveCompleted(); });
    _connections += _c.bossChestPanel.OnUpgradesRevealed().Connect([this] { OnUpgradesRevealed(); });
    _connections += _c.stateMachine.OnStateExited.Connect([this](BaseGameplayState& s) { OnStateExited(s); });
}

// Can be called twice, for instance by the container and then by the destructor: the second call
// finds _isActive false and returns. The delayed call is killed as well because its callback
// captures this.
void RuneDebugSystem::Dispose() {
    if (!_isActive)
        return;
    _connections.Clear();
    _delayed.Kill();
    _isActive = false;
}

void RuneDebugSystem::OnStateEntered(BaseGameplayState& state) {
    if (dynamic_cast<BuildingPlacementState*>(&state) != nullptr) {
        // The flag is set before the offer, so the card is offered at the first placement state
        // only, even when OfferCard finds nothing to add.
        if (!_isCardAddedToHand && !IsBossChestPickSimulated()) {
            _isCardAddedToHand = true;
            OfferCard();
        }
    } else if (dynamic_cast<FightState*>(&state) != nullptr && _isRuneSelected) {
        LogTargets();
        LogFightStartBuffs();
    }
}

void RuneDebugSystem::OfferCard() {
    const AddBuildingUpgrade* upgrade = _runeCardItem->Data().AddBuildingUpgrade();
    const std::string title = _runeCardItem->Data().Title();
    if (upgrade == nullptr)
        return;
    const std::vector<BuildingCard> hand = _c.hand.GetPendingBuildings();
    // Compares the address of the upgrade definition, so only a card made from this very
    // definition counts as already in the hand.
    const bool inHand = std::any_of(hand.begin(), hand.end(), [upgrade](const BuildingCard& card) {
        return card != nullptr && &card->UpgradeData() == upgrade;
    });
    if (inHand) {
        log::Info("{}", "[RuneDebug] '" + title + "' is already in the hand. Place it before the fight.");
        return;
    }
    _c.hand.AddPendingBuilding(*upgrade);
    log::Info("{}", "[RuneDebug] Added '" + title + "' to the hand. Place it before the fight.");
}

void RuneDebugSystem::OnWaveCompleted() {
    if (_c.settings.RuneDebugApplyImmediately)
        return;
    // The wave index is zero-based, so 0 is the first wave. A stage with a single wave gets no
    // chest, as its first wave is also its last.
    if (_c.waveSystem.WaveIndex() != 0 || _c.waveSystem.IsLastWave())
        return;
    _c.bossChestManager.SpawnChest(_lastEnemyPosition);
    log::Info("{}", "[RuneDebug] Forced boss chest after the first wave.");
}

// Runs at each reveal of the offer, which is what drives the rerolling: a miss schedules a reroll,
// and the reveal that follows it comes back here with the next offer.
void RuneDebugSystem::OnUpgradesRevealed() {
    if (_isRuneSelected)
        return;
    const std::vector<const BaseGameplayUpgrade*>& offer = _c.bossChestPanel.Upgrades();
    const bool offered = std::find(offer.begin(), offer.end(), _rune) != offer.end();
    if (IsBossChestPickSimulated()) {
        _isRuneSelected = offered;
        log::Info("{}", fmt::format("{0} Boss chest picks are simulated, '{1}' offered: {2}. "
                                    "Add it to the strategy's forced boss chest upgrades.",
                                    LOG_PREFIX, _rune->Name(), offered));
        return;
    }
    if (offered) {
        // Set before the delay rather than at the pick, so another reveal during that second
        // returns at the top and cannot schedule a second pick.
        _isRuneSelected = true;
        log::Info("{}", fmt::format("{0} '{1}' offered after {2} reroll(s), selecting.", LOG_PREFIX,
                                    _rune->Name(), _rerollCount));
        _delayed = TimeService::DelayedCall(
            SELECT_DELAY,
            [this] {
                // The stats have to be captured before the pick; afterwards the "before" half of
                // the log would already contain the rune's effect.
                CaptureStats();
                _c.bossChestPanel.SelectUpgrade(*_rune);
            },
            true);
        return;
    }
    // With a maximum of 3, the first three misses each reroll and the fourth reveal without the
    // rune ends in the error below.
    if (_rerollCount < _c.settings.RuneDebugMaxRerolls) {
        ++_rerollCount;
        _delayed = TimeService::DelayedCall(
            REROLL_DELAY, [this] { _c.bossChestPanel.RerollUpgrades(); }, true);
        return;
    }
    log::Error("{}", fmt::format("{0} '{1}' not offered after {2} rerolls. "
                                 "Is the rune unlocked for an active hero's card (CanBeUsed)?",
                                 LOG_PREFIX, _rune->Name(), _rerollCount));
}

void RuneDebugSystem::OnStateExited(BaseGameplayState& state) {
    // Serves the apply-immediately setting only, where OnWaveCompleted forces no chest.
    if (!_c.settings.RuneDebugApplyImmediately || _isRuneSelected)
        return;
    if (dynamic_cast<BuildingProcessingState*>(&state) == nullptr)
        return;
    const std::vector<BaseBuilding*>& buildings = _c.buildings.Buildings();
    const bool anyTarget = std::any_of(buildings.begin(), buildings.end(), [this](const BaseBuilding* b) {
        return b != nullptr && IsRuneTarget(*b);
    });
    // _isRuneSelected stays false here, so the next exit from building processing tries again.
    if (!anyTarget) {
        log::Warn("{}", "[RuneDebug] '" + _runeCardItem->Data().Title() +
                            "' is not on the grid, applying the rune next round.");
        return;
    }
    ApplyImmediately();
}

// Capturing comes before applying for the same reason as in the chest pick. The upgrade goes
// straight to the upgrades system without the panel, so the boss chest upgrade system is notified
// separately.
void RuneDebugSystem::ApplyImmediately() {
    _isRuneSelected = true;
    CaptureStats();
    _c.upgradesSystem.ApplyUpgrade(*_rune, UpgradeSource::BossChest);
    _c.bossChestUpgradeSystem.NotifyUpgradeApplied(*_rune);
    log::Info("{}", fmt::format("{0} Applied '{1}' immediately (wave {2}).", LOG_PREFIX, _rune->Name(),
                                _c.waveSystem.WaveIndex() + 1));
}

// A rune that is not a ModularBuildingUpgrade has no target buildings at all, so nothing is
// captured or logged for it.
bool RuneDebugSystem::IsRuneTarget(const BaseBuilding& building) const {
    const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(_rune);
    return modular != nullptr && modular->CanTargetBuilding(&building.BuildingData());
}

// Gives for example "Units 3, Targets 2", just one of the two when the other stat is missing, or
// an empty text when both are.
std::string RuneDebugSystem::StatsText(const BaseBuilding& building) {
    const BuildingRuntime& runtime = building.Runtime();
    std::vector<std::string> parts;
    if (std::string units = UnitStatText(runtime, UnitStatType::UNITS_AMOUNT); !units.empty())
        parts.push_back(fmt::format("Units {0}", units));
    if (std::string targets = MainAbilityStatText(runtime, AbilityStatType::TARGETS_AMOUNT); !targets.empty())
        parts.push_back(fmt::format("Targets {0}", targets));
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Starts from an empty map, so a building absent from it was not a target on the board at capture
// time; LogTargets reports such a one as "placed after pick". The pointers serve as keys and are
// not followed through the map.
void RuneDebugSystem::CaptureStats() {
    _statsBeforeRune.clear();
    for (const BaseBuilding* building : _c.buildings.Buildings())
        if (building != nullptr && IsRuneTarget(*building))
            _statsBeforeRune[building] = StatsText(*building);
}

void RuneDebugSystem::LogTargets() const {
    for (const BaseBuilding* building : _c.buildings.Buildings()) {
        if (building == nullptr || !IsRuneTarget(*building))
            continue;
        const auto before = _statsBeforeRune.find(building);
        log::Info("{}",
                  fmt::format("{0} '{1}' Lv{2}: ", LOG_PREFIX, building->BuildingData().Name(),
                              building->Runtime().LevelIndex() + 1) +
                      (before != _statsBeforeRune.end() ? before->second : std::string("placed after pick")) +
                      " -> " + StatsText(*building));
    }
}

// Covers every building with an active buff, not just the rune's targets. A stat that the unit or
// ability lacks leaves its label with no number behind it.
void RuneDebugSystem::LogFightStartBuffs() const {
    for (const BaseBuilding* building : _c.buildings.Buildings()) {
        if (building == nullptr)
            continue;
        BuildingRuntime& runtime = building->Runtime();
        if (!runtime.FightStartBuffTracker().IsAnyBuffActive())
            continue;
        log::Info("{}", "[RuneDebug] Fight start buff active on '" + building->BuildingData().Name() +
                            "': " + fmt::format("HP {0}, ", UnitStatText(runtime, UnitStatType::HP)) +
                            fmt::format("DMG {0}, ", UnitStatText(runtime, UnitStatType::DAMAGE)) +
                            fmt::format("Move Speed {0}, ", UnitStatText(runtime, UnitStatType::SPEED)) +
                            fmt::format("Atk Spd {0}",
                                        MainAbilityStatText(runtime, AbilityStatType::ATTACK_SPEED)));
    }
}

}  // namespace quorvane
