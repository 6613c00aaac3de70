/*
 * Points at the patrol button, then at the claim button, and ends on the claim, each step set off
 * by a signal connected in OnEnabled. The start goes through StepOnPage, which is handed the same
 * PatrolButtonStep that the home button's press calls.
 */
#include "ui/tutorials/ui_patrol_rewards_menu_tutorial.h"

#include "engine/gfx/color.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

void UIPatrolRewardsMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    StepOnPage(&_parts.homePage, &_parts.homeNavigationButtonContainer, [this] { PatrolButtonStep(); });
}

void UIPatrolRewardsMenuTutorial::OnEnabled() {
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { PatrolButtonStep(); });
    _connections += _parts.uiPatrolRewardsPopup.OnPopupEnabled.Connect([this] { ClaimRewardsStep(); });
    _connections += _parts.claimButtonClick.OnClick().Connect([this] { CompleteTutorialStep(); });
}

// Can run more than once, from the start and from each press of the home button. It keeps no
// state, so a repeat just points again.
void UIPatrolRewardsMenuTutorial::PatrolButtonStep() {
    ResetSkipButton();
    ShowElement(_parts.patrolRewardsButtonContainer, 0);
}

void UIPatrolRewardsMenuTutorial::ClaimRewardsStep() {
    ResetSkipButton();
    ShowElement(_parts.claimButtonContainer, 0);
    // Clear for the rest of the scene: the popup has its own shade.
    _parts.overlayBackground.SetColor(Color{0, 0, 0, 0});
}

void UIPatrolRewardsMenuTutorial::CompleteTutorialStep() {
    CompleteTutorial();
    GetNode().SetActive(false);
}

}  // namespace quorvane
