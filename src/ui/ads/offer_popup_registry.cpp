/*
 * Maps offer guids to popup handles, so a lookup yields null both for an unknown guid and for a
 * popup that no longer exists.
 */
#include "ui/ads/offer_popup_registry.h"

#include "ui/ads/offer_popup.h"

namespace quorvane {

void OfferPopupRegistry::Register(std::string offerGuid, UIBaseOfferPopup& popup) {
    _popups.insert_or_assign(std::move(offerGuid), Handle<UIBaseOfferPopup>(popup));
}

void OfferPopupRegistry::Unregister(std::string_view offerGuid) {
    // Finds by view through the transparent comparator, without building a string; an unknown guid
    // is ignored.
    if (auto entry = _popups.find(offerGuid); entry != _popups.end())
        _popups.erase(entry);
}

UIBaseOfferPopup* OfferPopupRegistry::TryGetPopup(std::string_view offerGuid) const {
    const auto entry = _popups.find(offerGuid);
    return entry != _popups.end() ? entry->second.Get() : nullptr;
}

}  // namespace quorvane
