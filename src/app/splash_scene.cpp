#include "app/splash_scene.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

std::unique_ptr<Scene> MakeSplashScene() {
    auto scene = std::make_unique<Scene>("SplashScene");
    scene->CreateNode("UISplash").AddComponent<SplashView>();
    return scene;
}

}  // namespace quorvane
