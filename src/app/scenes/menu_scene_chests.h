#pragma once
// The chests and card packs of the menu: the card-pack opening popup, the chest opening popup, the
// drop-rate popup, each registered with the navigation, and the builder of the shop's chest slots. In
// card-pack cohort A the shop sells the cohort's card packs; the other cohorts sell the chests.

#include <vector>

namespace quorvane {

class ChestData;
class Node;
class UIChestSlot;
class UIMenuSceneNavigation;
namespace di {
class Container;
}

void BuildMenuChestPopups(Node& root, Node& safe, di::Container& container,
                          UIMenuSceneNavigation& navigation);

// The chests on sale to this player, in shop order.
std::vector<const ChestData*> ShopChests(di::Container& container);
UIChestSlot& BuildShopChestSlot(Node& parent, const ChestData& chest, di::Container& container,
                                UIMenuSceneNavigation& navigation);
// The shop's row of chest slots, one above another, under the parent; its height grows with its slots.
Node& BuildShopChestRow(Node& parent, di::Container& container, UIMenuSceneNavigation& navigation);

}  // namespace quorvane
