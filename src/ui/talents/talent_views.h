#pragma once
// The talent screen built in code from the kit: the talent grid with the draw button and its prices,
// the popup that shows a drawn talent and flies it home, and the popup that pages through the unlocked
// talents. The popups are registered with the navigation, which opens them.

#include "ui/kit/theme.h"

#include <functional>

namespace quorvane {

class InventorySystem;
class Node;
class RarityConfig;
class TalentCanDrawTracker;
class TalentCollectionSystem;
class UIMenuSceneNavigation;
class UINotEnoughCoinsPopup;
class UITalentCollectionPanel;
class UITalentDrawPopup;
class UITalentInfoPopup;
class UITalentUpgradeElement;
class VantorAnalyticsEvents;

struct TalentViewSystems {
    TalentCollectionSystem& talents;
    TalentCanDrawTracker& canDraw;
    InventorySystem& inventory;
    const RarityConfig& rarities;
    VantorAnalyticsEvents* analytics = nullptr;
    std::function<UINotEnoughCoinsPopup*()> notEnoughCoins;
};

struct TalentScreenParts {
    UITalentCollectionPanel& panel;
    UITalentDrawPopup& draw;
    UITalentInfoPopup& info;
};

// The grid goes in `section`, the popups in `overlay`.
TalentScreenParts BuildTalentScreen(Node& section, Node& overlay, const Theme& theme,
                                    const TalentViewSystems& systems, UIMenuSceneNavigation* navigation);

// A locked element's button answers a tap with a message; it goes on `messageHolder`, outside the
// scrolling grid, which would clip it.
UITalentUpgradeElement& AddTalentElement(Node& parent, const Theme& theme, const RarityConfig& rarities,
                                         bool withButton, Node* messageHolder = nullptr);

}  // namespace quorvane
