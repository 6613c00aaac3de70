/*
 * Draws an equipment item into a set of widgets and keeps the level label current while the
 * element is active. Construct stores the item and its click handler and draws everything; the
 * level connection is made there if the node is already active, otherwise by OnEnabled. The merge
 * variants build on this element and keep their state in the widgets rather than in fields.
 */
#include "ui/equipment/ui_equipment_element.h"

#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item_data.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

std::string EquipmentLevelLabel(int level) {
    return fmt::format("Lvl.{}", level + 1);
}

void DrawEquipmentItem(const UIEquipmentElement::Parts& parts, const EquipmentItem& item,
                       const RarityConfig& rarities) {
    if (const RarityData* rarity = rarities.GetRarityData(item.Rarity())) {
        parts.itemFrame.SetSprite(rarity->ItemFrame().name);
        parts.typeFrame.SetColor(rarity->GetColor());
    }
    parts.icon.SetSprite(item.Data().Icon().name);
    if (const EquipmentTypeData* type = item.Data().GetEquipmentTypeData())
        parts.typeIcon.SetSprite(type->OutlineIcon().name);
    parts.level.SetText(EquipmentLevelLabel(item.Level()));
}

void UIEquipmentElement::OnCreated() {
    // The handler and the item are looked up at click time, so a later Construct needs no new
    // connection.
    _clicked = _parts.button.OnClick().Connect([this] {
        if (_onButtonClicked && _item)
            _onButtonClicked(_item);
    });
}

void UIEquipmentElement::Construct(const EquipmentItemPtr& item, const RarityConfig& rarities,
                                   OnClicked onButtonClicked) {
    _onButtonClicked = std::move(onButtonClicked);
    // Neither a null item nor an inactive node reaches Subscribe below, so the old item's
    // connection has to be cut here.
    _levelChanged.Disconnect();
    _item = item;
    if (_item == nullptr)
        return;
    DrawEquipmentItem(_parts, *_item, rarities);
    if (GetNode().IsActiveInHierarchy())
        Subscribe();
    // Raised last, so listeners find the element drawn and Item() already returning the new item;
    // a null item raises nothing.
    OnConstructed(_item);
}

void UIEquipmentElement::OnEnabled() {
    if (_item == nullptr)
        return;
    // The level may have moved while hidden; only a change seen while shown is announced.
    _parts.level.SetText(EquipmentLevelLabel(_item->Level()));
    Subscribe();
}

void UIEquipmentElement::Subscribe() {
    _levelChanged = _item->OnLevelChanged.Connect([this](EquipmentItem&) { RefreshLevel(); });
}

void UIEquipmentElement::RefreshLevel() {
    OnLevelChanged();
    _parts.level.SetText(EquipmentLevelLabel(_item->Level()));
}

void UIEquipmentMergeElement::SetEquipped(bool equipped) {
    _equippedMark.SetActive(equipped);
}
void UIEquipmentMergeElement::SetSelected(bool selected) {
    _selectedMark.SetActive(selected);
}
bool UIEquipmentMergeElement::IsSelected() const {
    // The mark's own flag is the only record of the selection, and it does not change when a
    // parent is hidden.
    return _selectedMark.IsActiveSelf();
}

// Only the level's node is switched; the slot's own node is left alone, so fading does not drop
// the item or its level connection.
void UIMergeProcessSlot::SetActive(bool active) {
    _group.SetAlpha(active ? 1.0f : kInactiveAlpha);
    _group.SetInteractable(active);
    _group.SetBlocksRaycasts(active);
    GetParts().button.SetInteractable(active);
    GetParts().level.GetNode().SetActive(active);
}

}  // namespace quorvane
