/*
 * Turns buildings and cards into short stat texts. A placed building is read from its live
 * runtime, while a card's preview is made from authored data through short-lived units, abilities
 * and tower stats. Both paths pick a branch by the concrete data type, collect lines with shared
 * helpers that leave out empty stats, and join them at the end. No lines means no text at all,
 * which the callers use to fall back to the card's own description.
 */
#include "ui/board/building_info_provider.h"

#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/cards/buff_card_effects.h"
#include "battle/buildings/tower_stats.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/spawning/units_amount_strategy.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_factory.h"
#include "core/formats/number_format.h"
#include "defs/abilities/ability_data.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/modular_building_level_up.h"
#include "defs/buildings/tower_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/upgrades/building_upgrades.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "ui/board/card_level_multipliers.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {
namespace {

using Lines = std::vector<std::string>;

// Casting a null pointer gives null, so callers may pass the data of a card that has none and
// simply match no type.
template <class T>
const T* As(const BaseBuildingData* data) {
    return dynamic_cast<const T*>(data);
}

// An empty list gives no value rather than an empty string, so a caller can tell that there is
// nothing to show. A break is added only once some text exists: "A", "B" gives two lines, while an
// empty first line leaves no blank line at the top.
std::optional<std::string> Join(const Lines& lines) {
    if (lines.empty())
        return std::nullopt;
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

// Reads the value from the ability's current stats, so upgrades applied to a placed building show
// in its text without any refresh here.
float Final(SharedAbility& ability, AbilityStatType stat) {
    return ability.AbilityStats().GetFinalStat(stat, 0).Value();
}

float Final(SharedUnit& unit, UnitStatType stat) {
    return unit.UnitStats().GetFinalStat(stat, 0).Value();
}

// An ability stat's line when the ability holds the stat and it is above 0.
void AddHeld(Lines& lines, SharedAbility& ability, AbilityStatType stat) {
    // The stat is looked up before it is read, so an ability that lacks it adds no line and is not
    // asked for its value.
    if (!ability.AbilityStats().HasStat(stat))
        return;
    const float value = Final(ability, stat);
    if (value > 0)
        lines.push_back(BuildingInfoProvider::StatLine(stat, value));
}

// Takes a finished number instead of an ability, so the same rule serves values from an ability
// and from tower stats. Zero and negative values add no line.
void AddPositive(Lines& lines, AbilityStatType stat, float value) {
    if (value > 0)
        lines.push_back(BuildingInfoProvider::StatLine(stat, value));
}

// Shared by placed spawn buildings and their previews, so both list the same stats in the same
// order. The units amount is left to the callers, since a preview shows it differently. A unit
// without a main ability ends after its own stats.
void AddUnitLines(Lines& lines, SharedUnit& unit) {
    const float hp = Final(unit, UnitStatType::HP);
    if (hp > 0)
        lines.push_back(BuildingInfoProvider::StatLine(UnitStatType::HP, hp));
    const float reduction = Final(unit, UnitStatType::DAMAGE_REDUCTION_PERCENT);
    if (reduction > 0)
        lines.push_back(BuildingInfoProvider::PercentLine(UnitStatType::DAMAGE_REDUCTION_PERCENT, reduction));
    if (SharedAbility* main = unit.MainSharedAbility()) {
        AddPositive(lines, AbilityStatType::DAMAGE, Final(*main, AbilityStatType::DAMAGE));
        AddHeld(lines, *main, AbilityStatType::PENETRATION);
        AddHeld(lines, *main, AbilityStatType::BOUNCE_AMOUNT);
    }
}

// The graveyard's shorter list starts with the deaths it needs, and leaves out damage reduction,
// penetration and bounces, which the spawn buildings' list can show.
void AddGraveyardLines(Lines& lines, SharedUnit& unit) {
    const float deaths = Final(unit, UnitStatType::DEATHS_REQUIRED);
    if (deaths > 0)
        lines.push_back(BuildingInfoProvider::StatLine(UnitStatType::DEATHS_REQUIRED, deaths));
    const float hp = Final(unit, UnitStatType::HP);
    if (hp > 0)
        lines.push_back(BuildingInfoProvider::StatLine(UnitStatType::HP, hp));
    if (SharedAbility* main = unit.MainSharedAbility())
        AddPositive(lines, AbilityStatType::DAMAGE, Final(*main, AbilityStatType::DAMAGE));
}

}  // namespace

BuildingInfoProvider::BuildingInfoProvider(BuildingPlacementHand& placementHand,
                                           BaseSharedUnitFactory* sharedUnitFactory,
                                           SharedAbilityFactory* sharedAbilityFactory,
                                           const TowerStaticStatsRepository* towerStats,
                                           const GameplayInventorySystem* gameplayInventorySystem,
                                           const UnitCardSystem* unitCardSystem)
    : _placementHand(placementHand),
      _sharedUnitFactory(sharedUnitFactory),
      _sharedAbilityFactory(sharedAbilityFactory),
      _towerStats(towerStats),
      _gameplayInventorySystem(gameplayInventorySystem),
      _unitCardSystem(unitCardSystem) {}

std::string BuildingInfoProvider::StatLine(UnitStatType stat, float value) {
    return ToDescription(stat) + ": " + FormatStat(value);
}

std::string BuildingInfoProvider::StatLine(AbilityStatType stat, float value) {
    return ToDescription(stat) + ": " + FormatStat(value);
}

// The value is a fraction of one: 0.15 gives "15%". On a half, 0.125 becomes 12.5 and shows as
// 12%, while 0.375 becomes 37.5 and shows as 38%.
std::string BuildingInfoProvider::PercentLine(UnitStatType stat, float value) {
    // Halves go to the even neighbour, as the default rounding does.
    return fmt::format("{0}: {1}%", ToDescription(stat), static_cast<int>(std::nearbyint(value * 100)));
}

// The level index counts from 0, so a newly built building at index 0 reads "Lv. 1".
std::string BuildingInfoProvider::GetPlacedBuildingName(const BaseBuilding& building) const {
    return fmt::format("{0} Lv. {1}", building.BuildingData().Name(), building.Runtime().LevelIndex() + 1);
}

// Power-up buildings answer with their authored description and return before the runtime is read.
// The others list stats by type, and a type with no branch, or one whose ability or unit is
// missing, ends with no lines and so no text.
std::optional<std::string> BuildingInfoProvider::GetPlacedBuildingStats(const BaseBuilding& building) const {
    const BaseBuildingData* data = &building.BuildingData();
    if (As<PowerUpBuildingData>(data) != nullptr) {
        const std::string description = data->Description();
        return description.empty() ? std::nullopt : std::optional<std::string>(description);
    }
    BuildingRuntime& runtime = building.Runtime();
    Lines lines;
    if (As<TowerBuildingData>(data) != nullptr) {
        // The runtime may have no main ability; the tower then gives no text rather than a row of
        // zeros.
        if (SharedAbility* ability = runtime.MainSharedAbility()) {
            AddPositive(lines, AbilityStatType::DAMAGE, Final(*ability, AbilityStatType::DAMAGE));
            AddHeld(lines, *ability, AbilityStatType::TARGETS_AMOUNT);
            AddHeld(lines, *ability, AbilityStatType::PENETRATION);
            AddHeld(lines, *ability, AbilityStatType::RADIUS);
        }
    } else if (const auto* cast = As<AbilityCastBuildingData>(data)) {
        if (SharedAbility* ability = runtime.MainSharedAbility()) {
            AddPositive(lines, AbilityStatType::DAMAGE, Final(*ability, AbilityStatType::DAMAGE));
            AddPositive(lines, AbilityStatType::HEAL_AMOUNT, Final(*ability, AbilityStatType::HEAL_AMOUNT));
            AddHeld(lines, *ability, AbilityStatType::DEBUFF_STUN_DURATION);
            // Only when the authored ability counts its targets, whatever an upgrade gave it since.
            const AbilityData* main = cast->MainAbility();
            if (main != nullptr && main->FloatStats().contains(AbilityStatType::TARGETS_AMOUNT))
                AddHeld(lines, *ability, AbilityStatType::TARGETS_AMOUNT);
            AddHeld(lines, *ability, AbilityStatType::RADIUS);
        }
    } else if (As<UnitSpawnBuildingData>(data) != nullptr) {
        if (SharedUnit* unit = runtime.SharedUnit()) {
            const float units = Final(*unit, UnitStatType::UNITS_AMOUNT);
            if (units > 0)
                lines.push_back(StatLine(UnitStatType::UNITS_AMOUNT, units));
            AddUnitLines(lines, *unit);
        }
    } else if (As<GraveyardBuildingData>(data) != nullptr) {
        if (SharedUnit* unit = runtime.SharedUnit())
            AddGraveyardLines(lines, *unit);
    }
    return Join(lines);
}

// A null slot means the card is described by itself. Over a slot, the slot's state decides: an
// upgrade shows the effect on the building there, a free place shows the new building, and other
// states give no text.
std::optional<std::string> BuildingInfoProvider::GetStatsText(const BuildingSlot* slot) const {
    const BuildingCard& card = _placementHand.SelectedBuilding();
    if (!card)
        return std::nullopt;
    if (slot == nullptr)
        return GetSelectedBuildingStats(*card);
    const BaseBuildingData* data = card->UpgradeData().BaseBuildingData();
    // Card data may still be null here, which GetUpgradeStats handles itself. The placement branch
    // below dereferences it, hence the check there.
    if (slot->State() == BuildingSlotState::UPGRADE_AVAILABLE)
        return Join(GetUpgradeStats(*slot, *card));
    if (slot->State() == BuildingSlotState::PLACEMENT_AVAILABLE && data != nullptr)
        return Join(GetNewBuildingStats(*data));
    return std::nullopt;
}

std::optional<std::string> BuildingInfoProvider::GetSelectedBuildingStats(
    const BuildingUpgradeRuntime& card) const {
    // The building preview comes first. The card's own description is used when there is no
    // building data and also when the preview has no lines, as for a spawn building without a unit
    // factory.
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    if (data != nullptr)
        if (std::optional<std::string> text = Join(GetNewBuildingStats(*data)))
            return text;
    return Join(card.UpgradeData().GetDescription());
}

std::optional<std::string> BuildingInfoProvider::GetNotEnoughResourceTip() const {
    const BuildingCard& card = _placementHand.SelectedBuilding();
    if (!card)
        return std::nullopt;
    // A card without building data, or of another type, casts to null and so gives no tip. Only a
    // resource-buff card whose resource requirement is not met goes on to the message.
    const auto* resourceBuff = As<ResourceBuffBuildingData>(card->UpgradeData().BaseBuildingData());
    if (resourceBuff == nullptr || HasRequiredResource(*resourceBuff, _gameplayInventorySystem))
        return std::nullopt;
    return resourceBuff->NotEnoughResourceTipMessage();
}

// A missing item, a missing inventory and an item the player does not hold all count as 0, so the
// scaled description can be asked for in each case.
int BuildingInfoProvider::HeldAmount(const InventoryItemData* item) const {
    if (item == nullptr || _gameplayInventorySystem == nullptr)
        return 0;
    const InventoryItem* held = _gameplayInventorySystem->GetItem(item->Guid());
    return held != nullptr ? held->Amount() : 0;
}

// The result is never null: without tower data it is an empty set of stats, which the callers can
// still query.
std::unique_ptr<TowerStats> BuildingInfoProvider::CreateTowerStats(const TowerData* towerData) const {
    auto stats = std::make_unique<TowerStats>();
    if (towerData == nullptr)
        return stats;
    // Without the stat sheet the authored values are used as they are, with no changes or
    // multipliers on top.
    if (_towerStats == nullptr) {
        for (const auto& [stat, value] : towerData->Stats())
            stats->SetBaseStat(stat, value);
        return stats;
    }
    // The base values go in first, then the changes to them, then the multipliers, so that the
    // later steps work on a filled set.
    for (const auto& [stat, value] : _towerStats->GetBaseStats(towerData))
        stats->SetBaseStat(stat, value);
    for (const auto& [stat, value] : _towerStats->GetModifiedStats(towerData))
        stats->ChangeBaseStat(stat, value);
    for (const auto& [stat, value] : _towerStats->GetModifiedMultipliers(towerData))
        stats->ChangeStatMultipliers(stat, value);
    return stats;
}

// Gives no value when no card is picked up. Callers turn that into a null pointer for the
// description, so a buff card can still be described without level multipliers.
std::optional<UnitStatMultipliers> BuildingInfoProvider::GetBuffLevelMultipliers() const {
    const BuildingCard& card = _placementHand.SelectedBuilding();
    return card ? CardLevelMultipliers(_unitCardSystem, card->UpgradeData()) : std::nullopt;
}

// The first matching type decides the lines. A type with no branch gives an empty list, which lets
// GetSelectedBuildingStats use the card's description instead; the destroy-expand card gets its
// text that way.
std::vector<std::string> BuildingInfoProvider::GetNewBuildingStats(const BaseBuildingData& data) const {
    Lines lines;
    if (const auto* spawn = As<UnitSpawnBuildingData>(&data)) {
        if (spawn->SpawnUnit() == nullptr || _sharedUnitFactory == nullptr)
            return lines;
        // Made for this preview only and destroyed at the end of the branch, so no unit is kept
        // between calls.
        std::unique_ptr<SharedUnit> unit = _sharedUnitFactory->Create(*spawn->SpawnUnit());
        // Always shown, even at 0, and as a range when the amount is random.
        const std::string amount = unit->UnitsAmount() != nullptr
                                       ? unit->UnitsAmount()->GetDisplayValue()
                                       : FormatStat(Final(*unit, UnitStatType::UNITS_AMOUNT));
        lines.push_back(ToDescription(UnitStatType::UNITS_AMOUNT) + ": " + amount);
        AddUnitLines(lines, *unit);
    } else if (const auto* graveyard = As<GraveyardBuildingData>(&data)) {
        // The created unit is a temporary that lives until the end of this statement, long enough
        // for the helper to read it by reference.
        if (graveyard->SpawnUnit() != nullptr && _sharedUnitFactory != nullptr)
            AddGraveyardLines(lines, *_sharedUnitFactory->Create(*graveyard->SpawnUnit()));
    } else if (const auto* tower = As<TowerBuildingData>(&data)) {
        const AbilityData* main = tower->MainAbility();
        // Without a main ability there are no lines at all, not even the damage that the tower
        // data could give.
        if (main == nullptr)
            return lines;
        std::unique_ptr<TowerStats> stats = CreateTowerStats(tower->TowerData());
        // The number is the tower's damage, read under the unit stat but labelled as the ability
        // stat to match the text of a placed tower. It is added directly, so a preview shows
        // damage even at 0, where the placed tower leaves the line out.
        lines.push_back(
            StatLine(AbilityStatType::DAMAGE, stats->GetFinalStat(UnitStatType::DAMAGE, 0).Value()));
        // The ability is needed only for the lines below; without its factory the damage line
        // still stands alone.
        if (_sharedAbilityFactory != nullptr) {
            std::unique_ptr<SharedAbility> ability = _sharedAbilityFactory->Get(*main);
            AddHeld(lines, *ability, AbilityStatType::TARGETS_AMOUNT);
            AddHeld(lines, *ability, AbilityStatType::PENETRATION);
            AddHeld(lines, *ability, AbilityStatType::BOUNCE_AMOUNT);
        }
    } else if (const auto* cast = As<AbilityCastBuildingData>(&data)) {
        const AbilityData* main = cast->MainAbility();
        if (main == nullptr)
            return lines;
        std::unique_ptr<TowerStats> stats = CreateTowerStats(cast->TowerData());
        // Unlike a tower's, a damage of 0 is left out here, so an ability that only heals shows
        // its heal amount without an empty damage line.
        AddPositive(lines, AbilityStatType::DAMAGE, stats->GetFinalStat(UnitStatType::DAMAGE, 0).Value());
        AddPositive(lines, AbilityStatType::HEAL_AMOUNT,
                    stats->GetFinalStat(UnitStatType::HEAL_AMOUNT, 0).Value());
        if (_sharedAbilityFactory != nullptr) {
            std::unique_ptr<SharedAbility> ability = _sharedAbilityFactory->Get(*main);
            AddHeld(lines, *ability, AbilityStatType::DEBUFF_STUN_DURATION);
            AddHeld(lines, *ability, AbilityStatType::TARGETS_AMOUNT);
            AddHeld(lines, *ability, AbilityStatType::RADIUS);
        }
    } else if (const auto* buff = As<BuffBuildingData>(&data)) {
        // Kept in a local because the description takes a pointer to the value inside, which must
        // stay alive during the call.
        const std::optional<UnitStatMultipliers> multipliers = GetBuffLevelMultipliers();
        lines = buff->GetDescriptionScaled(multipliers ? &*multipliers : nullptr);
    } else if (const auto* resourceBuff = As<ResourceBuffBuildingData>(&data)) {
        lines = resourceBuff->GetScaledDescription(HeldAmount(resourceBuff->ConsumeInventoryItem()));
    } else if (const auto* levelUp = As<LevelUpBuildingData>(&data)) {
        lines = levelUp->GetDescription();
    } else if (const auto* reforge = As<ReforgeBuildingData>(&data)) {
        lines = reforge->GetDescription();
    } else if (const auto* deconstruct = As<DeconstructBuildingData>(&data)) {
        lines = deconstruct->GetDescription();
    }
    return lines;
}

// Describes what the picked-up card would do to the building on this slot. An empty slot gives no
// lines. Cards that act on a building are tested first; what remains is treated as a building card
// that raises the level.
std::vector<std::string> BuildingInfoProvider::GetUpgradeStats(const BuildingSlot& slot,
                                                               const BuildingUpgradeRuntime& card) const {
    const BaseBuilding* building = slot.Building();
    if (building == nullptr)
        return {};
    const BuildingRuntime& runtime = building->Runtime();
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    if (const auto* buff = As<BuffBuildingData>(data)) {
        const std::optional<UnitStatMultipliers> multipliers = GetBuffLevelMultipliers();
        return buff->GetUpgradeDescriptionScaled(runtime, multipliers ? &*multipliers : nullptr);
    }
    if (const auto* resourceBuff = As<ResourceBuffBuildingData>(data))
        return resourceBuff->GetScaledDescription(HeldAmount(resourceBuff->ConsumeInventoryItem()));
    if (const auto* levelUp = As<LevelUpBuildingData>(data))
        return levelUp->GetUpgradeDescription(runtime);
    if (const auto* reforge = As<ReforgeBuildingData>(data))
        return reforge->GetDescription();
    if (const auto* deconstruct = As<DeconstructBuildingData>(data))
        return deconstruct->GetDescription();
    if (As<DestroyExpandBuildingData>(data) != nullptr)
        return card.UpgradeData().GetDescription();
    // Null data matched none of the casts above and must stop here, before the level-up lookup
    // dereferences it.
    if (data == nullptr)
        return {};
    // A building card merging into its own building: the next level's changes.
    const ModularBuildingLevelUp* next = nullptr;
    // The index is the present level less one, so index 0 looks up the step to level 2 and index 1
    // the step to level 3. From index 2 on nothing is found, and the slot shows no text.
    if (runtime.LevelIndex() == 0)
        next = data->Level2LevelUp();
    else if (runtime.LevelIndex() == 1)
        next = data->Level3LevelUp();
    return next != nullptr ? next->GetUpgradeDescription(runtime) : Lines{};
}

}  // namespace quorvane
