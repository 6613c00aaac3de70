/*
 * Fills one reusable panel from an equipment item and shows it. Open writes the content while the
 * panel may still be hidden; activating the node then runs OnEnabled, which connects to the item's
 * level. Fill runs once per opening, while the level lines and the main stat's value sit in
 * WriteLevel, which runs again on each level change.
 */
#include "ui/equipment/ui_equipment_info_popup.h"

#include "defs/items/rarity.h"
#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item_data.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_info_controls.h"
#include "ui/equipment/ui_equipment_upgrades_view.h"
#include "ui/kit/ui_button_click.h"
#include "ui/stats/ui_stat_element.h"

#include <fmt/format.h>

namespace quorvane {

// Both numbers are stored 0-based, so level 0 with a highest level of 9 reads "Level: 1/10".
std::string EquipmentLevelOfMax(const EquipmentItem& item) {
    return fmt::format("Level: {}/{}", item.Level() + 1, item.Data().MaxLevel() + 1);
}

void UIEquipmentInfoPopup::OnCreated() {
    _closed = _parts.close.OnClick().Connect([this] { Close(); });
}

bool UIEquipmentInfoPopup::IsOpen() const {
    // This is the node's own flag, so the panel still counts as open while only a parent is
    // hidden.
    return GetNode().IsActiveSelf();
}

void UIEquipmentInfoPopup::Open(const EquipmentItemPtr& item) {
    if (item == nullptr)
        return;
    _levelChanged.Disconnect();
    _item = item;
    Fill();
    WriteLevel();
    // Handed over on every opening, because a panel that is already shown gets no new activation
    // to make the controls pick up the item.
    _parts.controls.SetItem(_item);
    if (GetNode().IsActiveInHierarchy())
        OnEnabled();  // opened again for another item while shown
    else
        GetNode().SetActive(true);
}

// The item is kept, so Item() still returns the last one shown; IsOpen tells whether it is on
// display.
void UIEquipmentInfoPopup::Close() {
    GetNode().SetActive(false);
}

void UIEquipmentInfoPopup::OnEnabled() {
    if (_item == nullptr)
        return;
    _levelChanged = _item->OnLevelChanged.Connect([this](EquipmentItem&) { WriteLevel(); });
}

void UIEquipmentInfoPopup::Fill() {
    const EquipmentItemData& data = _item->Data();
    if (const RarityData* rarity = _rarities.GetRarityData(_item->Rarity())) {
        _parts.itemFrame.SetSprite(rarity->ItemFrame().name);
        _parts.typeFrame.SetColor(rarity->GetColor());
        _parts.rarityIcon.SetColor(rarity->GetColor());
        _parts.rarityTitle.SetText(rarity->Title());
    }
    _parts.icon.SetSprite(data.Icon().name);
    if (const EquipmentTypeData* type = data.GetEquipmentTypeData())
        _parts.typeIcon.SetSprite(type->OutlineIcon().name);
    // Open calls Fill first, so the stat has its info before WriteLevel gives it a value.
    if (const StatInfo* info = _infos.GetStatInfo(data.MainStatData().GetPlayerStatType()))
        _parts.stat.SetInfo(*info);
    _parts.description.SetText(data.Description());
    _parts.name.SetText(data.Title());
    _parts.upgrades.Construct(*_item);
}

void UIEquipmentInfoPopup::WriteLevel() {
    _parts.level.SetText(EquipmentLevelOfMax(*_item));
    if (_parts.cardLevel != nullptr)
        _parts.cardLevel->SetText(EquipmentLevelLabel(_item->Level()));
    // The stat lookup takes the level as stored, 0-based; only the labels add one.
    _parts.stat.SetValue(_item->Data().MainStatData().GetStatValue(_item->Rarity(), _item->Level()));
}

}  // namespace quorvane
