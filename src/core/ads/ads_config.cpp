/*
 * Adds the AdsConfig kind to a registry under "ads" and binds it as a record.
 */
#include "core/ads/ads_config.h"

#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterAdsKinds(KindRegistry& kinds) {
    kinds.Register<AdsConfig>();
    kinds.AddFolder<AdsConfig>("ads");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::AdsConfig);
