#pragma once
// The battle camera as the run's states move it: the building view over the board and the fight view over
// the field. The battle scene's camera answers it; the switch may take a while, and the completion runs
// once the camera is there (at once when animations are skipped).

#include <functional>

namespace quorvane {

enum class CameraStateType { BUILDING = 0, FIGHT = 1 };

class ICameraStateController {
  public:
    virtual ~ICameraStateController() = default;
    virtual void SwitchToState(CameraStateType state, std::function<void()> onComplete = nullptr) = 0;
};

}  // namespace quorvane
