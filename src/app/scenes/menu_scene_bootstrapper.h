#pragma once
// Starts the menu one frame after its scene has started, once every view has been shown and laid out:
// first the page the previous state asked for, then the presenters in a fixed order, and last the rating
// request when one is due, which waits behind everything else in the menu's queue.
//
// The presenters run in this order: the player level-up controller, the feature unlock presenter, the
// hero unlock presenter, the menu tutorial, the unit-card unlock presenter, the offer presenter and the
// endless presenter. Those still to come take their places in it.

#include "app/states/scene_states.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"

namespace quorvane {

class AppReviewSystem;
class MenuHeroUnlockPresenter;
class MenuInterstitialPresenter;
class MenuUnitCardUnlockPresenter;
class UIMenuSceneNavigation;

class MenuSceneBootstrapper : public Component {
  public:
    // The pending page is the menu state's, read and reset here.
    MenuSceneBootstrapper(MenuNavigationPage& pendingPage, UIMenuSceneNavigation& navigation,
                          MenuInterstitialPresenter& interstitialPresenter, AppReviewSystem& appReviewSystem,
                          MenuHeroUnlockPresenter& heroUnlockPresenter,
                          MenuUnitCardUnlockPresenter& unitCardUnlockPresenter)
        : _pendingPage(pendingPage),
          _navigation(navigation),
          _interstitialPresenter(interstitialPresenter),
          _appReviewSystem(appReviewSystem),
          _heroUnlockPresenter(heroUnlockPresenter),
          _unitCardUnlockPresenter(unitCardUnlockPresenter) {}

    void Start() override;

  private:
    Routine StartMenu();
    void ApplyPendingPage();

    MenuNavigationPage& _pendingPage;
    UIMenuSceneNavigation& _navigation;
    MenuInterstitialPresenter& _interstitialPresenter;
    AppReviewSystem& _appReviewSystem;
    MenuHeroUnlockPresenter& _heroUnlockPresenter;
    MenuUnitCardUnlockPresenter& _unitCardUnlockPresenter;
};

}  // namespace quorvane
