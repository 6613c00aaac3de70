#pragma once
// The developer switches that the run reads. In a build for players they keep their defaults and change
// nothing: the auto-play tools set them for their own runs.

namespace quorvane {

struct GameplayDebugSettings {
    // Presentation skips its animations: the camera switches at once, processing waits for no texts.
    bool SkipAnimations = false;
    // An auto-play simulation runs, and handles a fallen castle itself.
    bool IsSimulationRunning = false;
};

}  // namespace quorvane
