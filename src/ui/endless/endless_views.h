#pragma once
// The endless event's views in the menu, built in code from the kit: the floating button of the home page,
// the endless popup with its milestone chests and tickets, the leaderboard popup, the placement reward
// popup of a finished cycle and the popup that sells endless tickets.

#include "core/analytics/analytics_product.h"
#include "defs/items/reward.h"
#include "ui/endless/ui_endless_milestones.h"
#include "ui/kit/theme.h"
#include "ui/menu/menu_views.h"
#include "ui/rewards/ui_purchase_button.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class EndlessModeSystem;
class EndlessTicketSystem;
class FeatureUnlockSystem;
class IEndlessModeEntry;
class ISaveLoadDataService;
class Node;
class PurchaseData;
class UIEndlessLeaderboardPopup;
class UIEndlessModeFloatingButton;
class UIEndlessModePopup;
class UIEndlessPlacementRewardPopup;
class UIMenuSceneNavigation;
class UIPurchaseEndlessTicketPopup;
class VantorAnalyticsEvents;

struct EndlessMenuSystems {
    EndlessModeSystem& endlessModeSystem;
    EndlessTicketSystem& endlessTicketSystem;
    UIMenuSceneNavigation& navigation;
    VantorAnalyticsEvents& analytics;
};

// In the slot, a button of the slot's width with its caption under it.
UIEndlessModeFloatingButton& BuildEndlessModeFloatingButton(Node& slot, const Theme& theme,
                                                            FeatureUnlockSystem& features,
                                                            const std::string& featureGuid,
                                                            const EndlessMenuSystems& systems);

UIEndlessModePopup& BuildEndlessModePopup(Node& parent, const Theme& theme, const EndlessMenuSystems& systems,
                                          IEndlessModeEntry& entry,
                                          UIEndlessMilestoneElement::CreateReward createReward);

UIEndlessLeaderboardPopup& BuildEndlessLeaderboardPopup(Node& parent, const Theme& theme,
                                                        const EndlessMenuSystems& systems);

UIEndlessPlacementRewardPopup& BuildEndlessPlacementRewardPopup(
    Node& parent, const Theme& theme, const EndlessMenuSystems& systems, ISaveLoadDataService& saves,
    std::function<AnalyticsItemList(const Rewards&)> describeRewards);

using EndlessTicketOffer = PurchaseOffer;
UIPurchaseEndlessTicketPopup& BuildPurchaseEndlessTicketPopup(Node& parent, const Theme& theme,
                                                              const std::vector<EndlessTicketOffer>& offers,
                                                              const UIPurchaseButton::Systems& purchases,
                                                              VantorAnalyticsEvents& analytics);

}  // namespace quorvane
