/*
 * Switches expand mode on and off through the grid expand system and shows how many expand items
 * are held. The button only requests the mode; the panel shows or hides itself from the
 * mode-changed event, whoever caused the change. Both read the amount again when the item changes,
 * so no count is stored here.
 */
#include "ui/board/ui_grid_expand_button.h"

#include "battle/board/grid_expand_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Null when the system names no expand item; otherwise whatever the inventory returns for it, so
// callers check the result.
InventoryItem* ExpandItem(const GridExpandSystem& gridExpandSystem,
                          const GameplayInventorySystem& inventory) {
    const InventoryItemData* data = gridExpandSystem.ExpandItemData();
    return data != nullptr ? inventory.GetItem(data->Guid()) : nullptr;
}

}  // namespace

int HeldExpandItems(const GridExpandSystem& gridExpandSystem, const GameplayInventorySystem& inventory) {
    const InventoryItem* item = ExpandItem(gridExpandSystem, inventory);
    return item != nullptr ? item->Amount() : 0;
}

void UIGridExpandButton::OnEnabled() {
    _connections.Add(_button.OnClick().Connect([this] { _gridExpandSystem.ActivateExpandMode(); }));
    // Without an item there is nothing to listen to, and the button's text reads "x0".
    if (InventoryItem* item = ExpandItem(_gridExpandSystem, _gameplayInventorySystem))
        _connections.Add(item->OnAmountChanged.Connect([this](InventoryItem&) { Refresh(); }));
    Refresh();
}

void UIGridExpandButton::Refresh() {
    if (_amountText != nullptr)
        _amountText->SetText(
            fmt::format("x{}", HeldExpandItems(_gridExpandSystem, _gameplayInventorySystem)));
}

void UIGridExpandPanel::OnEnabled() {
    _connections.Add(_closeButton.OnClick().Connect([this] { _gridExpandSystem.DeactivateExpandMode(); }));
    _connections.Add(_gridExpandSystem.OnExpandModeChanged.Connect([this] { Refresh(); }));
    if (InventoryItem* item = ExpandItem(_gridExpandSystem, _gameplayInventorySystem))
        _connections.Add(item->OnAmountChanged.Connect([this](InventoryItem&) { Refresh(); }));
    Refresh();
}

void UIGridExpandPanel::Refresh() {
    const bool on = _gridExpandSystem.IsExpandModeActive();
    _content.SetActive(on);
    // While hidden the text is left as it was; the mode-changed event brings it up to date on
    // opening.
    if (on)
        _remainingCellsText.SetText(
            fmt::format("Remaining Cells: {}", HeldExpandItems(_gridExpandSystem, _gameplayInventorySystem)));
}

}  // namespace quorvane
