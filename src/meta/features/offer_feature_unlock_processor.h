#pragma once
// The rule of the features that an offer enables: in the menu, each OFFER_ENABLED feature still locked
// becomes pending once the offer that enables it qualifies, at once when it does so already, or later
// when the offer reports that it became active. A feature added is no longer tracked, and all tracking
// ends with the menu.
//
// The offer presenter starts it after refreshing the offers' states, so the first check reads them as
// the menu shows them.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class FeatureItem;
class FeatureItemData;
class FeatureUnlockSystem;

// One running offer as the rule sees it.
class FeatureOffer {
  public:
    virtual ~FeatureOffer() = default;
    // Its conditions hold now; asking may start its availability window.
    virtual bool AreConditionsMet() = 0;
    virtual bool IsActive() const = 0;
    virtual Event<>& OnStatusChanged() = 0;
};

// The offers that enable features.
class FeatureOffers {
  public:
    virtual ~FeatureOffers() = default;
    // The offer named by the feature; null when it names none.
    virtual FeatureOffer* GetOffer(const FeatureItemData& feature) = 0;
};

class OfferFeatureUnlockProcessor {
  public:
    OfferFeatureUnlockProcessor(FeatureUnlockSystem& featureUnlockSystem, FeatureOffers& offers);
    OfferFeatureUnlockProcessor(const OfferFeatureUnlockProcessor&) = delete;
    OfferFeatureUnlockProcessor& operator=(const OfferFeatureUnlockProcessor&) = delete;

    // At each menu start, by the offer presenter.
    void Initialize();
    // When the menu ends.
    void Dispose();

  private:
    struct Tracked {
        FeatureItem* feature;
        FeatureOffer* offer;
        Connection statusChanged;
    };

    void OnStatusChanged(FeatureItem& feature);

    FeatureUnlockSystem& _featureUnlockSystem;
    FeatureOffers& _offers;
    std::vector<Tracked> _tracked;
    Connection _initialized;
};

}  // namespace quorvane
