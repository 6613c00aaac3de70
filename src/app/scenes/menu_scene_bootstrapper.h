#pragma once
// Starts the menu one frame after its scene has started, once every view has been shown and laid out:
// first the page the previous state asked for, then the presenters in a fixed order, and last the rating
// request when one is due, which waits behind everything else in the menu's queue.
//
// The presenters run in this order: the interstitial presenter, the player level-up controller, the
// feature unlock presenter, the hero unlock presenter, the menu tutorial, the unit-card unlock presenter,
// the offer presenter and the endless presenter.

#include "app/states/scene_states.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "meta/event_queue/service_queue_events.h"

namespace quorvane {

class AppReviewSystem;
class EventQueueSystem;
class MenuEndlessPresenter;
class MenuFeatureUnlockPresenter;
class MenuHeroUnlockPresenter;
class MenuInterstitialPresenter;
class MenuOfferPresenter;
class MenuPlayerLevelUpController;
class MenuTutorialController;
class MenuUnitCardUnlockPresenter;
class UIMenuSceneNavigation;

// It is also the queue's way to the platform's review prompt, for a game whose prompt is immediate.
class MenuSceneBootstrapper : public Component, private IAppReviewRequest {
  public:
    // The pending page is the menu state's, read and reset here.
    MenuSceneBootstrapper(MenuNavigationPage& pendingPage, UIMenuSceneNavigation& navigation,
                          MenuInterstitialPresenter& interstitialPresenter,
                          MenuPlayerLevelUpController& levelUpController,
                          MenuFeatureUnlockPresenter& featureUnlockPresenter,
                          MenuHeroUnlockPresenter& heroUnlockPresenter,
                          MenuUnitCardUnlockPresenter& unitCardUnlockPresenter,
                          AppReviewSystem& appReviewSystem, EventQueueSystem& eventQueue)
        : _pendingPage(pendingPage),
          _navigation(navigation),
          _interstitialPresenter(interstitialPresenter),
          _levelUpController(levelUpController),
          _featureUnlockPresenter(featureUnlockPresenter),
          _heroUnlockPresenter(heroUnlockPresenter),
          _unitCardUnlockPresenter(unitCardUnlockPresenter),
          _appReviewSystem(appReviewSystem),
          _eventQueue(eventQueue) {}

    // Started after the card unlocks, so that an interstitial queued first has been counted.
    void SetOfferPresenter(MenuOfferPresenter& presenter) { _offerPresenter = &presenter; }
    void SetEndlessPresenter(MenuEndlessPresenter& presenter) { _endlessPresenter = &presenter; }
    void SetTutorialController(MenuTutorialController& controller) { _tutorialController = &controller; }
    void Start() override;

  private:
    Routine StartMenu();
    void ApplyPendingPage();
    void RequestReview();
    void RequestNativeReview() override;

    MenuNavigationPage& _pendingPage;
    UIMenuSceneNavigation& _navigation;
    MenuInterstitialPresenter& _interstitialPresenter;
    MenuPlayerLevelUpController& _levelUpController;
    MenuFeatureUnlockPresenter& _featureUnlockPresenter;
    MenuHeroUnlockPresenter& _heroUnlockPresenter;
    MenuUnitCardUnlockPresenter& _unitCardUnlockPresenter;
    AppReviewSystem& _appReviewSystem;
    EventQueueSystem& _eventQueue;
    MenuOfferPresenter* _offerPresenter = nullptr;
    MenuEndlessPresenter* _endlessPresenter = nullptr;
    MenuTutorialController* _tutorialController = nullptr;
};

}  // namespace quorvane
