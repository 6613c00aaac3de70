/*
 * Fills the kind registry with the item, inventory, purchase, chest and rarity records and names
 * the content folders that go with them. The item kinds come first and share one folder. After
 * them, each kind is registered just before its folder is added, except for the purchase lists,
 * where a base kind and two derived kinds come before a single folder.
 */
#include "defs/items/items_kinds.h"

#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/purchase_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterItemsKinds(KindRegistry& kinds) {
    kinds.Register<InventoryItemData>();
    kinds.Register<InventoryItemBundleData>();
    kinds.Register<PatrolHourItemData>();
    kinds.Register<EnergyItemData>();
    kinds.Register<ExperienceItemData>();
    kinds.Register<ArenaTicketItemData>();
    kinds.Register<BaseEquipmentItemData>();
    kinds.Register<UnitCardRarityBundleData>();
    kinds.Register<BaseCollectibleItemData>();
    kinds.Register<HeroItemData>();
    kinds.Register<UnitCardItemData>();
    kinds.Register<UnitCardMaterialItemData>();
    // The one folder call for the twelve kinds registered above.
    kinds.AddFolder<InventoryItemData>("items");

    kinds.Register<InventoryCollection>();
    kinds.AddFolder<InventoryCollection>("inventory");
    kinds.Register<GameplayInventoryCollection>();
    kinds.AddFolder<GameplayInventoryCollection>("gameplay_inventory");
    kinds.Register<PurchaseData>();
    kinds.AddFolder<PurchaseData>("purchases");
    kinds.Register<PurchaseList>();
    // This kind and the next derive from PurchaseList and get no folder call of their own;
    // purchase_lists is added for the base.
    kinds.Register<PurchaseCollection>();
    kinds.Register<PurchaseAlertCollection>();
    kinds.AddFolder<PurchaseList>("purchase_lists");
    kinds.Register<PurchaseButtonConfig>();
    kinds.AddFolder<PurchaseButtonConfig>("purchase_buttons");
    kinds.Register<ChestData>();
    kinds.AddFolder<ChestData>("chests");
    kinds.Register<RarityData>();
    kinds.AddFolder<RarityData>("rarities");
    kinds.Register<RarityConfig>();
    kinds.AddFolder<RarityConfig>("rarity_configs");
}

}  // namespace quorvane
