/*
 * Shows the equipped item of each type in its slot and keeps the row in step with the equipment
 * system. The view finds the slot by the item's type and has it show or hide the item. A slot
 * listens to the item it holds for level and upgrade changes, and drops those connections when it
 * lets the item go. The view's own connections last from OnEnabled to OnDisabled.
 */
#include "ui/equipment/ui_equipment_slot.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

UIEquipmentSlot::UIEquipmentSlot(Parts parts, const RarityConfig& rarities,
                                 UIEquipmentElement::OnClicked onClicked)
    : _parts(parts), _rarities(rarities), _onClicked(std::move(onClicked)) {
    // A slot's type is fixed, so its picture is set once; showing and hiding an item switches the
    // container and the mark, not this icon.
    _parts.emptyIcon.SetSprite(_parts.type.Icon().name);
    _parts.container.SetActive(false);
    _parts.upgradeMark.SetActive(false);
}

EquipmentType UIEquipmentSlot::GetEquipmentType() const {
    return _parts.type.Type();
}

void UIEquipmentSlot::ShowElement(const EquipmentItemPtr& item) {
    // Lets go of the former item first, so that its level and upgrade events no longer write into
    // this slot.
    HideElement(_item);
    _item = item;
    // The type name is qualified because the slot has a method called EquipmentItem, which hides
    // it inside the class.
    _levelChanged = item->OnLevelChanged.Connect([this](quorvane::EquipmentItem& changed) {
        _parts.item.level.SetText(EquipmentLevelLabel(changed.Level()));
    });
    _upgradeChanged = item->OnUpgradeStatusChanged.Connect(
        [this](bool available) { _parts.upgradeMark.SetActive(available); });
    _clicked = _parts.item.button.OnClick().Connect([this] {
        if (_onClicked && _item)
            _onClicked(_item);
    });
    DrawEquipmentItem(_parts.item, *item, _rarities);
    // The event reports changes only, so the mark's first state is read from the item.
    _parts.upgradeMark.SetActive(item->IsUpgradeAvailable());
    _parts.container.SetActive(true);
}

// The argument is not read: whatever the slot holds is released. Calling it on an empty slot does
// no harm.
void UIEquipmentSlot::HideElement(const EquipmentItemPtr&) {
    _parts.container.SetActive(false);
    _parts.upgradeMark.SetActive(false);
    _item.reset();
    _levelChanged.Disconnect();
    _upgradeChanged.Disconnect();
    _clicked.Disconnect();
}

UIEquipmentSlot* UIEquipmentSlotView::GetSlot(EquipmentType type) const {
    const auto found = _slotsByType.find(type);
    // Null for a type without a slot, and for every type until the view has first been enabled,
    // since the map is filled there.
    return found != _slotsByType.end() ? found->second : nullptr;
}

void UIEquipmentSlotView::OnEnabled() {
    _connections += _equipment.OnEquipped.Connect([this](const EquipmentItemPtr& item) {
        if (UIEquipmentSlot* slot = GetSlot(item->Data().GetEquipmentType()))
            slot->ShowElement(item);
    });
    _connections += _equipment.OnUnequipped.Connect([this](const EquipmentItemPtr& item) {
        if (UIEquipmentSlot* slot = GetSlot(item->Data().GetEquipmentType()))
            slot->HideElement(item);
    });
    _slotsByType.clear();
    for (UIEquipmentSlot* slot : _slots) {
        _slotsByType[slot->GetEquipmentType()] = slot;
        if (EquipmentItemPtr equipped = _equipment.GetEquippedItem(slot->GetEquipmentType()))
            slot->ShowElement(equipped);
    }
    // Raised last, when the map is complete and the equipped items are drawn, so a listener can
    // already use GetSlot.
    OnEquipmentSlotInitialized();
}

void UIEquipmentSlotView::OnDisabled() {
    _connections.Clear();
    for (UIEquipmentSlot* slot : _slots)
        slot->HideElement(slot->EquipmentItem());
}

}  // namespace quorvane
