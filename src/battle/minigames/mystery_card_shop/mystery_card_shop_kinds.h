#pragma once
// The content kinds of the mystery card shop.

namespace quorvane {

class KindRegistry;

void RegisterMysteryCardShopKinds(KindRegistry& kinds);

}  // namespace quorvane
