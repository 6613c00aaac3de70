/*
 * Turns clicks on the equipment controls into calls on EquipmentSystem and decides which controls
 * appear for the current item. SetItem may come before the node is active; it then draws without
 * listening, and OnEnabled runs it again to connect and redraw. After a level-up the controls are
 * redrawn through the item's OnLevelChanged, not by the click handler.
 */
#include "ui/equipment/ui_equipment_info_controls.h"

#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_price_view.h"

namespace quorvane {

void UIEquipmentInfoControls::SetItem(const EquipmentItemPtr& item) {
    _levelChanged.Disconnect();
    _item = item;
    // A null item leaves the controls as last drawn, and the click handlers then do nothing.
    if (_item == nullptr)
        return;
    if (GetNode().IsActiveInHierarchy())
        _levelChanged = _item->OnLevelChanged.Connect([this](EquipmentItem&) { RefreshLevel(); });
    RefreshEquip();
    RefreshLevel();
}

void UIEquipmentInfoControls::OnEnabled() {
    _connections += _parts.equip.OnClick().Connect([this] { Equip(); });
    _connections += _parts.unequip.OnClick().Connect([this] { Unequip(); });
    _connections += _parts.levelUp.OnClick().Connect([this] { LevelUp(false); });
    _connections += _parts.maxLevel.OnClick().Connect([this] { LevelUp(true); });
    _connections += _parts.refund.OnClick().Connect([this] {
        if (_item && _actions.openRefund)
            _actions.openRefund(_item);
    });
    if (_item)
        SetItem(_item);
}

void UIEquipmentInfoControls::RefreshEquip() {
    _parts.equip.GetNode().SetActive(!_item->IsEquipped());
    _parts.unequip.GetNode().SetActive(_item->IsEquipped());
}

// With a highest level of 9, an item at 8 still shows both level buttons and the price; at 9 they
// are hidden and the maxed mark, if there is one, appears. A level that cannot be paid for leaves
// the buttons visible but not actionable.
void UIEquipmentInfoControls::RefreshLevel() {
    const bool below = _item->Level() < _item->Data().MaxLevel();
    // The level test comes first, so CanUpgrade is not asked about an item at its highest level;
    // the price below is guarded the same way.
    const bool affordable = below && _equipment.CanUpgrade(*_item);
    _parts.levelUp.GetNode().SetActive(below);
    _parts.maxLevel.GetNode().SetActive(below);
    _parts.levelUp.SetActionable(affordable);
    _parts.maxLevel.SetActionable(affordable);
    _parts.price.GetNode().SetActive(below);
    if (below)
        _parts.price.Construct(_equipment.GetLevelUpPrice(*_item));
    // At level 0 no level has been bought, so there is nothing to refund.
    _parts.refund.GetNode().SetActive(_item->Level() > 0);
    if (_parts.maxedMark != nullptr)
        _parts.maxedMark->SetActive(!below);
}

void UIEquipmentInfoControls::Equip() {
    if (!_item)
        return;
    _equipment.EquipItem(_item);
    if (_actions.close)
        _actions.close();
    AudioService::PlaySfx(_actions.equipSound);
}

void UIEquipmentInfoControls::Unequip() {
    if (!_item)
        return;
    _equipment.UnequipItem(_item);
    if (_actions.close)
        _actions.close();
}

void UIEquipmentInfoControls::LevelUp(bool max) {
    if (!_item)
        return;
    if (max)
        _equipment.MaxLevelUp(*_item);
    else
        _equipment.LevelUp(*_item);
    AudioService::PlaySfx(_actions.levelUpSound);
}

}  // namespace quorvane
