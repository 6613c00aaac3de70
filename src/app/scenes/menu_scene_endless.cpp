/*
 * Assembles one record of endless systems from the container and hands it to the home page's
 * button and to three of the four popups. The ticket popup instead takes a list of offers, the
 * caller's purchase systems and the record's analytics. Two popups receive callbacks that reach
 * services through captured pointers, so those services must live as long as the popups. The
 * presenter is resolved last, after the popups are registered, and goes back to the caller.
 */
#include "app/scenes/menu_scene_endless.h"

#include "app/project/analytics_bridges.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_load_data_service.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/purchase_data.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/features/feature_unlock_system.h"
#include "ui/endless/endless_views.h"
#include "ui/endless/menu_endless_presenter.h"
#include "ui/endless/ui_endless_leaderboard.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/endless/ui_endless_placement_reward_popup.h"
#include "ui/endless/ui_purchase_endless_ticket_popup.h"
#include "ui/kit/theme.h"
#include "ui/menu/endless_mode_entry.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_factory.h"

#include <string_view>

namespace quorvane {
namespace {

// The ticket offers that content has, in order.
std::vector<EndlessTicketOffer> TicketOffers(const ContentDatabase& content) {
    // Looks up each wanted purchase by guid and pairs it with its button colour. A missing one is
    // logged and skipped, so with two of three found the popup gets two offers, still in the order
    // of the table.
    std::vector<EndlessTicketOffer> offers;
    // The order of this table is the order of the offers, and the colour belongs to the entry, so
    // rows can be moved without recolouring them.
    const std::pair<std::string_view, Ramp> wanted[] = {{"purchase.endless_ticket_for_gems", Ramp::Blue},
                                                        {"purchase.endless_tickets_for_gems", Ramp::Gold},
                                                        {"purchase.endless_ticket_video", Ramp::Green}};
    for (const auto& [guid, ramp] : wanted)
        if (const PurchaseData* purchase = content.Find<PurchaseData>(guid))
            offers.push_back({purchase, ramp});
        else
            log::Error("[MenuEndless] Content has no {}: the endless tickets are sold without it", guid);
    return offers;
}

}  // namespace

// Needs the endless systems, the IEndlessModeEntry and the presenter bound in the container
// beforehand. The button goes under the home node, the popups under the safe node.
MenuEndlessPresenter& BuildMenuEndless(Node& home, Node& safe, di::Container& container,
                                       UIMenuSceneNavigation& navigation,
                                       const UIPurchaseButton::Systems& purchases) {
    const Theme& theme = container.Resolve<Theme>();
    const EndlessMenuSystems systems{container.Resolve<EndlessModeSystem>(),
                                     container.Resolve<EndlessTicketSystem>(), navigation,
                                     container.Resolve<VantorAnalyticsEvents>()};

    // Beside Play, on its left: the other way into a fight.
    Node& slot = AddRectChild(home, "EndlessButton").Place({0, 0}, {25, 290}, {170, 200}).GetNode();
    // The feature reference may resolve to nothing. The button is built all the same, with an
    // empty guid in place of the feature's own.
    const FeatureItemData* feature = container.Resolve<FeatureUnlockConfig>().EndlessModeFeature().Get();
    BuildEndlessModeFloatingButton(slot, theme, container.Resolve<FeatureUnlockSystem>(),
                                   feature != nullptr ? feature->Guid() : std::string(), systems);

    // Held as a pointer so that the callback below can capture it by value; capturing a local by
    // reference would leave it dangling once this function returns.
    const UIRewardsFactory* rewards = &container.Resolve<UIRewardsFactory>();
    navigation.SetPopup(
        MenuPopup::EndlessMode,
        BuildEndlessModePopup(safe, theme, systems, container.Resolve<IEndlessModeEntry>(),
                              [rewards](Node& parent, const Reward& reward) -> RectTransform& {
                                  // The factory draws shown rewards, so the granted reward is
                                  // converted first.
                                  return rewards->CreateElement(ToShownReward(reward), parent);
                              }));
    navigation.SetPopup(MenuPopup::EndlessLeaderboard, BuildEndlessLeaderboardPopup(safe, theme, systems));
    // Captured by value as a pointer for the same reason as the rewards factory: the popup may ask
    // for the analytics list long after the build.
    ItemAnalyticsInfos* infos = &container.Resolve<ItemAnalyticsInfos>();
    navigation.SetPopup(
        MenuPopup::EndlessPlacementReward,
        BuildEndlessPlacementRewardPopup(safe, theme, systems, container.Resolve<ISaveLoadDataService>(),
                                         [infos](const Rewards& granted) { return infos->List(granted); }));
    navigation.SetPopup(
        MenuPopup::PurchaseEndlessTicket,
        BuildPurchaseEndlessTicketPopup(safe, theme, TicketOffers(container.Resolve<ContentDatabase>()),
                                        purchases, systems.analytics));
    // Handed over without being started here, so the caller decides when it runs relative to the
    // other presenters.
    return container.Resolve<MenuEndlessPresenter>();
}

}  // namespace quorvane
