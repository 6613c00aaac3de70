/*
 * Shows the alert icon only while the grid has no empty slot and the currency item's amount is
 * above zero. Both event sources merely trigger Refresh, which reads the current state afresh, so
 * the order in which they fire does not matter.
 */
#include "ui/board/ui_grid_expand_alert_notification.h"

#include "battle/board/building_slot_grid.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"

namespace quorvane {

// The item is looked up once, here. With no currency configured the pointer stays null, and the
// icon then stays hidden.
UIGridExpandAlertNotification::UIGridExpandAlertNotification(Node& alertIcon,
                                                             BuildingSlotGrid& buildingSlotGrid,
                                                             GameplayInventorySystem& inventorySystem,
                                                             const GameplayConfig& gameplayConfig)
    : _alertIcon(alertIcon),
      _buildingSlotGrid(buildingSlotGrid),
      _currencyItem(gameplayConfig.GameplayCurrencyItem() != nullptr
                        ? inventorySystem.GetItem(gameplayConfig.GameplayCurrencyItem()->Guid())
                        : nullptr) {}

void UIGridExpandAlertNotification::OnEnabled() {
    _connections.Add(_buildingSlotGrid.OnHasEmptySlotsChanged.Connect([this](bool) { Refresh(); }));
    if (_currencyItem != nullptr)
        _connections.Add(_currencyItem->OnAmountChanged.Connect([this](InventoryItem&) { Refresh(); }));
    // Changes made while disabled reached no handler, so the state is read again on each enable.
    Refresh();
}

void UIGridExpandAlertNotification::Refresh() {
    _alertIcon.SetActive(!_buildingSlotGrid.HasEmptySlots() && _currencyItem != nullptr &&
                         _currencyItem->Amount() > 0);
}

}  // namespace quorvane
