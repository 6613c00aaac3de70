/*
 * Registers the offer and offers-config record kinds and ties each to the content folder it loads
 * from.
 */
#include "meta/offers/offer_data.h"

#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterOffersKinds(KindRegistry& kinds) {
    kinds.Register<OfferData>();
    kinds.AddFolder<OfferData>("shop/offers");
    kinds.Register<OffersConfig>();
    kinds.AddFolder<OffersConfig>("shop/offers_configs");
}

}  // namespace quorvane
