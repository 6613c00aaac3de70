/*
 * Decides which controls of the placement screen are visible. OnEnabled subscribes to every source
 * that can change the answer, and each handler calls the Update methods that depend on that
 * source; these recompute visibility from current state rather than toggling it. A new condition
 * in an Update method therefore also needs an event that leads to that method. Expand mode touches
 * the most controls, so its handler refreshes nearly everything. The item pointers are looked up
 * on enabling and dropped on disabling, and the Fight press is passed on through the panel's own
 * event.
 */
#include "ui/board/ui_building_placement_panel.h"

#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/fight_button_rule.h"
#include "battle/board/grid_expand_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/waves/wave_system.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "ui/board/building_hover_controller.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {
namespace {

// An item the inventory doesn't have counts as zero held, which hides the button that depends on
// it.
int AmountOf(const InventoryItem* item) {
    return item != nullptr ? item->Amount() : 0;
}

}  // namespace

void UIBuildingPlacementPanel::OnEnabled() {
    _connections.Add(_parts.fightButton.OnClick().Connect([this] { _onFightButtonClicked(); }));
    _connections.Add(_board.stateTracker.OnPlacementStateChanged.Connect(
        [this](BuildingInfoStatus status) { OnPlacementStateChanged(status); }));
    if (_board.waveSystem != nullptr)
        _connections.Add(_board.waveSystem->OnWaveStateChanged.Connect([this] { UpdateFightContainer(); }));
    _connections.Add(_board.gridExpandSystem.OnExpandModeChanged.Connect([this] { OnExpandModeChanged(); }));
    if (_board.hoverController != nullptr)
        _connections.Add(_board.hoverController->OnHoverStateChanged.Connect([this] { OnHoverChanged(); }));
    if (_board.progressService != nullptr)
        _connections.Add(
            _board.progressService->OnRpsAvailabilityChanged.Connect([this] { UpdateSellAndRpsButtons(); }));
    // Without a rule there is nothing to listen to, and UpdateFightContainer then treats the
    // button as allowed.
    if (_board.fightButtonRule != nullptr)
        _connections.Add(
            _board.fightButtonRule->CanShowFightButtonChanged().Connect([this] { UpdateFightContainer(); }));

    const InventoryItemData* expandData = _board.gridExpandSystem.ExpandItemData();
    _expandItem =
        expandData != nullptr ? _board.gameplayInventorySystem.GetItem(expandData->Guid()) : nullptr;
    // The amount matters to two updates, because the rock-paper-scissors button gives way to the
    // expand button.
    if (_expandItem != nullptr)
        _connections.Add(_expandItem->OnAmountChanged.Connect([this](InventoryItem&) {
            UpdateExpandButton();
            UpdateSellAndRpsButtons();
        }));
    const InventoryItemData* cardData = _board.gameplayConfig.MysteryShopCardItem();
    _gameplayCardItem =
        cardData != nullptr ? _board.gameplayInventorySystem.GetItem(cardData->Guid()) : nullptr;
    if (_gameplayCardItem != nullptr)
        _connections.Add(
            _gameplayCardItem->OnAmountChanged.Connect([this](InventoryItem&) { UpdateShopButton(); }));

    // NONE starts the panel with the stats view hidden, and the call also sets the cards counter
    // for the first time.
    OnPlacementStateChanged(BuildingInfoStatus::NONE);
    UpdateFightContainer();
    UpdateExpandButton();
    UpdateShopButton();
    UpdateSellAndRpsButtons();
}

// The button arrives after the other parts, so its visibility is worked out at once instead of
// waiting for the next event.
void UIBuildingPlacementPanel::SetRpsButton(Node* button) {
    _parts.rpsButton = button;
    UpdateSellAndRpsButtons();
}

void UIBuildingPlacementPanel::OnDisabled() {
    // OnEnabled adds all subscriptions again; if the old ones stayed, one press of Fight would be
    // reported twice.
    _connections.Clear();
    _expandItem = nullptr;
    _gameplayCardItem = nullptr;
}

bool UIBuildingPlacementPanel::IsExpandModeOn() const {
    return _board.gridExpandSystem.IsExpandModeActive();
}

bool UIBuildingPlacementPanel::IsBuildingPressed() const {
    return _board.hoverController != nullptr && _board.hoverController->HoveredBuilding() != nullptr;
}

void UIBuildingPlacementPanel::OnPlacementStateChanged(BuildingInfoStatus status) {
    _parts.statsView.SetActive(status != BuildingInfoStatus::NONE);
    UpdateCardsCounter();
}

void UIBuildingPlacementPanel::OnHoverChanged() {
    _parts.statsView.SetActive(IsBuildingPressed());
    UpdateCardsCounter();
}

void UIBuildingPlacementPanel::OnExpandModeChanged() {
    // The callback may be empty, and calling an empty std::function throws.
    if (_board.showCardHandHolder)
        _board.showCardHandHolder(!IsExpandModeOn());
    UpdateFightContainer();
    UpdateCardsCounter();
    UpdateExpandButton();
    UpdateShopButton();
    UpdateSellAndRpsButtons();
}

void UIBuildingPlacementPanel::UpdateFightContainer() {
    // A wave change only leads here to ask the rule again; the wave state itself isn't read.
    const bool allowed = _board.fightButtonRule == nullptr || _board.fightButtonRule->CanShowFightButton();
    _parts.buttonsContainer.SetActive(!IsExpandModeOn() && allowed);
}

void UIBuildingPlacementPanel::UpdateCardsCounter() {
    // The counter shows only when no placement status, expand mode or pressed building claims the
    // space, so the handlers of all three sources refresh it.
    _parts.cardsCounter.SetActive(_board.stateTracker.CurrentStatus() == BuildingInfoStatus::NONE &&
                                  !IsExpandModeOn() && !IsBuildingPressed());
}

void UIBuildingPlacementPanel::UpdateExpandButton() {
    _parts.expandButton.SetActive(AmountOf(_expandItem) >= 1 && !IsExpandModeOn());
}

void UIBuildingPlacementPanel::UpdateShopButton() {
    // The shop, sell and rock-paper-scissors buttons are optional parts, hence the null checks
    // that the other controls don't need.
    if (_parts.shopButton != nullptr)
        _parts.shopButton->SetActive(AmountOf(_gameplayCardItem) >= 1 && !IsExpandModeOn());
}

void UIBuildingPlacementPanel::UpdateSellAndRpsButtons() {
    // Without a progress service this is false, which by itself keeps the rock-paper-scissors
    // button hidden.
    const bool coinsReceived =
        _board.progressService != nullptr && _board.progressService->IsGameplayCoinsReceivedOnce();
    // A board without the player's progress (the arena's) always offers to sell.
    if (_parts.sellButton != nullptr)
        _parts.sellButton->SetActive(coinsReceived || _board.progressService == nullptr);
    // Only the expand button's own rule counts here, so during expand mode the button may show.
    const bool expandButtonShown = AmountOf(_expandItem) >= 1 && !IsExpandModeOn();
    // With coins received and one expand item held, the button is hidden outside expand mode, as
    // the expand button shows there, and appears once expand mode is on. With no expand item held
    // it shows in both cases.
    if (_parts.rpsButton != nullptr)
        _parts.rpsButton->SetActive(coinsReceived && !expandButtonShown);
}

}  // namespace quorvane
