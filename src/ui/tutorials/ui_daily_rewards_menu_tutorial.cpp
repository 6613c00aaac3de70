/*
 * Leads from the home page to the daily rewards button and ends when the popup is enabled.
 * StartTutorial picks the first mark by whether the home page is open; the connections made in
 * OnEnabled drive the rest.
 */
#include "ui/tutorials/ui_daily_rewards_menu_tutorial.h"

#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

void UIDailyRewardsMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    StepOnPage(&_parts.homePage, &_parts.homeNavigationButtonContainer, [this] { DailyRewardsButtonStep(); });
}

void UIDailyRewardsMenuTutorial::OnEnabled() {
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { DailyRewardsButtonStep(); });
    // The queue's event stays open after this press; it completes when the popup reports itself
    // enabled.
    _connections += _parts.dailyRewardsButtonClick.OnClick().Connect([this] { SaveTutorialAsCompleted(); });
    _connections += _parts.uiDailyRewardsPopup.OnPopupEnabled.Connect([this] {
        CompleteTutorial();
        GetNode().SetActive(false);
    });
}

void UIDailyRewardsMenuTutorial::DailyRewardsButtonStep() {
    ResetSkipButton();
    ShowElement(_parts.dailyRewardsButtonContainer, 0);
}

}  // namespace quorvane
