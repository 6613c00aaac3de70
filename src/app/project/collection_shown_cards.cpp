/*
 * Builds display records for the reward views from a guid. Each lookup starts with the item itself
 * and gives none if that is missing; rarity, material and slot type are optional extras that only
 * overwrite defaults. A caller therefore gets either nothing or a record that can be drawn.
 */
#include "app/project/collection_shown_cards.h"

#include "defs/items/rarity.h"
#include "meta/cards/unit_card_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_system.h"
#include "ui/kit/card_tile.h"

namespace quorvane {

std::optional<ShownCard> CollectionShownCards::FindCard(const std::string& guid) const {
    const UnitCardItem* card = _cards.GetItemByGuid(guid);
    if (card == nullptr)
        return std::nullopt;
    const UnitCardItemData& data = card->Data();
    // The values follow the field order of ShownCard, so a change to that struct has to be matched
    // here. The frame, the white colour and the empty material texts are what remains when the
    // lookups below find nothing.
    ShownCard shown{data.Title(),
                    data.Description(),
                    data.Icon().name,
                    "ui/card",
                    Color::White(),
                    card->IsUnlocked(),
                    "",
                    "",
                    ""};
    if (const RarityData* rarity = _rarities.GetRarityData(data.Rarity())) {
        shown.rarityColor = rarity->GetColor();
        shown.frame = kit::CardFrameSprite(rarity->GetColor(), rarity->FillColor());
    }
    if (const InventoryItemData* material = _cards.GetMaterial(*card)) {
        shown.materialIcon = material->Icon().name;
        shown.materialTitle = material->Title();
        shown.materialDescription = material->Description();
    }
    return shown;
}

std::optional<ShownEquipment> CollectionShownCards::CreateEquipmentItem(const std::string& guid,
                                                                        RarityType rarity) const {
    const EquipmentItemData* data = _equipment.Config().Equipments().GetItemData(guid);
    if (data == nullptr)
        return std::nullopt;
    // The item is held only by this local pointer and serves to read the icon, rarity and type.
    const EquipmentItemPtr item = _equipment.CreateEquipmentItem(*data, rarity, false);
    ShownEquipment shown{item->Data().Icon().name, "", "", Color::White()};
    // The rarity is read back from the made item, not taken from the argument.
    if (const RarityData* rarityData = _rarities.GetRarityData(item->Rarity())) {
        shown.frame = rarityData->ItemFrame().name;
        shown.rarityColor = rarityData->GetColor();
    }
    if (const EquipmentTypeData* type = item->Data().GetEquipmentTypeData())
        shown.typeOutlineIcon = type->OutlineIcon().name;
    return shown;
}

}  // namespace quorvane
