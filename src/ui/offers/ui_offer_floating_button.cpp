/*
 * Opens an offer's popup from its button and switches the button's node with the offer's status,
 * after a first state set in Start.
 */
#include "ui/offers/ui_offer_floating_button.h"

#include "engine/scene/node.h"
#include "meta/offers/offer_system.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIOfferFloatingButton::OnCreated() {
    _offer = &_offers.GetOffer(_offerData);
}

void UIOfferFloatingButton::OnEnabled() {
    _clicked = _button.OnClick().Connect([this] { Open(); });
}

void UIOfferFloatingButton::Open() {
    UIBaseOfferPopup* popup = _popups.TryGetPopup(_offerData.Guid());
    if (popup == nullptr)
        return;
    popup->Setup(*_offer);
    popup->OpenPopup();
    _offers.MarkShown(*_offer);
}

void OfferFloatingButtonController::Start() {
    for (UIOfferFloatingButton* button : _floatingButtons) {
        Offer& offer = _offers.GetOffer(button->Data());
        Node* node = &button->GetNode();
        // Sets the first state without waiting for a signal. The lambda below keeps a bare node
        // pointer, so the buttons must live until OnDestroyed clears the connections.
        node->SetActive(_offers.AreConditionsMet(offer, _purchases) && !offer.IsPurchased());
        _connections +=
            offer.OnStatusChanged.Connect([node](Offer& changed) { node->SetActive(changed.IsActive()); });
    }
}

}  // namespace quorvane
