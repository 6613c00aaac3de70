#pragma once
// Builds the daily rewards' views in the kit's look: the popup with its seven day slots, and the home
// page's floating button with its badge.

namespace quorvane {

class DailyRewardsSystem;
class FeatureItem;
class FeatureItemData;
class IRewardedAds;
class IRewardedAnalytics;
class IRewardOverlay;
class ISkipIts;
class Node;
class SkipItSystem;
class UIDailyRewardsButton;
class UIDailyRewardsPopup;
class UIMenuSceneNavigation;
class UIRewardFloating;
class UIRewardsFactory;
class VantorAnalyticsEvents;
struct Theme;

struct DailyRewardsViewSystems {
    DailyRewardsSystem& system;
    const UIRewardsFactory& rewardsFactory;
    IRewardOverlay& rewardOverlay;
    UIRewardFloating* floating = nullptr;
    // What pays for the double claim; without them the double claim is not offered.
    IRewardedAds* ads = nullptr;
    IRewardedAnalytics* rewardedAnalytics = nullptr;
    ISkipIts* skipIts = nullptr;
    // What marks the double claim as paid by a token while one is held.
    SkipItSystem* skipItSystem = nullptr;
};

UIDailyRewardsPopup& BuildDailyRewardsPopup(Node& parent, const Theme& theme,
                                            const DailyRewardsViewSystems& systems);

// In a slot of the home page; hidden while the feature is locked.
UIDailyRewardsButton& BuildDailyRewardsButton(Node& slot, const Theme& theme, DailyRewardsSystem& system,
                                              const FeatureItemData& feature, FeatureItem* featureItem,
                                              UIMenuSceneNavigation& navigation,
                                              VantorAnalyticsEvents* analytics);

}  // namespace quorvane
