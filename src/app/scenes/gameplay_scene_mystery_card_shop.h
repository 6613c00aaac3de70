#pragma once
// The mystery card shop's part of the battle scene: in the container, its config, its rules over the
// selected stage and the player's card-pack cohort and the unit cards it asks about; on the player's
// screen, once the container is filled, its panel's rules and services and the placement panel's shop
// button.

#include <memory>

namespace quorvane {

class IGameplaySceneNavigation;
class ShopRewardedServices;
class UIMysteryCardShopButton;
struct MysteryCardShopViews;

namespace di {
class Container;
}

void BindMysteryCardShop(di::Container& container);

// The services the cards' video buttons pay with, which live as long as the views; none without ads.
std::unique_ptr<ShopRewardedServices> WireMysteryCardShopViews(di::Container& container,
                                                               const MysteryCardShopViews& views,
                                                               UIMysteryCardShopButton* shopButton,
                                                               IGameplaySceneNavigation& navigation);

}  // namespace quorvane
