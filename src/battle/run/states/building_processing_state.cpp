/*
 * Strings the whole phase together from continuations, each step started by the completion of the
 * one before. The passes run in a fixed order: upgrades, bonuses, devours, resources, mirrors.
 * Stat texts are waited for before the first pass and after the last, not between passes.
 */
#include "battle/run/states/building_processing_state.h"

#include "battle/buildings/building_repository.h"
#include "battle/run/board_processing.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/fight_preparation_state.h"

namespace quorvane {

BuildingProcessingState::BuildingProcessingState(BuildingRepository& buildingRepository,
                                                 IBoardProcessing& processing, IStatChangeDisplays& displays,
                                                 ICameraStateController& camera,
                                                 const GameplayDebugSettings& debugSettings)
    : _buildingRepository(buildingRepository),
      _processing(processing),
      _camera(camera),
      _statTexts(displays, debugSettings) {}

void BuildingProcessingState::Enter() {
    _buildingRepository.SetBuildingsDisplayState(BuildingState::DEFAULT);
    // The delay is counted from the end of the texts, not from entry. Being game time, it shortens
    // with the accelerated speed: at a scale of 1.5 it takes about 0.33 s of real time.
    WaitForStatTexts([this] { Delay(BEFORE_PROCESSING_DELAY, [this] { RunPasses(); }); });
}

// Adds the WhileEntered guard here, so callers can pass a plain action.
void BuildingProcessingState::WaitForStatTexts(std::function<void()> then) {
    _statTexts.Then(WhileEntered(std::move(then)));
}

void BuildingProcessingState::RunPasses() {
    // Each pass starts from the previous one's completion; a pass that completes after the state was left
    // starts nothing.
    _processing.ProcessUpgrades(WhileEntered([this] {
        _processing.ProcessBonuses(WhileEntered([this] {
            _processing.ProcessDevours(WhileEntered([this] {
                _processing.ProcessResources(WhileEntered([this] {
                    // The wait is set up only after mirrors complete, so it covers whatever texts
                    // are still queued by then, whichever pass queued them.
                    _processing.ProcessMirrors(
                        WhileEntered([this] { WaitForStatTexts([this] { SwitchToFight(); }); }));
                }));
            }));
        }));
    }));
}

void BuildingProcessingState::SwitchToFight() {
    _buildingRepository.SetAllLevelIndicatorsVisible(false);
    // The next state is entered from the camera's completion, so the fight's preparation does not
    // begin while the view is still moving.
    _camera.SwitchToState(CameraStateType::FIGHT,
                          WhileEntered([this] { StateMachine().Enter<FightPreparationState>(); }));
}

// Only the text wait needs dropping; the pass and camera callbacks may still arrive, and their
// guard makes them do nothing.
void BuildingProcessingState::Exit() {
    _statTexts.Cleanup();
}

}  // namespace quorvane
