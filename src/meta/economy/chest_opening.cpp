/*
 * Opens the chests of one purchase and settles how each drawn card is shown, credited and
 * reported. Open passes every draw through Display, which queues new unlocks on the waiting list,
 * and only then builds one economy transaction from the finished results. The waiting list
 * outlives the call, and TakeNextNewCard hands its cards out in the order they were drawn.
 */
#include "meta/economy/chest_opening.h"

#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"

#include <algorithm>

namespace quorvane {

std::vector<ChestRewardDisplayItem> ChestOpening::Open(const ChestPurchaseHolder& holder, bool isCohortA) {
    std::vector<ChestRewardDisplayItem> shown;
    if (holder.chest == nullptr)
        return shown;
    const int opens = std::max(1, holder.amount);
    for (int i = 0; i < opens; ++i)
        shown.push_back(Display(_cards.OpenChest(*holder.chest), isCohortA));

    if (holder.economyEvent) {
        Rewards received;
        for (const ChestRewardDisplayItem& item : shown) {
            const UnitCardItemData* card = item.rewardItem.unitCard;
            if (card == nullptr)
                continue;
            // Reports a card shown as new as one card and any other as its material times the
            // amount, whatever the cohort shows; a card without a material is left out.
            if (item.showAsNewCard)
                received.push_back(std::make_shared<Reward>(card, 1));
            else if (const InventoryItemData* material = _cards.MaterialOf(*card))
                received.push_back(std::make_shared<Reward>(material, item.rewardItem.amount));
        }
        _analytics.TrackEconomy(*holder.economyEvent, received);
    }
    return shown;
}

ChestRewardDisplayItem ChestOpening::Display(const ChestRewardItem& item, bool isCohortA) {
    ChestRewardDisplayItem shown{item, false, false};
    if (item.unitCard == nullptr)
        return shown;
    // Covers cards still waiting from earlier openings too: of two new-unlock draws of one card,
    // the first queues it and the second falls through to the material credit.
    const bool waiting = std::find(_newCards.begin(), _newCards.end(), item.unitCard) != _newCards.end();
    if (item.isNewUnlock && !waiting) {
        _newCards.push_back(item.unitCard);
        shown.showAsNewCard = true;
        return shown;
    }
    // The chest system took this copy for a new unlock too; the card waits once, so it pays as material.
    if (item.isNewUnlock)
        if (const InventoryItemData* material = _cards.MaterialOf(*item.unitCard))
            _inventory.AddAmount(material->Guid(), item.amount);
    shown.showAsMaterial = !isCohortA;
    return shown;
}

const UnitCardItemData* ChestOpening::TakeNextNewCard() {
    if (_newCards.empty())
        return nullptr;
    const UnitCardItemData* card = _newCards.front();
    _newCards.erase(_newCards.begin());
    return card;
}

}  // namespace quorvane
