/*
 * Registers the menu's objects, systems and presenters with a container, and forwards the two
 * requests to start a fight to the game's state machine. InstallBindings runs four steps in turn:
 * scene objects, purchases, presenters, then the interfaces the menu reaches the rest of the game
 * through. Objects that already exist go in as instances; the others are bound by type or by a
 * factory that resolves its arguments when called. Builders such as BuildMenuEndless resolve types
 * bound here, so the bindings must be in place before they run.
 */
#include "app/scenes/menu_scene_installer.h"

#include "app/scenes/gameplay_state_entry.h"
#include "app/scenes/scene_hooks.h"
#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/purchase_data.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/platform/preferences.h"
#include "meta/cards/hero_cards_tutorial_processor.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_alert_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/rewarded_video.h"
#include "meta/economy/skip_it_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/offers/offer_condition_trackers.h"
#include "meta/offers/offer_feature_offers.h"
#include "meta/offers/offer_system.h"
#include "meta/player/player_level_system.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/stages/stage_system.h"
#include "tools/debug/menu_state_debug_container.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/ui_interstitial_choice_popup.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/endless/menu_endless_presenter.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/features/menu_feature_unlock_presenter.h"
#include "ui/menu/menu_models.h"
#include "ui/menu/menu_purchase_host.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/offers/menu_offer_presenter.h"
#include "ui/offers/running_offers.h"
#include "ui/player/menu_player_level_up_controller.h"

