/*
 * Fills a row template for one stage. Construct stores the stage, its tiers and the systems,
 * writes the title and hands each tier to an element; RefreshState later repeats only the tier
 * part from the stored pointers. Taps on the elements meet in one handler that claims for the row,
 * while the row's own button reports the stored stage index.
 */
#include "ui/stages/ui_stage_chest_group_element.h"

#include "defs/stages/stage_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/stages/ui_stage_reward_element.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {

void UIStageChestGroupElement::Construct(int stageIndex, StageModeType modeType, const StageData& stageData,
                                         const StageChestItems& chestItems,
                                         StageChestSystem& stageChestSystem, StageSystem& stageSystem) {
    _stageIndex = stageIndex;
    _modeType = modeType;
    // Kept by address, so the list must stay alive until the next Construct: refreshes and taps
    // read it again.
    _chestItems = &chestItems;
    _stageChestSystem = &stageChestSystem;
    _stageSystem = &stageSystem;
    if (_parts.stageIcon != nullptr)
        _parts.stageIcon->SetSprite(stageData.Icon().name);
    _parts.title.SetText(Title(modeType, stageIndex, stageSystem));
    SetupChestElements();
}

std::string UIStageChestGroupElement::Title(StageModeType mode, int stageIndex,
                                            const StageSystem& stageSystem) {
    const char* name = mode == StageModeType::HARD ? "Hard Stage" : "Stage";
    const StageMode& data = stageSystem.GetModeData(mode);
    const auto rate = data.BestCompletionRatePerStage.find(stageIndex);
    const auto best = data.BestRemainingHPPerStage.find(stageIndex);
    // The percentage needs both a full completion, a rate of at least 1, and a stored best.
    if (rate == data.BestCompletionRatePerStage.end() || rate->second < 1.0f ||
        best == data.BestRemainingHPPerStage.end())
        return fmt::format("{} {}", name, stageIndex + 1);
    // In float, halves to the even number, as the tiers' own labels round.
    const int percent = static_cast<int>(std::nearbyint(best->second * 100.0f));
    // A best of 0.625 at index 2 gives 62.5, which rounds to the even 62: Stage 3 - Cleared at
    // 62%.
    return fmt::format("{} {} - Cleared at {}%", name, stageIndex + 1, percent);
}

void UIStageChestGroupElement::SetupChestElements() {
    // This runs again on every rebind and refresh; without the clear, one tap would reach the
    // handler several times.
    _elementClicks.Clear();
    const std::size_t tiers = _chestItems != nullptr ? _chestItems->size() : 0;
    for (std::size_t i = 0; i < _parts.chestElements.size(); ++i) {
        UIStageRewardElement& element = *_parts.chestElements[i];
        // Elements without a tier are hidden: with five elements and three tiers, the last two go.
        const bool shown = i < tiers;
        element.GetNode().SetActive(shown);
        if (!shown)
            continue;
        // Stays false for the last tier, which has no next one.
        bool nextReached = false;
        if (i + 1 < tiers) {
            const StageChestState next = (*_chestItems)[i + 1]->ChestState();
            nextReached = next == StageChestState::UNLOCKED || next == StageChestState::CLAIMED;
        }
        element.Construct(*(*_chestItems)[i], nextReached);
        _elementClicks +=
            element.OnButtonClicked.Connect([this](StageChestItem& item) { OnChestElementClicked(item); });
    }
}

void UIStageChestGroupElement::OnChestElementClicked(StageChestItem& /*item*/) {
    if (_navigation != nullptr && _navigation->IsRewardOverlayShown())
        return;
    if (_chestItems == nullptr || _stageChestSystem == nullptr)
        return;
    // Which tier was tapped makes no difference: one unlocked tier in the row is enough for a
    // single claim by mode and stage, and the return keeps further unlocked tiers from repeating
    // it.
    for (const auto& tier : *_chestItems)
        if (tier->ChestState() == StageChestState::UNLOCKED) {
            _stageChestSystem->ClaimAllRewards(_modeType, _stageIndex, RewardDisplayMode::OVERLAY);
            return;
        }
}

void UIStageChestGroupElement::SetSelected(bool selected) {
    if (_parts.selectionIndicator != nullptr)
        _parts.selectionIndicator->SetActive(selected);
}

UIStageRewardElement* UIStageChestGroupElement::FirstChestElement() const {
    return _parts.chestElements.empty() ? nullptr : _parts.chestElements.front();
}

void UIStageChestGroupElement::OnEnabled() {
    // The index is read at the click, so a row bound to another stage since then reports the new
    // one.
    if (_parts.groupButton != nullptr)
        _groupClicked = _parts.groupButton->OnClick().Connect([this] { OnGroupSelected(_stageIndex); });
}

}  // namespace quorvane
