#pragma once
// Between placement and fight: once the buildings' stat texts have played, and 0.5 s of game time later,
// the board's five passes run one after another; when the last is done and its texts have played, the
// level marks go, the camera moves to the fight view and the fight's preparation follows. With animations
// skipped, nothing waits for texts.

#include "battle/run/base_gameplay_state.h"
#include "battle/run/stat_texts_wait.h"
#include "engine/base/event.h"

#include <functional>

namespace quorvane {

class BuildingRepository;
class IBoardProcessing;
class ICameraStateController;
class IStatChangeDisplays;
struct GameplayDebugSettings;

class BuildingProcessingState : public BaseGameplayState {
  public:
    static constexpr float BEFORE_PROCESSING_DELAY = 0.5f;

    BuildingProcessingState(BuildingRepository& buildingRepository, IBoardProcessing& processing,
                            IStatChangeDisplays& displays, ICameraStateController& camera,
                            const GameplayDebugSettings& debugSettings);

    void Enter() override;
    void Exit() override;

  private:
    void WaitForStatTexts(std::function<void()> then);
    void RunPasses();
    void SwitchToFight();

    BuildingRepository& _buildingRepository;
    IBoardProcessing& _processing;
    ICameraStateController& _camera;
    StatTextsWait _statTexts;
};

}  // namespace quorvane
