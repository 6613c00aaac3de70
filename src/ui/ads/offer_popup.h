#pragma once
// The least that a screen proposing an offer needs of the offers: the system that hands an offer out by
// guid and records each showing, and the popup that sells it. The menu answers the first over the offers'
// rules (ui/offers); every offer popup derives from the second.
//
// An offer popup sells the offer of its data. Setup binds it to the running offer before every opening:
// the purchase button shows the offer's price, the time left shows while its window runs, and when the
// offer goes inactive (bought, expired, disabled) the popup closes itself, whoever opened it.

#include "meta/offers/offer_system.h"
#include "ui/popups/ui_base_popup.h"

#include <string_view>

namespace quorvane {

class OfferData;
class UIOfferTimeLeftView;
class UIPurchaseButton;

class IOfferSystem {
  public:
    virtual ~IOfferSystem() = default;
    // Null for an offer that is not running.
    virtual IOffer* GetOffer(std::string_view offerGuid) = 0;
    // The offer was put in front of the player.
    virtual void MarkShown(IOffer& offer) = 0;
};

class UIBaseOfferPopup : public UIBasePopup {
  public:
    struct Parts {
        const OfferData* offerData = nullptr;
        UIPurchaseButton* purchaseButton = nullptr;
        UIButtonClick* alternativeCloseButton = nullptr;
        UIOfferTimeLeftView* timeLeftView = nullptr;
    };

    using UIBasePopup::UIBasePopup;
    UIBaseOfferPopup(UIButtonClick& closeButton, Image* background, Parts parts)
        : UIBasePopup(closeButton, background), _parts(parts) {}

    const OfferData* GetOfferData() const { return _parts.offerData; }
    UIPurchaseButton* PurchaseButton() const { return _parts.purchaseButton; }
    Offer* BoundOffer() const { return _offer; }

    // Must run before every opening. An offer other than the rules' own is only remembered.
    virtual void Setup(IOffer& offer);

  protected:
    virtual void OnSetup(Offer&) {}
    void OnShow() override;
    void OnHide() override;

  private:
    Parts _parts;
    Offer* _offer = nullptr;
    Connection _statusChanged;
    Connection _alternativeClose;
};

// An offer popup with nothing of its own.
class UIOfferPopup : public UIBaseOfferPopup {
  public:
    using UIBaseOfferPopup::UIBaseOfferPopup;
};

}  // namespace quorvane
