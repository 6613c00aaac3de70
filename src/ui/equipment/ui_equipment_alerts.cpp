/*
 * Keeps the equipment marks in step with the systems and items behind them. Each mark connects to
 * change events when enabled and also reads the current state once, since the events only report
 * later changes. The element marks go one step further: they wait for their element to be
 * constructed with an item, then follow that item's equip status.
 */
#include "ui/equipment/ui_equipment_alerts.h"

#include "engine/scene/node.h"
#include "meta/equipment/equipment_equip_alert_system.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_upgrade_alert_system.h"
#include "ui/equipment/ui_equipment_element.h"

namespace quorvane {

bool UIEquipmentAlert::IsAlertOn() const {
    return _systems.equip.AlertEquip() || _systems.upgrade.AlertUpgrade() ||
           _systems.merge.IsMergeAvailable();
}

void UIEquipmentAlert::OnEnabled() {
    // Any of the three events recomputes the whole condition, so a flag that drops cannot hide a
    // mark another still needs: with equip false and merge true, the mark stays on.
    _connections += _systems.equip.OnAlertEquipChanged.Connect([this] { Refresh(); });
    _connections += _systems.upgrade.OnAlertUpgradeChanged.Connect([this] { Refresh(); });
    _connections += _systems.merge.OnMergeStatusChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIEquipmentAlert::Refresh() {
    _alert.SetActive(IsAlertOn());
}

void UIBaseEquipmentAlert::Refresh(bool visible) {
    _mark.SetActive(visible);
}

// An element built while its list was still being shown is constructed before this mark is enabled; it
// catches up with the element's item here.
void UIBaseEquipmentAlert::OnEnabled() {
    _constructed = _element.OnConstructed.Connect([this](const EquipmentItemPtr& item) { Construct(item); });
    if (_element.Item() != nullptr)
        Construct(_element.Item());
}

void UIEquipmentInventoryAlert::Construct(const EquipmentItemPtr& item) {
    // Cut first, so an element constructed again for another item no longer answers to the
    // previous item's status.
    Unsubscribe();
    _item = item;
    _statusChanged = item->OnEquipStatusChanged.Connect([this](bool available) { Refresh(available); });
    Refresh(item->IsEquipAvailable());
}

void UIMergeAlert::OnEnabled() {
    _changed = _merge.OnMergeStatusChanged.Connect([this] { _alert.SetActive(_merge.IsMergeAvailable()); });
    _alert.SetActive(_merge.IsMergeAvailable());
}

}  // namespace quorvane
