#pragma once
// The offers that enable features, as the feature rule sees them: the offer a feature names by guid among
// the authored offers, judged by the offer system with the menu's purchases. One view is kept per offer
// for the menu's life; it passes on the offer's status changes.

#include "engine/base/event.h"
#include "meta/features/offer_feature_unlock_processor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class Offer;
struct ContentError;
class OffersConfig;
class OfferSystem;
class PurchaseSystem;

class OfferSystemFeatureOffers : public FeatureOffers {
  public:
    OfferSystemFeatureOffers(OfferSystem& offers, const OffersConfig& config, PurchaseSystem& purchases)
        : _offers(offers), _config(config), _purchases(purchases) {}

    // Null when the feature names no offer, or one that is not authored.
    FeatureOffer* GetOffer(const FeatureItemData& feature) override;

  private:
    class Running final : public FeatureOffer {
      public:
        Running(Offer& offer, OfferSystem& offers, PurchaseSystem& purchases);
        bool AreConditionsMet() override;
        bool IsActive() const override;
        Event<>& OnStatusChanged() override { return _statusChanged; }

      private:
        Offer& _offer;
        OfferSystem& _offers;
        PurchaseSystem& _purchases;
        Event<> _statusChanged;
        Connection _relay;
    };

    OfferSystem& _offers;
    const OffersConfig& _config;
    PurchaseSystem& _purchases;
    std::map<std::string, std::unique_ptr<Running>> _running;
};

// Every feature that an offer enables names one of the authored offers.
std::vector<ContentError> CheckOfferFeatureRules(const ContentDatabase& content);

}  // namespace quorvane
