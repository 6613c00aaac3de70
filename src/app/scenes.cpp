#include "app/application.h"
#include "app/splash_scene.h"
#include "engine/scene/scene_manager.h"

namespace quorvane {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("SplashScene", &BuildSplashScene);
}

}  // namespace quorvane
