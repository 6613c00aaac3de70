/*
 * Runs what the menu tutorials share: the completion callback, the skip button with its timer, and
 * the tap mark. StartTutorial stores the callback and restarts the timer, Update counts until the
 * button is due, and ResetSkipButton begins the wait again when a step changes. Finishing,
 * skipping and aborting meet in CompleteTutorial, where the stored callback tells whether the
 * tutorial is still running. Inject has to come first, since without it neither the mark nor the
 * waiting list is reached.
 */
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/project/ui_tutorial_tap.h"

namespace quorvane {

void UIBaseMenuTutorial::Inject(MenuTutorialSystem& menuTutorialSystem, UIProjectHolder& uiProjectHolder) {
    _menuTutorialSystem = &menuTutorialSystem;
    _uiTutorialTap = uiProjectHolder.TutorialTap();
}

void UIBaseMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    _onTutorialFinished = std::move(onTutorialFinished);
    _skipTimer = 0;
    _isSkipButtonShown = false;
    if (_skipButtonClick != nullptr) {
        _skipButtonClick->GetNode().SetActive(false);
        _skipClicked = _skipButtonClick->OnClick().Connect([this] { OnSkipButtonClicked(); });
    }
}

void UIBaseMenuTutorial::Update(float deltaTime) {
    if (_isSkipButtonShown)
        return;
    _skipTimer += deltaTime;
    if (_skipTimer >= SKIP_DELAY)
        ShowSkipButton();
}

void UIBaseMenuTutorial::ShowSkipButton() {
    // Set even when there is no button, so Update stops counting either way until the next reset.
    _isSkipButtonShown = true;
    if (_skipButtonClick != nullptr)
        _skipButtonClick->GetNode().SetActive(true);
}

void UIBaseMenuTutorial::ResetSkipButton() {
    _skipTimer = 0;
    _isSkipButtonShown = false;
    if (_skipButtonClick != nullptr)
        _skipButtonClick->GetNode().SetActive(false);
}

void UIBaseMenuTutorial::StepOnPage(const Node* page, RectTransform* navigationButton,
                                    const std::function<void()>& onPage) {
    if (page != nullptr && page->IsActiveInHierarchy()) {
        onPage();
        return;
    }
    ResetSkipButton();
    if (navigationButton != nullptr)
        ShowElement(*navigationButton, 180);
}

void UIBaseMenuTutorial::ShowGearTab(const Node& gearPage, RectTransform& tabContainer,
                                     RectTransform& gearNavigationButton) {
    ShowElement(gearPage.IsActiveInHierarchy() ? tabContainer : gearNavigationButton, 180);
}

void UIBaseMenuTutorial::ShowElement(RectTransform& currentTransform, float markAngle) {
    if (_uiTutorialTap != nullptr)
        _uiTutorialTap->Show(currentTransform, markAngle);
}

void UIBaseMenuTutorial::ClearPreviousElement() {
    if (_uiTutorialTap != nullptr)
        _uiTutorialTap->Hide();
}

void UIBaseMenuTutorial::SaveTutorialAsCompleted() {
    // The stored callback is left alone, so the tutorial runs on. CompleteTutorial later passes
    // the same guid again, so the system has to accept it twice.
    if (_menuTutorialSystem != nullptr)
        _menuTutorialSystem->CompleteTutorial(_tutorialGuid);
}

void UIBaseMenuTutorial::CompleteTutorial() {
    ClearPreviousElement();
    // The queue's event completes once; a second end leaves the queue and the list alone.
    if (std::function<void()> finished = std::exchange(_onTutorialFinished, {})) {
        // The member is already empty when the callback runs, so a call that leads back into
        // CompleteTutorial finds nothing left to finish.
        finished();
        if (_menuTutorialSystem != nullptr)
            _menuTutorialSystem->CompleteTutorial(_tutorialGuid);
    }
    // Outside the check above: the button is hidden and disconnected even when the callback had
    // already run.
    if (_skipButtonClick != nullptr) {
        ResetSkipButton();
        _skipClicked.Disconnect();
    }
}

void UIBaseMenuTutorial::AbortTutorial() {
    log::Info("[MenuTutorial] {} has nothing to point at: it ends and the queue goes on", _tutorialGuid);
    OnSkipButtonClicked();
}

void UIBaseMenuTutorial::OnSkipButtonClicked() {
    CompleteTutorial();
    GetNode().SetActive(false);
}

}  // namespace quorvane
