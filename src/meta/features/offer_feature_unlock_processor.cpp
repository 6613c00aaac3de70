#include "meta/features/offer_feature_unlock_processor.h"

#include "meta/features/feature_unlock_system.h"

#include <algorithm>

namespace quorvane {

OfferFeatureUnlockProcessor::OfferFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem,
                                                         FeatureOffers& offers)
    : _featureUnlockSystem(featureUnlockSystem), _offers(offers) {
    // A new start of the features rebuilds their items, so what is tracked would name the old ones.
    _initialized = _featureUnlockSystem.OnInitialized.Connect([this] { Dispose(); });
}

void OfferFeatureUnlockProcessor::Initialize() {
    Dispose();
    for (const auto& [guid, item] : _featureUnlockSystem.FeatureItems()) {
        FeatureItem& feature = *item;
        if (feature.IsUnlocked() || feature.Data().FeatureUnlockType() != FeatureUnlockType::OFFER_ENABLED)
            continue;
        FeatureOffer* offer = _offers.GetOffer(feature.Data());
        if (offer == nullptr)
            continue;
        if (offer->AreConditionsMet()) {
            _featureUnlockSystem.AddPendingUnlockFeature(feature);
            continue;
        }
        _tracked.push_back({&feature, offer, {}});
        _tracked.back().statusChanged =
            offer->OnStatusChanged().Connect([this, &feature] { OnStatusChanged(feature); });
    }
}

void OfferFeatureUnlockProcessor::Dispose() {
    _tracked.clear();
}

void OfferFeatureUnlockProcessor::OnStatusChanged(FeatureItem& feature) {
    const auto tracked = std::find_if(_tracked.begin(), _tracked.end(),
                                      [&feature](const Tracked& entry) { return entry.feature == &feature; });
    if (tracked == _tracked.end() || !tracked->offer->IsActive())
        return;
    // Ending the subscription whose raise this is, which the event allows.
    _tracked.erase(tracked);
    // Unlocked meanwhile by other code: announcing it again would show its popup a second time.
    if (!feature.IsUnlocked())
        _featureUnlockSystem.AddPendingUnlockFeature(feature);
}

}  // namespace quorvane
