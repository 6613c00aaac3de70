/*
 * Chains one scene change through callbacks: LoadFading waits for the curtain, LoadBehindCurtain
 * starts the load, and the manager's SceneLoaded event brings control to Finish, which runs the
 * caller's step and opens the curtain. The chain keeps its place in _operation and _onLoaded, so
 * it carries one fading change at a time. LoadInstantly stays outside it.
 */
#include "app/states/scene_controller.h"

#include "core/loading/scene_curtain.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace quorvane {

SceneController::SceneController(SceneManager& scenes, ISceneCurtain& curtain)
    : _scenes(scenes), _curtain(curtain) {
    // The manager reports a finished load once, at the start of a frame; the step after it runs there.
    _connections += _scenes.SceneLoaded.Connect([this](Scene&, LoadMode) {
        // A load begun by LoadInstantly is not held in _operation, so with no operation, or one
        // not yet done, the event is ignored.
        if (_operation && _operation->IsDone())
            Finish(!_operation->HasFailed());
    });
}

std::string SceneController::CurrentScene() const {
    return _scenes.ActiveSceneName();
}

bool SceneController::HasScene(const std::string& sceneName) const {
    return _scenes.IsRegistered(sceneName);
}

void SceneController::LoadFading(const std::string& sceneName, std::function<void()> onLoaded) {
    _isLoading = true;
    _curtain.FadeIn([this, sceneName, onLoaded = std::move(onLoaded)]() mutable {
        LoadBehindCurtain(sceneName, std::move(onLoaded));
    });
}

void SceneController::LoadBehindCurtain(const std::string& sceneName, std::function<void()> onLoaded) {
    _onLoaded = std::move(onLoaded);
    // Already there: nothing loads, yet the caller's step still runs before the curtain opens.
    if (CurrentScene() == sceneName) {
        Finish(true);
        return;
    }
    if (!_scenes.IsRegistered(sceneName)) {
        log::Error("[SceneController] No scene named {}; staying in {}", sceneName, CurrentScene());
        _onLoaded = nullptr;
        Finish(false);
        return;
    }
    _operation = _scenes.LoadAsync(sceneName);
}

void SceneController::Finish(bool loaded) {
    _operation.reset();
    _isLoading = false;
    if (loaded && _onLoaded) {
        // Emptied before the call, so a step that stores a new callback does not have it wiped
        // afterwards.
        auto onLoaded = std::move(_onLoaded);
        _onLoaded = nullptr;
        onLoaded();
    }
    _curtain.FadeOut();
}

void SceneController::LoadInstantly(const std::string& sceneName) {
    if (!_scenes.IsRegistered(sceneName)) {
        log::Error("[SceneController] No scene named {}; staying in {}", sceneName, CurrentScene());
        return;
    }
    _scenes.LoadAsync(sceneName);
}

}  // namespace quorvane
