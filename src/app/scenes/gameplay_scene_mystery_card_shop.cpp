/*
 * Puts the card shop's rules into the battle container and later hands them to views that already
 * exist. Binding stores a content record, then registers factories that pull the other
 * collaborators from the container when it calls them. Wiring resolves the shop system, so binding
 * has to come first. The system is required, while the button, the unit card collection, the
 * cohort provider and the paid services may each be missing, and the code then carries on with
 * less.
 */
#include "app/scenes/gameplay_scene_mystery_card_shop.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_config.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/reroll_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"
#include "meta/stages/stage_system.h"
#include "ui/minigames/mystery_card_shop/mystery_card_shop_views.h"
#include "ui/minigames/mystery_card_shop/shop_rewarded_services.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_button.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_reroll.h"

#include <memory>
#include <stdexcept>

namespace quorvane {
namespace {

// The player's unit cards as the shop asks about them; without a collection no card counts as locked.
class UnitCardLocks final : public IShopUnitCards {
  public:
    explicit UnitCardLocks(const UnitCardSystem* cards) : _cards(cards) {}
    bool IsLockedUnitCard(const AddBuildingUpgrade& card) const override {
        // A null collection and an upgrade with no item in it both end as null here, so both
        // answer false; a card counts as locked when its item exists and is not yet unlocked.
        const UnitCardItem* item = _cards != nullptr ? _cards->GetItemByUpgrade(card) : nullptr;
        return item != nullptr && !item->IsUnlocked();
    }

  private:
    const UnitCardSystem* _cards;
};

}  // namespace

void BindMysteryCardShop(di::Container& container) {
    const MysteryCardShopConfig* config =
        container.Resolve<ContentDatabase>().Find<MysteryCardShopConfig>("mystery_card_shop_config.main");
    if (config == nullptr)
        throw di::Error("the battle scene needs mystery_card_shop_config.main, which content does not have");
    // Find gives a const record while the container is handed a mutable reference, hence the cast;
    // the shop's factory below resolves the config by this same type.
    container.Instance(const_cast<MysteryCardShopConfig&>(*config));
    container.Single<UnitCardLocks>().FromMethod(
        [](di::Container& c) { return std::make_unique<UnitCardLocks>(c.TryResolve<UnitCardSystem>()); });
    container.Lazy<MysteryCardShopSystem>().FromMethod([](di::Container& c) {
        // Without a provider the shop gets false, the same as for a player outside cohort B.
        const CardPackVariantProvider* cohort = c.TryResolve<CardPackVariantProvider>();
        return std::make_unique<MysteryCardShopSystem>(
            MysteryCardShopSystem::Collaborators{
                c.Resolve<GameplayConfig>(), c.Resolve<GameplayInventorySystem>(),
                c.Resolve<GameplayUpgradesSystem>(), c.Resolve<MysteryCardShopConfig>(),
                c.Resolve<MysteryCardShopRuntimeData>(), c.Resolve<UnitCardLocks>()},
            c.Resolve<StageSystem>().SelectedStageIndex(), cohort != nullptr && cohort->IsCohortB());
    });
}

std::unique_ptr<ShopRewardedServices> WireMysteryCardShopViews(di::Container& c,
                                                               const MysteryCardShopViews& views,
                                                               UIMysteryCardShopButton* shopButton,
                                                               IGameplaySceneNavigation& navigation) {
    if (shopButton != nullptr)
        shopButton->Inject(navigation);
    IAdsService* ads = c.TryResolve<IAdsService>();
    SkipItSystem* skipIts = c.TryResolve<SkipItSystem>();
    VantorAnalyticsEvents* analytics = c.TryResolve<VantorAnalyticsEvents>();
    EconomyAnalytics* economy = c.TryResolve<EconomyAnalytics>();
    // Done before the services are checked, so the panel has its rules even when the function
    // returns null below.
    views.panel.Inject(c.Resolve<MysteryCardShopSystem>());
    // One missing service leaves both the cards and the reroll without video payment; RerollSystem
    // is then not resolved here either.
    if (ads == nullptr || skipIts == nullptr || analytics == nullptr || economy == nullptr)
        return nullptr;
    auto services = std::make_unique<ShopRewardedServices>(*ads, *skipIts, *analytics, *economy);
    // One object fills three roles. Returning the unique_ptr moves its ownership but not the
    // object, so the references given out here stay valid while the caller keeps it.
    views.panel.InjectRewarded(*services, *services, *services);
    views.reroll.InjectBase(*ads, c.Resolve<RerollSystem>(), *analytics, *skipIts, *economy);
    return services;
}

}  // namespace quorvane
