/*
 * Ties an offer popup to one offer at a time, from Setup until it is hidden. Setup replaces the
 * former binding, fills the optional parts that exist and then calls OnSetup for the derived
 * popup. Hiding drops the offer and the connections, so Setup has to run again before the next
 * opening.
 */
#include "ui/ads/offer_popup.h"

#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"
#include "ui/offers/ui_offer_time_left_view.h"
#include "ui/rewards/ui_purchase_button.h"

namespace quorvane {

void UIBaseOfferPopup::Setup(IOffer& offer) {
    _statusChanged.Disconnect();
    // Null for an IOffer that is not an Offer: the popup stays unbound and OnSetup is not called.
    _offer = dynamic_cast<Offer*>(&offer);
    if (_offer == nullptr)
        return;
    _statusChanged = _offer->OnStatusChanged.Connect([this](Offer& changed) {
        if (!changed.IsActive() && IsOpen())
            ClosePopup();
    });
    if (_parts.purchaseButton != nullptr && _offer->PurchaseData() != nullptr)
        _parts.purchaseButton->Initialize(*_offer->PurchaseData());
    if (UIOfferTimeLeftView* timeLeft = _parts.timeLeftView) {
        // A window that exists but has not started hides the time left too.
        const bool shown = _offer->HasAvailabilityWindow() && _offer->IsAvailabilityWindowStarted();
        timeLeft->GetNode().SetActive(shown);
        if (shown)
            timeLeft->Setup(*_offer);
    }
    OnSetup(*_offer);
}

void UIBaseOfferPopup::OnShow() {
    UIBasePopup::OnShow();
    if (_parts.alternativeCloseButton != nullptr)
        _alternativeClose = _parts.alternativeCloseButton->OnClick().Connect([this] { ClosePopup(); });
}

void UIBaseOfferPopup::OnHide() {
    UIBasePopup::OnHide();
    _alternativeClose.Disconnect();
    _statusChanged.Disconnect();
    _offer = nullptr;
}

}  // namespace quorvane
