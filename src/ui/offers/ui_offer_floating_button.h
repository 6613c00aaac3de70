#pragma once
// The menu's floating buttons of offers: each opens its offer's popup directly (not through the event
// queue) and counts the show. The controller shows a button exactly while its offer is on sale: at start
// by its conditions, and from then on by the offer's status.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class Offer;
class OfferData;
class OfferPopupRegistry;
class OfferSystem;
class PurchaseSystem;
class UIButtonClick;

class UIOfferFloatingButton : public Component {
  public:
    UIOfferFloatingButton(const OfferData& offerData, UIButtonClick& button, OfferSystem& offers,
                          OfferPopupRegistry& popups)
        : _offerData(offerData), _button(button), _offers(offers), _popups(popups) {}

    const OfferData& Data() const { return _offerData; }
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    void Open();

    const OfferData& _offerData;
    UIButtonClick& _button;
    OfferSystem& _offers;
    OfferPopupRegistry& _popups;
    Offer* _offer = nullptr;
    Connection _clicked;
};

class OfferFloatingButtonController : public Component {
  public:
    OfferFloatingButtonController(std::vector<UIOfferFloatingButton*> floatingButtons, OfferSystem& offers,
                                  PurchaseSystem& purchases)
        : _floatingButtons(std::move(floatingButtons)), _offers(offers), _purchases(purchases) {}

    void Start() override;
    void OnDestroyed() override { _connections.Clear(); }

  private:
    std::vector<UIOfferFloatingButton*> _floatingButtons;
    OfferSystem& _offers;
    PurchaseSystem& _purchases;
    Connections _connections;
};

}  // namespace quorvane
