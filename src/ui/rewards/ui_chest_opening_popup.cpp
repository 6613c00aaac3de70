/*
 * Carries a chest purchase from the event queue through the draw to the announcement of new cards.
 * The queue event hands its completion to OpenPurchase as the closing callback, and the subclass's
 * Open then runs the opening. Closing the popup starts a chain: each unlock screen, as it closes,
 * unlocks its card and asks for the next, until no new card is left.
 */
#include "ui/rewards/ui_chest_opening_popup.h"

#include "core/remote_config/card_pack_variant.h"
#include "engine/scene/node.h"
#include "ui/rewards/ui_purchase_button.h"

namespace quorvane {

void UIChestOpeningPopup::ClosePopup() {
    ShowNextUnlock();
    UIBasePopup::ClosePopup();
}

void UIChestOpeningPopup::OpenPurchase(const ChestPurchaseHolder& purchase, std::function<void()> onClosed) {
    Prepare(*purchase.chest);
    OpenPopup(std::move(onClosed));
    Open(purchase);
}

void UIChestOpeningPopup::BindSecondaryPurchase(const ChestData& chest) {
    if (_secondaryPurchase != nullptr && chest.SecondaryPurchase() != nullptr)
        _secondaryPurchase->Initialize(*chest.SecondaryPurchase());
}

const std::vector<ChestRewardDisplayItem>& UIChestOpeningPopup::Draw(const ChestPurchaseHolder& purchase) {
    const bool isCohortA = _cohort != nullptr && _cohort->IsCohortA();
    // Kept in the member because the result is returned by reference; the next draw replaces what
    // an earlier caller still refers to.
    _shown = _opening.Open(purchase, isCohortA);
    return _shown;
}

void UIChestOpeningPopup::RefreshSecondaryPurchase() {
    if (_secondaryPurchase != nullptr)
        _secondaryPurchase->GetNode().SetActive(_secondaryPurchase->IsAvailable());
}

void UIChestOpeningPopup::ShowNextUnlock() {
    const UnitCardItemData* card = _opening.TakeNextNewCard();
    if (card == nullptr)
        return;
    // The screen may close after the popup is gone, so the callback holds a handle and not a bare
    // pointer; with the popup gone the chain ends there.
    Handle<UIChestOpeningPopup> self(*this);
    _unlockScreens.ShowUnitCardItemUnlock(*card, [self, card](const std::string&) {
        if (UIChestOpeningPopup* popup = self.Get()) {
            popup->_opening.UnlockItem(*card);
            popup->ShowNextUnlock();
        }
    });
}

void OpenChestPopupQueueEvent::Execute(std::function<void()> onComplete) {
    UIChestOpeningPopup* popup = _popup.Get();
    if (popup == nullptr || _chestPurchase.chest == nullptr) {
        onComplete();
        return;
    }
    popup->OpenPurchase(_chestPurchase, std::move(onComplete));
}

}  // namespace quorvane