namespace quorvane {

// Lets menu code start a fight through IGameplayEntry without knowing the state machine or its
// states.
void GameplayStateEntry::EnterGameplay() {
    _machine.Enter<GameplayState>();
}

// The endless counterpart, which the endless popup receives as IEndlessModeEntry.
void EndlessModeStateEntry::EnterEndlessMode() {
    _machine.Enter<EndlessModeState>();
}

// Keep the order of these calls and of the lines inside them: it decides the order of the
// initialise and dispose hooks, so moving a binding can change start-up and shutdown.
void MenuSceneInstaller::InstallBindings(di::Container& container) {
    BindSceneObjects(container);
    BindPurchases(container);
    BindPresenters(container);
    BindMenuSeams(container);
}

void MenuSceneInstaller::BindSceneObjects(di::Container& container) {
    // The scene made these objects, and SceneObjects holds them by reference, so they have to
    // outlive the container's use of them.
    container.Instance(_objects.uiMenuSceneNavigation);
    // The tutorial controller is a component of the scene, made once these are bound.
    container.Instance(const_cast<PurchaseAlertCollection&>(_objects.purchaseAlertCollection));
    container.Instance(_objects.equipmentSlotView);
    container.Instance(_objects.equipmentInventoryView);
    // Bindings from here on often come in pairs: the type itself, then a wrapper bound under its
    // interfaces. The wrapper is what takes part in the hooks, here for disposal alone, so a new
    // presenter that needs cleaning up needs both lines.
    container.Single<MenuPlayerLevelUpController>();
    container.Single<DisposeOnly<MenuPlayerLevelUpController>>().WithInterfaces();
    container.Single<MenuFeatureUnlockPresenter>();
    container.Single<DisposeOnly<MenuFeatureUnlockPresenter>>().WithInterfaces();
    container.Single<MenuHeroUnlockPresenter>();
    container.Single<DisposeOnly<MenuHeroUnlockPresenter>>().WithInterfaces();
    container.Single<MenuUnitCardUnlockPresenter>();
    container.Single<DisposeOnly<MenuUnitCardUnlockPresenter>>().WithInterfaces();
    // A factory is used because one argument is the scene's list of hero tabs, which the container
    // has no binding for. The captured address is that of the scene's vector, not of the
    // installer's member, so it does not depend on the installer's lifetime. The list is read when
    // the factory runs, which lets the views fill it after this binding is made.
    container.Single<HeroCardsTutorialProcessor>().FromMethod(
        [popups = &_objects.heroControlPopups](di::Container& c) {
            return std::make_unique<HeroCardsTutorialProcessor>(c.Resolve<FeatureUnlockConfig>(),
                                                                c.Resolve<PendingTutorials>(),
                                                                c.Resolve<Preferences>(), *popups);
        });
    container.Single<DisposeOnly<HeroCardsTutorialProcessor>>().WithInterfaces();
    BindMenuStateDebugContainer(container);
    container.Single<EventQueueSystem>();
}

void MenuSceneInstaller::BindPurchases(di::Container& container) {
    container.Single<PurchaseSystem>();
    // Purchases need both hooks, so the wrapper is InitializeAndDispose where the unlock
    // presenters have DisposeOnly. It precedes the alerts' wrapper, which fixes their relative
    // order.
    container.Single<InitializeAndDispose<PurchaseSystem>>().WithInterfaces();
    container.Lazy<PurchaseProviderFactory>();
    // The chest key purchase service comes with the chests.
    container.Single<PurchaseAlertSystem>();
    container.Single<InitializeAndDispose<PurchaseAlertSystem>>().WithInterfaces();
}

void MenuSceneInstaller::BindPresenters(di::Container& container) {
    container.Single<OfferPopupRegistry>();
    // Code that asks for the IOfferSystem interface gets RunningOffers, while the factories below
    // ask for OfferSystem by its own type. The two requests are separate bindings.
    container.Lazy<IOfferSystem, RunningOffers>();
    container.Single<OfferInventoryConditionTracker>();
    container.Single<OfferHeroUnlockConditionTracker>();
    // The features that offers enable are judged over the running offers, from the presenter's start.
    container.Single<OfferSystemFeatureOffers>().FromMethod([](di::Container& c) {
        // First link of a chain: the unlock processor below resolves this object, and the offer
        // presenter in turn resolves the processor.
        return std::make_unique<OfferSystemFeatureOffers>(c.Resolve<OfferSystem>(), c.Resolve<OffersConfig>(),
                                                          c.Resolve<PurchaseSystem>());
    });
    container.Single<OfferFeatureUnlockProcessor>().FromMethod([](di::Container& c) {
        return std::make_unique<OfferFeatureUnlockProcessor>(c.Resolve<FeatureUnlockSystem>(),
                                                             c.Resolve<OfferSystemFeatureOffers>());
    });
    container.Single<MenuOfferPresenter>().FromMethod([](di::Container& c) {
        // Written out by hand because the presenter takes a pointer to the processor and a Sources
        // record. Sources picks out two events, the last available stage changing and the player
        // level changing, so the presenter is given the events and not the systems behind them.
        return std::make_unique<MenuOfferPresenter>(
            c.Resolve<OfferSystem>(), c.Resolve<OffersConfig>(), c.Resolve<OfferPopupRegistry>(),
            c.Resolve<EventQueueSystem>(), c.Resolve<PurchaseSystem>(),
            c.Resolve<OfferInventoryConditionTracker>(), c.Resolve<OfferHeroUnlockConditionTracker>(),
            &c.Resolve<OfferFeatureUnlockProcessor>(), c.Resolve<PurchaseCountsTracker>(),
            MenuOfferPresenter::Sources{c.Resolve<StageSystem>().OnLastAvailableIndexChanged,
                                        c.Resolve<PlayerLevelSystem>().OnLevelChanged});
    });
    container.Instance(_objects.interstitialChoicePopup);
    // BuildMenuEndless resolves this presenter and returns it to the menu's start-up.
    container.Single<MenuEndlessPresenter>();
    // The interstitial presenter is a component of the scene, made once these are bound.
}

void MenuSceneInstaller::BindMenuSeams(di::Container& container) {
    // SceneObjects holds the collection as const, but it is bound as a mutable instance, hence the
    // cast. Code that resolves it should still treat it as read-only.
    container.Instance(const_cast<PurchaseCollection&>(_objects.purchaseCollection));
    // The chest key purchases resolve PurchaseHost and so reach the menu's own host through this
    // binding.
    container.Lazy<PurchaseHost, MenuPurchaseHost>();
    // Bound under the interface so that readers of the cohort need not know the menu's class; the
    // navigation features follow the same pattern.
    container.Instance(_objects.cardPackCohort).WithInterfaces<ICardPackCohort>();
    container.Instance(_objects.navigationFeatures).WithInterfaces<INavigationFeatures>();
    container.Lazy<IGameplayEntry, GameplayStateEntry>();
    container.Lazy<IEndlessModeEntry, EndlessModeStateEntry>();
}

}  // namespace quorvane
