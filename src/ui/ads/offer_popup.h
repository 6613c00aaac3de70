#pragma once
// The least that a screen proposing an offer needs of the offers: the offer's run-time state, whether it
// was bought, the system that hands it out and records each showing, and the popup that sells it. The
// offers' own rules implement the first two; every offer popup derives from the third.

#include "ui/popups/ui_base_popup.h"

#include <string_view>

namespace quorvane {

class IOffer {
  public:
    virtual ~IOffer() = default;
    virtual bool IsPurchased() const = 0;
};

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
    using UIBasePopup::UIBasePopup;
    // Shows this offer's state; called before every opening.
    virtual void Setup(IOffer& offer) = 0;
};

}  // namespace quorvane
