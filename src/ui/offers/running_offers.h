#pragma once
// The offers of the rules as the menu's screens ask for them, by guid: the offer of the authored data of
// that guid, and its showing recorded by the offers' rules.

#include "ui/ads/offer_popup.h"

namespace quorvane {

class OfferSystem;
class OffersConfig;

class RunningOffers final : public IOfferSystem {
  public:
    RunningOffers(OfferSystem& offers, const OffersConfig& config) : _offers(offers), _config(config) {}
    IOffer* GetOffer(std::string_view offerGuid) override;
    void MarkShown(IOffer& offer) override;

  private:
    OfferSystem& _offers;
    const OffersConfig& _config;
};

}  // namespace quorvane
