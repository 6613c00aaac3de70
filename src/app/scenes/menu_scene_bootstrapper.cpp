/*
 * Runs the menu's start as one coroutine, which Start hands to the scene's routine runner. Without
 * a runner only an error is logged, and neither the pending page nor the presenters are touched.
 * The presenters given through setters are tested for null when their turn comes, so one set after
 * that is not initialized here.
 */
#include "app/scenes/menu_scene_bootstrapper.h"

#include "core/review/app_review_system.h"
#include "engine/base/log.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/scene.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/ads/menu_interstitial_presenter.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/endless/menu_endless_presenter.h"
#include "ui/features/menu_feature_unlock_presenter.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/offers/menu_offer_presenter.h"
#include "ui/player/menu_player_level_up_controller.h"
#include "ui/tutorials/menu_tutorial_controller.h"

namespace quorvane {

void MenuSceneBootstrapper::Start() {
    if (auto* routines = GetScene().Service<RoutineRunner>())
        routines->Start(*this, StartMenu());
    else
        log::Error("[MenuSceneBootstrapper] The menu scene has no routine runner; the menu does not start");
}

Routine MenuSceneBootstrapper::StartMenu() {
    co_await NextFrame();
    ApplyPendingPage();
    _interstitialPresenter.Initialize();
    _levelUpController.Initialize();
    _featureUnlockPresenter.Initialize();
    _heroUnlockPresenter.Initialize();
    if (_tutorialController != nullptr)
        _tutorialController->Initialize();
    _unitCardUnlockPresenter.Initialize();
    if (_offerPresenter != nullptr)
        _offerPresenter->Initialize();
    if (_endlessPresenter != nullptr)
        _endlessPresenter->Initialize();
    RequestReview();
}

// A due request waits behind everything else: the platform's prompt as a queued event when it is
// immediate, else the rating popup, which queues itself at low priority. This game's prompt is not immediate.
void MenuSceneBootstrapper::RequestReview() {
    if (!_appReviewSystem.HasPendingReview())
        return;
    // The cast to the interface is made here because the base is private: make_shared, being
    // outside the class, could not convert the bootstrapper itself.
    if (_appReviewSystem.IsNativeReviewImmediate())
        _eventQueue.Enqueue(
            std::make_shared<RequestAppReviewQueueEvent>(static_cast<IAppReviewRequest&>(*this)));
    else
        _navigation.OpenAppReviewPopup();
}

// Reached through IAppReviewRequest; RequestReview only queues the event and does not call this
// directly.
void MenuSceneBootstrapper::RequestNativeReview() {
    _appReviewSystem.RequestNativeReview();
}

void MenuSceneBootstrapper::ApplyPendingPage() {
    switch (_pendingPage) {
        case MenuNavigationPage::Default:
            return;
        case MenuNavigationPage::EndlessMode:
            _navigation.OpenEndlessModePopup();
            break;
        case MenuNavigationPage::Arena:
            _navigation.FocusArenaPage();
            break;
    }
    // The field is a reference, so this clears the menu state's own value. EndlessMode, for
    // example, opens its popup once and then reads as Default, which returns early on the next
    // start.
    _pendingPage = MenuNavigationPage::Default;
}

}  // namespace quorvane
