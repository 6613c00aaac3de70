/*
 * Fills a profile that owns no equipment with a fixed spread of items, levels and currencies, then
 * builds the ordinary menu scene over it. The table of items drives the seeding; the equipment and
 * inventory systems hold the result, so the menu needs no special handling.
 */
#include "app/scenes/gear_screens_scene.h"

#include "app/scenes/menu_scene.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"

#include <string_view>

namespace quorvane {
namespace {

// One row of the spread: count separate items of one guid and rarity, with equip applied to each
// copy.
struct Owned {
    std::string_view guid;
    RarityType rarity;
    int count;
    bool equip;
};

// The ten rows make 15 items when content has each guid, three of them equipped: the rare flame
// blade, the helm and the boots. The flame blade has two rows because rarity belongs to the item
// made, not to its data.
constexpr Owned kOwned[] = {
    {"equipment.sword", RarityType::COMMON, 3, false},
    {"equipment.flame_blade", RarityType::RARE, 1, true},
    {"equipment.flame_blade", RarityType::EPIC, 1, false},
    {"equipment.plate", RarityType::EPIC, 1, false},
    {"equipment.gilded_plate", RarityType::COMMON, 1, false},
    {"equipment.helm", RarityType::LEGENDARY, 1, true},
    {"equipment.wizard_hat", RarityType::EPIC, 3, false},
    {"equipment.boots", RarityType::COMMON, 1, true},
    {"equipment.ruby_ring", RarityType::RARE, 2, false},
    {"equipment.sun_amulet", RarityType::COMMON, 1, false},
};

void Seed(EquipmentSystem& equipment, InventorySystem& inventory) {
    const EquipmentCollection& collection = equipment.Config().Equipments();
    for (const Owned& owned : kOwned) {
        const EquipmentItemData* data = collection.GetItemData(std::string(owned.guid));
        // A guid that content lacks costs only its own row; the rest of the spread is still given.
        if (data == nullptr) {
            log::Warn("[GearScreensScene] Content has no {}", owned.guid);
            continue;
        }
        for (int i = 0; i < owned.count; ++i) {
            EquipmentItemPtr item = equipment.CreateEquipmentItem(*data, owned.rarity, false);
            // The item joins the owned ones before it is equipped.
            equipment.AddItem(item);
            if (owned.equip)
                equipment.EquipItem(item);
        }
    }
    // Weapons part-way up, hats at the top, the rest at the start.
    for (const EquipmentItemPtr& item : equipment.Items()) {
        if (item->Data().GetEquipmentType() == EquipmentType::WEAPON)
            item->SetLevel(4);
        if (item->Data().GetEquipmentType() == EquipmentType::HAT)
            item->SetLevel(item->Data().MaxLevel());
    }
    inventory.SetAmount("item.coins", 1250000);
    inventory.SetAmount("item.gems", 40);
    inventory.SetAmount("item.material.weapon", 480);
    inventory.SetAmount("item.material.armor", 3);
    inventory.SetAmount("item.material.boot", 0);
    inventory.SetAmount("item.material.ring", 25);
    inventory.SetAmount("item.material.amulet", 25);
    log::Info("[GearScreensScene] A new profile was given {} items of equipment", equipment.Items().size());
}

}  // namespace

void BuildGearScreensScene(Scene& scene, di::Container& container) {
    EquipmentSystem& equipment = container.Resolve<EquipmentSystem>();
    // Seeding comes before the menu is built, so its views start from the filled profile. Once
    // items exist this test fails, which keeps a later visit from adding the spread again or
    // resetting the currencies.
    if (equipment.Items().empty())
        Seed(equipment, container.Resolve<InventorySystem>());
    BuildMenuScene(scene, container);
}

}  // namespace quorvane
