/*
 * Looks an offer up by guid with a linear walk over the config, giving null when no entry matches.
 */
#include "ui/offers/running_offers.h"

#include "meta/offers/offer_system.h"

namespace quorvane {

IOffer* RunningOffers::GetOffer(std::string_view offerGuid) {
    for (const Ref<OfferData>& data : _config.Items())
        if (data.Get() != nullptr && data.Get()->Guid() == offerGuid)
            return &_offers.GetOffer(*data.Get());
    return nullptr;
}

// An IOffer that is not an Offer is ignored.
void RunningOffers::MarkShown(IOffer& offer) {
    if (auto* running = dynamic_cast<Offer*>(&offer))
        _offers.MarkShown(*running);
}

}  // namespace quorvane
