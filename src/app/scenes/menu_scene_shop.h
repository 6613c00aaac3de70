#pragma once
// The menu's shop: the page in the Shop tab (daily deals, chests and packs, offers), one popup per
// authored offer, and the offer presenter that the menu's start-up runs.

namespace quorvane {

class MenuOfferPresenter;
class Node;
class RectTransform;
class UIMenuSceneNavigation;
namespace di {
class Container;
}

struct MenuShop {
    MenuOfferPresenter& offers;   // the menu's start-up initialises it in its place
    RectTransform& coinsSection;  // where the buttons that send the player to buy coins open the page
};
MenuShop BuildMenuShop(Node& page, Node& safe, di::Container& container, UIMenuSceneNavigation& navigation);

}  // namespace quorvane
