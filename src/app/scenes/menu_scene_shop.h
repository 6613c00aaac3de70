#pragma once
// The menu's shop: the page in the Shop tab (daily deals, chests and packs, offers), one popup per
// authored offer, and the offer presenter that the menu's start-up runs.

namespace quorvane {

class MenuOfferPresenter;
class Node;
class UIMenuSceneNavigation;
namespace di {
class Container;
}

// Returns the presenter, which the menu's start-up initialises in its place.
MenuOfferPresenter& BuildMenuShop(Node& page, Node& safe, di::Container& container,
                                  UIMenuSceneNavigation& navigation);

}  // namespace quorvane
