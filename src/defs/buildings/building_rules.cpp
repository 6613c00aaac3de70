/*
 * Walks the loaded content and gathers an error for each broken rule instead of stopping at the
 * first. CheckBuildingRules makes one Rules object over the database, runs its checks in turn and
 * returns the list they have filled. The checks share nothing but the database, which they only
 * read, and that list, so their order decides the order of the errors and not which ones are
 * found.
 */
#include "defs/buildings/building_rules.h"

#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/inventory_item_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/ability_upgrades.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <set>

namespace quorvane {
namespace {

class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    // Names the asset as folder and guid, so folder "upgrades" and guid g give "upgrades/g". Each
    // error has the kind OutOfRange, which leaves the path and the message to tell one rule from
    // another. An empty path puts the error on the whole asset instead of one field.
    template <class T>
    void Fail(const T* thing, std::string_view folder, std::string path, std::string message) {
        _errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, _content.GuidOf(thing)),
                           std::move(path), std::move(message)});
    }

    void CheckCards() {
        // Filled from all collections before the buildings are walked, so a building may sit in
        // any of them, and being listed twice does no harm.
        std::set<const BaseBuildingData*> collected;
        for (const BuildingDataCollection* collection : _content.All<BuildingDataCollection>())
            for (const Ref<BaseBuildingData>& data : collection->BuildingDataList())
                collected.insert(data.Get());
        for (const BaseBuildingData* data : _content.All<BaseBuildingData>()) {
            // The link is checked from both ends because one end is not enough. If building A
            // names card X and X names A, this loop passes, yet a second card Z may also name A;
            // only the loop over the upgrades below finds Z.
            const AddBuildingUpgrade* card = data->AddBuildingUpgrade();
            // The castle comes with a card kind of its own, which the board keeps.
            const bool castle = dynamic_cast<const CastleBuildingData*>(data) != nullptr;
            // A castle may go without this card, but if it has one, the card must name it back
            // like any other.
            if (card == nullptr && !castle)
                Fail(data, "buildings", "addBuildingUpgrade", "a building needs the card that deals it");
            else if (card != nullptr && card->BaseBuildingData() != data)
                Fail(data, "buildings", "addBuildingUpgrade",
                     fmt::format("{} deals another building", card->Guid()));
            // Tested apart from the card, so one building can be reported for both.
            if (collected.count(data) == 0)
                Fail(data, "buildings", "", "no building collection holds it, so saves cannot find it");
        }
        for (const BaseGameplayUpgrade* upgrade : _content.All<BaseGameplayUpgrade>()) {
            const auto* card = dynamic_cast<const AddBuildingUpgrade*>(upgrade);
            if (card == nullptr)
                continue;
            // The null test must come first, since the next branch reads the building's own card
            // through this pointer.
            if (card->BaseBuildingData() == nullptr)
                Fail(upgrade, "upgrades", "baseBuildingData", "a building card needs its building");
            else if (card->BaseBuildingData()->AddBuildingUpgrade() != card)
                Fail(upgrade, "upgrades", "baseBuildingData",
                     fmt::format("{} is dealt by another card", card->BaseBuildingData()->Guid()));
        }
    }

    void CheckPlacedBuildings() {
        for (const BaseBuildingData* data : _content.All<BaseBuildingData>()) {
            if (const auto* tower = dynamic_cast<const TowerBuildingData*>(data);
                tower && !tower->TowerData())
                Fail(data, "buildings", "towerData", "a tower needs its tower definition");
            if (const auto* caster = dynamic_cast<const AbilityCastBuildingData*>(data);
                caster && !caster->TowerData())
                Fail(data, "buildings", "towerData", "a caster needs its tower definition");
            // The unit is looked up for every building, not just the fielding kinds. A missing
            // unit is an error only for a fielding building, while a unit found on any building
            // must be a PLAYER unit.
            const UnitData* unit = FieldingBuildingData::SpawnUnitOf(data);
            if (dynamic_cast<const FieldingBuildingData*>(data) != nullptr && unit == nullptr)
                Fail(data, "buildings", "spawnUnit", "a building that fields units needs its unit");
            else if (unit != nullptr && unit->UnitType() != UnitType::PLAYER)
                Fail(data, "buildings", "spawnUnit", fmt::format("{} is not a player unit", unit->Guid()));
            if (const auto* reforge = dynamic_cast<const ReforgeBuildingData*>(data);
                reforge && !reforge->ReplacementBuildingData())
                Fail(data, "buildings", "replacementBuildingData", "a reforge needs the building it makes");
        }
    }

    // A card that makes, spends or counts an in-run item reads the item's guid while it plays, and the run
    // keeps amounts only for the items its inventory lists.
    void CheckRunItems() {
        std::set<const InventoryItemData*> listed;
        // Kept in a variable because the check below must tell no inventory at all from an
        // inventory that lacks the item.
        const auto collections = _content.All<GameplayInventoryCollection>();
        for (const GameplayInventoryCollection* collection : collections)
            for (const Ref<InventoryItemData>& item : collection->InventoryItems())
                listed.insert(item.Get());
        const auto check = [&](const BaseBuildingData* data, const InventoryItemData* item,
                               std::string path) {
            // A missing item is always an error. The membership test is skipped when the content
            // has no inventory collection, as otherwise every item would fail it.
            if (item == nullptr)
                Fail(data, "buildings", std::move(path), "the in-run item is needed");
            else if (!collections.empty() && listed.count(item) == 0)
                Fail(data, "buildings", std::move(path),
                     fmt::format("{} is not in the run's inventory, so its amount stays 0", item->Guid()));
        };
        for (const BaseBuildingData* data : _content.All<BaseBuildingData>()) {
            if (const auto* resource = dynamic_cast<const ResourceBuildingData*>(data))
                check(data, resource->InventoryItemData(), "inventoryItemData");
            if (const auto* buff = dynamic_cast<const ResourceBuffBuildingData*>(data))
                check(data, buff->ConsumeInventoryItem(), "consumeInventoryItem");
            // The tracked item matters only to INVENTORY_RESOURCE bonuses, so other types may
            // leave it null. A resource building with such a bonus has both items checked, each
            // under its own path.
            if (const UniqueBonusHolder* bonus = data->UniqueBonus();
                bonus && bonus->UniqueBonusType() == UniqueBonusType::INVENTORY_RESOURCE)
                check(data, bonus->TrackedInventoryItem(), "uniqueBonus.trackedInventoryItem");
        }
    }

    // A unique bonus reads the building kind and the sound only for the types that show them: one that
    // counts a kind needs it, and any other field set stays unread.
    void CheckUniqueBonuses() {
        for (const BaseBuildingData* data : _content.All<BaseBuildingData>()) {
            const UniqueBonusHolder* bonus = data->UniqueBonus();
            if (bonus == nullptr)
                continue;
            // The target is held to both directions: set when the type shows it, null when it does
            // not.
            if (bonus->ShowBuildingTarget() && bonus->AdjacentBuildingBonusTarget() == nullptr)
                Fail(data, "buildings", "uniqueBonus.adjacentBuildingBonusTarget",
                     "the building kind the bonus counts is needed, or it counts nothing");
            else if (!bonus->ShowBuildingTarget() && bonus->AdjacentBuildingBonusTarget() != nullptr)
                Fail(data, "buildings", "uniqueBonus.adjacentBuildingBonusTarget",
                     "only ADJACENT_BUILDING and GRID_BUILDING bonuses count a building kind");
            // The sound is held to one direction only: a type that can play one may leave it out.
            if (!bonus->ShowApplySfx() && bonus->ApplySfx())
                Fail(data, "buildings", "uniqueBonus.applySfx",
                     "only PROCESSING_PHASE and DEVOUR_NEIGHBOUR_UNIT bonuses play a sound");
        }
    }

    void CheckUpgrades() {
        // The flag is compared both ways: false with only global modules reports "expected true",
        // and true with one module that is not global reports "expected false".
        for (const BaseGameplayUpgrade* upgrade : _content.All<BaseGameplayUpgrade>()) {
            // Runes reapply only the upgrades stored as global, to every building placed later.
            if (const auto* modular = dynamic_cast<const ModularBuildingUpgrade*>(upgrade);
                modular && modular->IsGlobal() != modular->HasOnlyGlobalModules())
                Fail(upgrade, "upgrades", "isGlobal",
                     fmt::format("expected {}: it is true exactly when every module is global",
                                 modular->HasOnlyGlobalModules()));
            if (const auto* ability = dynamic_cast<const ModularAbilityUpgrade*>(upgrade)) {
                const UnitData* unit = ability->GetTargetUnitData();
                const AbilityData* target = ability->TargetAbilityData();
                // The null tests guard the reads of the unit and also reject a missing target,
                // which would otherwise equal any ability the unit leaves null and so pass.
                if (unit == nullptr || target == nullptr ||
                    (unit->MainAbility() != target && unit->SecondaryAbility() != target &&
                     unit->DeathAbility() != target))
                    Fail(upgrade, "upgrades", "targetAbilityData",
                         "the target unit's main, secondary or death ability is needed, or the upgrade does "
                         "nothing");
            }
        }
    }

    // Moves the list out, so call it once, after the last check.
    std::vector<ContentError> Errors() { return std::move(_errors); }

  private:
    // Held by reference, so the database must outlive this object.
    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

// An empty result means that no check found a broken rule.
std::vector<ContentError> CheckBuildingRules(const ContentDatabase& database) {
    Rules rules(database);
    rules.CheckCards();
    rules.CheckPlacedBuildings();
    rules.CheckUpgrades();
    rules.CheckRunItems();
    rules.CheckUniqueBonuses();
    return rules.Errors();
}

}  // namespace quorvane
