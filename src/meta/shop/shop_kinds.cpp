/*
 * Registers the daily deals type first, then binds its content folder to that type.
 */
#include "meta/shop/shop_kinds.h"

#include "engine/content/record_binding.h"
#include "meta/shop/daily_deals_config.h"

namespace quorvane {

void RegisterShopKinds(KindRegistry& kinds) {
    kinds.Register<DailyDealsConfig>();
    kinds.AddFolder<DailyDealsConfig>("shop/daily_deals");
}

}  // namespace quorvane
