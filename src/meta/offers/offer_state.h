#pragma once
// What the save keeps of one offer, under its guid in the game record's "OfferStates".

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

struct OfferState {
    DateTime LastShownTime;
    DateTime AvailabilityStartTime;  // never while the window has not started
    std::int32_t ShownCount = 0;
    bool HasBeenEligibleBefore = false;
    std::int32_t LastShownInterstitialCount = 0;
};
BOOST_DESCRIBE_STRUCT(OfferState, (),
                      (LastShownTime, AvailabilityStartTime, ShownCount, HasBeenEligibleBefore,
                       LastShownInterstitialCount))

}  // namespace quorvane
