/*
 * Adapts running offers to the FeatureOffer interface, so that the feature rule can query and
 * watch them without knowing the offer system. GetOffer finds a feature's offer by guid and
 * creates its view on first request; the view forwards questions to the offer and the offer
 * system. The separate content check reports offer-enabled features whose offer guid is empty or
 * unknown.
 */
#include "meta/offers/offer_feature_offers.h"

#include "defs/features/feature_item_data.h"
#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "meta/offers/offer_data.h"
#include "meta/offers/offer_system.h"

namespace quorvane {

OfferSystemFeatureOffers::Running::Running(Offer& offer, OfferSystem& offers, PurchaseSystem& purchases)
    : _offer(offer), _offers(offers), _purchases(purchases) {
    // Passes the raise on without its argument. The handler captures this, so a view must stay at
    // one address, which the unique_ptr in the map ensures.
    _relay = _offer.OnStatusChanged.Connect([this](Offer&) { _statusChanged(); });
}

bool OfferSystemFeatureOffers::Running::AreConditionsMet() {
    return _offers.AreConditionsMet(_offer, _purchases);
}

bool OfferSystemFeatureOffers::Running::IsActive() const {
    return _offer.IsActive();
}

FeatureOffer* OfferSystemFeatureOffers::GetOffer(const FeatureItemData& feature) {
    const std::string& guid = feature.OfferData();
    if (guid.empty())
        return nullptr;
    // Two features that name the same offer share one view, and the returned pointer stays valid
    // as long as this object, since views are never removed.
    if (const auto found = _running.find(guid); found != _running.end())
        return found->second.get();
    for (const Ref<OfferData>& data : _config.Items())
        if (data.Get() != nullptr && data.Get()->Guid() == guid)
            return (_running[guid] =
                        std::make_unique<Running>(_offers.GetOffer(*data.Get()), _offers, _purchases))
                .get();
    return nullptr;
}

// Gathers the errors of all features instead of stopping at the first, with at most one per
// feature.
std::vector<ContentError> CheckOfferFeatureRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const FeatureItemData* feature : content.All<FeatureItemData>()) {
        if (!feature->IsOfferUnlock())
            continue;
        const std::string& offer = feature->OfferData();
        if (offer.empty())
            errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(feature)), "offerData",
                              "an offer-enabled feature names the offer that enables it"});
        else if (content.Find<quorvane::OfferData>(offer) == nullptr)
            errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(feature)), "offerData",
                              offer + " is not an authored offer"});
    }
    return errors;
}

}  // namespace quorvane
