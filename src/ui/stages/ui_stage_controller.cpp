/*
 * Draws the stage selector from the stage system and keeps no selection of its own. The back and
 * next buttons only set a new index there; the selection and mode events then lead to Refresh,
 * which redraws everything.
 */
#include "ui/stages/ui_stage_controller.h"

#include "defs/stages/stage_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UIStageController::OnEnabled() {
    _connections.Clear();
    _connections += _stageSystem.OnSelectedIndexChanged.Connect([this] { Refresh(); });
    _connections += _stageSystem.OnModeChanged.Connect([this] { Refresh(); });
    _connections += _parts.backButton.OnClick().Connect(
        [this] { _stageSystem.SetSelectedStageIndex(_stageSystem.SelectedStageIndex() - 1); });
    _connections += _parts.nextButton.OnClick().Connect(
        [this] { _stageSystem.SetSelectedStageIndex(_stageSystem.SelectedStageIndex() + 1); });
    Refresh();
}

void UIStageController::Refresh() {
    const int selected = _stageSystem.SelectedStageIndex();
    const bool hard = _stageSystem.CurrentModeType() == StageModeType::HARD;
    _parts.stageTitle.SetText(fmt::format("{0}Stage {1}", hard ? "Hard " : "", selected + 1));
    // With a last available index of 4, stage index 5 is locked, 3 is completed, and 4 is neither.
    const bool locked = _stageSystem.LastAvailableIndex() < selected;
    if (_parts.stageIcon != nullptr) {
        _parts.stageIcon->SetSprite(_stageSystem.GetSelectedStageData().Icon().name);
        _parts.stageIcon->SetColor(locked ? _parts.lockedIconColor : Color::White());
    }
    if (_parts.lockMark != nullptr)
        _parts.lockMark->SetActive(locked);
    if (_parts.completedMark != nullptr)
        _parts.completedMark->SetActive(selected < _stageSystem.LastAvailableIndex());
    // Hiding back at index 0 keeps its handler from asking for -1. Next is bounded by the highest
    // index on offer, not the last playable one, so a locked stage can still be looked at.
    _parts.backButton.GetNode().SetActive(selected > 0);
    _parts.nextButton.GetNode().SetActive(selected < _stageSystem.MaxAvailableIndex());
}

}  // namespace quorvane
