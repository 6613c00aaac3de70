/*
 * Follows the player from the stage chest button to a chest through two subscriptions that replace
 * each other. The panel's creation event ends the first wait, and OnElementsCreated then either
 * listens to the chest found or aborts.
 */
#include "ui/tutorials/ui_stage_chest_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_info_panel.h"
#include "ui/stages/ui_stage_reward_element.h"

namespace quorvane {

void UIStageChestMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    ResetSkipButton();
    ShowElement(_parts.stageChestRewardButtonContainer, 180);
    _elementsCreated = _parts.uiStageInfoPanel.OnElementsCreated.Connect([this] { OnElementsCreated(); });
}

void UIStageChestMenuTutorial::OnDisabled() {
    _elementsCreated.Disconnect();
    _chestClicked.Disconnect();
}

void UIStageChestMenuTutorial::OnElementsCreated() {
    // Handled once per start, so rows created again later neither move the mark nor look up
    // another chest.
    _elementsCreated.Disconnect();
    UIStageChestGroupElement* group = _parts.uiStageInfoPanel.FirstGroupElement();
    UIStageRewardElement* chest = group != nullptr ? group->FirstChestElement() : nullptr;
    RectTransform* rect = chest != nullptr ? chest->GetNode().GetComponent<RectTransform>() : nullptr;
    // One check covers a panel without rows, a row without a chest and a chest without a rect, as
    // each null carries down to here.
    if (rect == nullptr) {
        AbortTutorial();
        return;
    }
    ResetSkipButton();
    ShowElement(*rect, 180);
    _chestClicked =
        chest->OnButtonClicked.Connect([this](StageChestItem& item) { OnChestElementClicked(item); });
}

void UIStageChestMenuTutorial::OnChestElementClicked(StageChestItem&) {
    _chestClicked.Disconnect();
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

}  // namespace quorvane
