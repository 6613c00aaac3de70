/*
 * Checks that a tab's alert mark follows the alert purchases while the tab is shown, with a video
 * becoming ready as the change to follow.
 */
#include "ui/menu/ui_navigation_purchase_alert.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "meta/economy/purchase_alert_system.h"
#include "ui/ui_economy_fixture.h"

namespace quorvane::testing {
namespace {

TEST_F(UIEconomyTest, TheShopBadgeFollowsTheAlertPurchasesWhileShown) {
    // The cast to a reference throws if the list is of another type, so a wrong list fails here.
    PurchaseAlertSystem alerts(dynamic_cast<const PurchaseAlertCollection&>(List("purchases.alerts")),
                               purchases);
    alerts.Initialize();
    Node& tab = AddRectChild(Canvas(), "ShopTab").GetNode();
    Node& mark = AddRectChild(tab, "Alert").GetNode();
    tab.AddComponent<UINavigationPurchaseAlert>(alerts, mark);
    EXPECT_FALSE(mark.IsActiveSelf());
    video.SetReady(true);
    EXPECT_TRUE(mark.IsActiveSelf());

    tab.SetActive(false);
    video.SetReady(false);
    EXPECT_TRUE(mark.IsActiveSelf());  // not followed while hidden
    // Showing the tab reads the alerts afresh.
    tab.SetActive(true);
    EXPECT_FALSE(mark.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
