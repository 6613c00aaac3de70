#pragma once
// Puts the card screens into the menu: the cards page with its hero slots, hero grid and unit card
// panel, the hero and unit card popups registered with the navigator, and the badges of the cards tab
// and the page's two halves. Made once the scene's container has its bindings.

#include <vector>

namespace quorvane {

struct CardRewardedVideo;
class HeroControlCardsTab;
class Node;
class UIMenuSceneNavigation;
class UINotEnoughCoinsPopup;
namespace di {
class Container;
}

// The cards tab's page and its button on the tab bar; the hero control popups are handed back for the
// hero cards tutorial. Without a way to pay for videos, no card tile offers one. A level-up short of
// coins alone opens the not-enough-coins popup.
void BuildMenuCards(Node& safe, Node& cardsPage, Node* cardsTabButton, di::Container& container,
                    UIMenuSceneNavigation& navigation, std::vector<HeroControlCardsTab*>& heroControlPopups,
                    const CardRewardedVideo* rewardedVideo, UINotEnoughCoinsPopup* notEnoughCoins);

}  // namespace quorvane
