#pragma once

namespace quorvane {

class KindRegistry;

// The daily deals' configuration, folder "shop/daily_deals".
void RegisterShopKinds(KindRegistry& kinds);

}  // namespace quorvane
