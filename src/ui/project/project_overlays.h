#pragma once
// The overlays that live as long as the application, built once on the project scene's own canvas above
// every scene: the scene curtain, the toast, the settings, information and confirmation popups, the
// flying reward icons and texts, both reward overlays, the item message, the advertising stand-in and
// the tutorials' tap mark.
// `UIProjectHolder` reaches them for the scenes; the composition binds each one.

#include <functional>

namespace quorvane {

class Node;
struct Theme;
class UIConfirmationPopup;
class UIFadeDisplay;
class UIFakeAdsPanel;
class UIInfoPopup;
class UIItemMessage;
class UINotification;
class UIProjectHolder;
class UIRewardFloating;
class UIRewardFloatingText;
class UIRewardOverlay;
class UIRewardOverlaySpecial;
class UIRewardsFactory;
class UISettingsPopup;
class UITutorialTap;

struct ProjectOverlays {
    UIProjectHolder& holder;
    UIFadeDisplay& fadeDisplay;
    UINotification& notification;
    UISettingsPopup& settings;
    UIInfoPopup& infoPopup;
    UIConfirmationPopup& confirmationPopup;
    UIRewardFloating& rewardFloating;
    UIRewardFloatingText& rewardFloatingText;
    UIRewardOverlay& rewardOverlay;
    UIRewardOverlaySpecial& rewardOverlaySpecial;
    UIItemMessage& itemMessage;
    UIFakeAdsPanel& fakeAds;
    UITutorialTap& tutorialTap;
};

struct ProjectOverlaySetup {
    const Theme& theme;
    // The reward lists' element factory, which the composition makes when a list is first shown.
    std::function<const UIRewardsFactory&()> rewardsFactory;
};

// Builds them under `root` (the project scene's "UIProjectHolder" node, which gets the canvas). The
// settings popup gets its services from the composition once they exist (`UISettingsPopup::Inject`).
ProjectOverlays BuildProjectOverlays(Node& root, const ProjectOverlaySetup& setup);

}  // namespace quorvane
