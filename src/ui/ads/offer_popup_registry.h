#pragma once
// Which popup sells which offer, so that a screen can open an offer's popup knowing only the offer. Each
// offer popup of the menu is registered under its offer's guid as the popup is built; a popup that is
// destroyed drops out by itself.

#include "engine/base/handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quorvane {

class UIBaseOfferPopup;

class OfferPopupRegistry {
  public:
    // A second popup for the same offer replaces the first.
    void Register(std::string offerGuid, UIBaseOfferPopup& popup);
    void Unregister(std::string_view offerGuid);
    // Null when no living popup sells the offer.
    UIBaseOfferPopup* TryGetPopup(std::string_view offerGuid) const;

  private:
    std::map<std::string, Handle<UIBaseOfferPopup>, std::less<>> _popups;
};

}  // namespace quorvane
