#pragma once
// Builds the patrol's views in the kit's look: the popup with the quick patrol's button, and the home
// page's floating button with its badge.

namespace quorvane {

class FeatureItem;
class FeatureItemData;
class IRewardOverlay;
class Node;
class PatrolRewardsSystem;
class PlayerLevelSystem;
class QuickPatrolSystem;
class UIMenuSceneNavigation;
class UIPatrolRewardsButton;
class UIPatrolRewardsPopup;
class UIRewardFloating;
class UIRewardsFactory;
class VantorAnalyticsEvents;
struct Theme;

struct PatrolViewSystems {
    PatrolRewardsSystem& patrol;
    QuickPatrolSystem& quickPatrol;
    const UIRewardsFactory& rewardsFactory;
    IRewardOverlay& rewardOverlay;
    PlayerLevelSystem* playerLevel = nullptr;
    UIRewardFloating* floating = nullptr;
    VantorAnalyticsEvents* analytics = nullptr;
};

UIPatrolRewardsPopup& BuildPatrolRewardsPopup(Node& parent, const Theme& theme,
                                              const PatrolViewSystems& systems);

// In a slot of the home page; hidden while the feature is locked.
UIPatrolRewardsButton& BuildPatrolRewardsButton(Node& slot, const Theme& theme, PatrolRewardsSystem& patrol,
                                                const FeatureItemData& feature, FeatureItem* featureItem,
                                                UIMenuSceneNavigation& navigation,
                                                VantorAnalyticsEvents* analytics);

}  // namespace quorvane
