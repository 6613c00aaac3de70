#pragma once
// Decides each time the menu scene starts whether an interstitial is due, and if so puts it at the head of
// the menu's event queue, ahead of everything already waiting. The first one that falls due comes with the
// choice popup; every later one is the plain advertisement. It is the first of the menu's presenters to
// start, so that its event is queued before any other presenter's.
//
// A component of the menu scene, as are the event queue and the choice popup that its events use. A queued
// event needs nothing of the presenter.

#include "core/ads/menu_interstitial_pacing.h"
#include "engine/scene/component.h"

namespace quorvane {

class EventQueueSystem;
class IAdsService;
class IOfferSystem;
class InventorySystem;
class OfferPopupRegistry;
class UIInterstitialChoicePopup;

class MenuInterstitialPresenter : public Component {
  public:
    static constexpr std::string_view PlacementName = MenuInterstitialPacing::PlacementName;
    static constexpr std::string_view ArenaPlacementName = MenuInterstitialPacing::ArenaPlacementName;

    MenuInterstitialPresenter(const AdsConfig& adsConfig, IAdsService& adsService,
                              const InventorySystem& inventorySystem,
                              const IPlayerInstall& playerInstallTracker,
                              InterstitialAdTracker& interstitialAdTracker, const IStageProgress& stageSystem,
                              EventQueueSystem& eventQueueSystem, IOfferSystem& offerSystem,
                              OfferPopupRegistry& offerPopupRegistry, UIInterstitialChoicePopup& choicePopup);

    void Initialize();

  private:
    // A missing item counts as not held.
    bool HoldsNoAdsItem() const;

    const AdsConfig& _adsConfig;
    IAdsService& _adsService;
    const InventorySystem& _inventorySystem;
    InterstitialAdTracker& _interstitialAdTracker;
    EventQueueSystem& _eventQueueSystem;
    IOfferSystem& _offerSystem;
    OfferPopupRegistry& _offerPopupRegistry;
    UIInterstitialChoicePopup& _choicePopup;
    MenuInterstitialPacing _pacing;
};

}  // namespace quorvane
