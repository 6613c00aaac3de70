/*
 * Connects the daily rewards and patrol systems to the menu. Each half follows the same path:
 * resolve the system, add its home page button if the feature config names a feature, then
 * register its popup whether or not there is a button. The patrol button also gets a badge for the
 * quick patrols. Both popups share the rewards factory, the overlay and the floating reward view
 * resolved at the start.
 */
#include "app/scenes/menu_scene_live_ops.h"

#include "core/analytics/vantor_analytics_events.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/player/player_level_system.h"
#include "ui/daily_rewards/daily_rewards_views.h"
#include "ui/daily_rewards/ui_daily_rewards.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/patrol/patrol_views.h"
#include "ui/patrol/ui_patrol_rewards.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_rewards_factory.h"

namespace quorvane {

// Buttons go into the slots of the home page parts, popups under the safe node. The three rewarded
// pointers may be null and are passed on to the daily rewards popup as they are.
void BuildMenuLiveOps(const HomePageParts& home, Node& safe, di::Container& container,
                      UIMenuSceneNavigation& navigation, IRewardedAds* ads,
                      IRewardedAnalytics* rewardedAnalytics, ISkipIts* skipIts) {
    const Theme& theme = container.Resolve<Theme>();
    const FeatureUnlockConfig& config = container.Resolve<FeatureUnlockConfig>();
    FeatureUnlockSystem& features = container.Resolve<FeatureUnlockSystem>();
    VantorAnalyticsEvents* analytics = &container.Resolve<VantorAnalyticsEvents>();
    UIRewardFloating* floating = &container.Resolve<UIRewardFloating>();
    const UIRewardsFactory& rewardsFactory = container.Resolve<UIRewardsFactory>();
    UIRewardOverlay& overlay = container.Resolve<UIRewardOverlay>();

    DailyRewardsSystem& daily = container.Resolve<DailyRewardsSystem>();
    // A reference that resolves to nothing means no button, but the popup below is still
    // registered, so the navigation has one to open from elsewhere.
    if (const FeatureItemData* feature = config.DailyRewardsFeature().Get()) {
        // The feature item is looked up by the feature's guid, which is why this must stay inside
        // the null check.
        BuildDailyRewardsButton(home.dailyRewardsSlot, theme, daily, *feature,
                                features.GetFeatureItem(feature->Guid()), navigation, analytics);
    }
    // The setup in braces is filled by position, so its values must follow the order of the
    // popup's fields. SkipItSystem comes through TryResolve, so its absence does not stop the menu
    // from being built.
    navigation.SetPopup(
        MenuPopup::DailyRewards,
        BuildDailyRewardsPopup(safe, theme,
                               {daily, rewardsFactory, overlay, floating, ads, rewardedAnalytics, skipIts,
                                container.TryResolve<SkipItSystem>()}));

    PatrolRewardsSystem& patrol = container.Resolve<PatrolRewardsSystem>();
    // Same rule as for the daily rewards, and the badge depends on it too: without the feature
    // there is no button to carry it.
    if (const FeatureItemData* feature = config.PatrolRewardsFeature().Get()) {
        BuildPatrolRewardsButton(home.patrolSlot, theme, patrol, *feature,
                                 features.GetFeatureItem(feature->Guid()), navigation, analytics);
        // The quick patrols left for now, in the button's other corner from its claim mark.
        if (Node* button = home.patrolSlot.Find("UIPatrolRewardsButton")) {
            // The "0" is a starting text; the count component added below is given the label and
            // the quick patrol system.
            RectTransform& count = kit::AddBadge(*button, theme, "0");
            count.GetNode().SetName("UIQuickPatrolAvailableCount");
            // Both anchors sit at the top left corner, and the offset moves the badge 10 right and
            // 10 down from there.
            count.SetAnchors({0, 1}, {0, 1}).SetAnchoredPosition({10, -10});
            // The lookup relies on the badge builder naming its label child "Count" and giving it
            // a Text, so a rename there has to be matched here.
            Text& countText = *count.GetNode().Find("Count")->GetComponent<Text>();
            button->AddComponent<UIQuickPatrolAvailableCount>(count.GetNode(), countText,
                                                              container.Resolve<QuickPatrolSystem>());
        }
    }
    // Registered outside the feature check, like the daily rewards popup, and again filled by
    // position. The player level system is passed as a pointer here, the patrol systems directly.
    navigation.SetPopup(
        MenuPopup::PatrolRewards,
        BuildPatrolRewardsPopup(safe, theme,
                                {patrol, container.Resolve<QuickPatrolSystem>(), rewardsFactory, overlay,
                                 &container.Resolve<PlayerLevelSystem>(), floating, analytics}));
}

}  // namespace quorvane
