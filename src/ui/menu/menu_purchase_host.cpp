/*
 * Answers a purchase's requests by handing them to the menu's navigation, event queue, card-pack
 * provider, cohort settings and daily deals; it keeps no state beyond those references.
 */
#include "ui/menu/menu_purchase_host.h"

#include "meta/shop/daily_deals_system.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "engine/base/log.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

// A holder without a chest goes no further than the log.
void MenuPurchaseHost::OpenChest(const ChestPurchaseHolder& holder) {
    if (holder.chest == nullptr) {
        log::Error("[MenuPurchaseHost] A purchase paid for {} chest(s) without naming the chest",
                   holder.amount);
        return;
    }
    _navigation.OpenChest(holder);
}

// Nothing here resumes the queue by itself, so the caller must pair this with ResumeMenuQueue.
void MenuPurchaseHost::PauseMenuQueue() {
    _eventQueueSystem.Pause();
}

void MenuPurchaseHost::ResumeMenuQueue() {
    _eventQueueSystem.Resume();
}

bool MenuPurchaseHost::IsCardPackCohortA() const {
    return _cardPackVariantProvider.IsCohortA();
}

std::optional<int> MenuPurchaseHost::AdsCardPackAmount(const ChestData& chest) const {
    return _cohortConfig.TryGetAdsCardPackAmount(chest);
}

std::optional<Rewards> MenuPurchaseHost::DailyDealRewards(const PurchaseData& purchase) const {
    return _dailyDeals.TryGetRewards(purchase);
}

}  // namespace quorvane
