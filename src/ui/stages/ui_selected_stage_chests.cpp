/*
 * Keeps one chest row bound to the selected stage. Enabling subscribes to three events and then
 * binds at once; each event rebinds the whole row from the stage system's mode and index at that
 * moment.
 */
#include "ui/stages/ui_selected_stage_chests.h"

#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "ui/stages/ui_stage_chest_group_element.h"

namespace quorvane {

void UISelectedStageChests::OnEnabled() {
    _connections += _stageSystem.OnSelectedIndexChanged.Connect([this] { Bind(); });
    _connections += _stageSystem.OnModeChanged.Connect([this] { Bind(); });
    // A win re-evaluates the tiers and stores a new best, which the title shows.
    _connections += _stageChestSystem.OnChestStateChanged.Connect([this] { Bind(); });
    // Changes made while this was disabled were not heard, so the row catches up here.
    Bind();
}

void UISelectedStageChests::Bind() {
    const StageModeType mode = _stageSystem.CurrentModeType();
    const int stage = _stageSystem.SelectedStageIndex();
    _row.Construct(stage, mode, _stageSystem.GetStageData(mode, stage),
                   _stageChestSystem.GetChestsByStageIndex(mode, stage), _stageChestSystem, _stageSystem);
}

}  // namespace quorvane
