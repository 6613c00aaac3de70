#pragma once
// Changes the scene behind the curtain: the curtain closes, the scene is loaded alone, the caller's step
// runs, and the curtain opens on the new scene. A name the build does not have is logged and nothing is
// loaded; the curtain opens again on the scene that was there, so the game stays where it was.

#include "engine/base/event.h"

#include <functional>
#include <memory>
#include <string>

namespace quorvane {

class ISceneCurtain;
class SceneManager;
class SceneOperation;

class SceneController {
  public:
    SceneController(SceneManager& scenes, ISceneCurtain& curtain);
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // The name of the active scene; empty before the first has loaded.
    std::string CurrentScene() const;
    bool HasScene(const std::string& sceneName) const;
    void LoadFading(const std::string& sceneName, std::function<void()> onLoaded = {});
    void LoadInstantly(const std::string& sceneName);
    // True from the curtain's closing until the scene asked for has loaded.
    bool IsLoading() const { return _isLoading; }

  private:
    void LoadBehindCurtain(const std::string& sceneName, std::function<void()> onLoaded);
    void Finish(bool loaded);

    SceneManager& _scenes;
    ISceneCurtain& _curtain;
    std::shared_ptr<const SceneOperation> _operation;
    std::function<void()> _onLoaded;
    Connections _connections;
    bool _isLoading = false;
};

}  // namespace quorvane
