/*
 * Asks the loop for 60 frames per second when Initialize runs.
 */
#include "app/project/project_settings.h"

#include "engine/loop/loop.h"

namespace quorvane {

void ProjectSettings::Initialize() {
    _loop.SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace quorvane
