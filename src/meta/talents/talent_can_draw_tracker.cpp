/*
 * Caches one flag and routes every trigger through UpdateCanDrawStatus, which works it out afresh
 * from the inventory and the talent collection, so the order of events does not matter.
 */
#include "meta/talents/talent_can_draw_tracker.h"

#include "meta/economy/inventory_system.h"
#include "meta/talents/talent_collection_system.h"

namespace quorvane {

TalentCanDrawTracker::TalentCanDrawTracker(TalentCollectionSystem& talents, InventorySystem& inventory)
    : _talents(talents), _inventory(inventory) {}

void TalentCanDrawTracker::Initialize() {
    // Through the inventory rather than its items, which the container starts before the saves make them.
    _connections += _inventory.OnItemAmountChanged.Connect([this](const InventoryItemData& item, int) {
        const TalentPriceSettings& prices = _talents.Config().PriceSettings();
        // Items are compared by address; a change of any other item is ignored.
        if (&item == prices.CurrencyItemData() || &item == prices.SecondaryCurrencyItemData())
            UpdateCanDrawStatus();
    });
    _connections +=
        _talents.OnTalentDrawCompleted.Connect([this](const TalentRuntime&) { UpdateCanDrawStatus(); });
    _connections += _talents.OnDataLoaded.Connect([this] { UpdateCanDrawStatus(); });
    UpdateCanDrawStatus();
}

void TalentCanDrawTracker::Dispose() {
    // The connected lambdas capture this, so they must not outlive the tracker.
    _connections.Clear();
}

void TalentCanDrawTracker::UpdateCanDrawStatus() {
    const bool canDraw =
        _inventory.HasEnoughItems(_talents.GetCurrentPrices()) && _talents.HasAvailableTalent();
    if (canDraw == _canDrawTalent)
        return;
    // Stored before the event is raised, so a listener that reads CanDrawTalent() gets the new
    // value.
    _canDrawTalent = canDraw;
    OnCanDrawStatusChanged.Raise();
}

}  // namespace quorvane
