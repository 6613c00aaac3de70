#pragma once
// Loads and unloads scenes by name, each with a container of its own under the project's.
//
// A scene is registered with a builder that fills it and, optionally, an installer for its container.
// Loading is asynchronous: the loop carries out a request at the start of a later frame. The container is
// installed, the builder makes the scene's objects (binding those that systems need as instances), the
// container starts, and the scene joins the loaded ones with a notice. Its components start before its first
// update, once every object of the scene exists. Alone, a load first unloads every other scene; additively,
// it joins them. Unloading ends the scene's objects first, then its container. Each scene's container has
// the Scene itself bound, for systems that make nodes.
//
// The project scene holds the objects that live as long as the application, such as the start-up
// component; it uses the project container, is never unloaded and is not one of the loaded scenes.

#include "engine/base/event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Scene;
struct FrameTime;

namespace di {
class Container;
class Installer;
}  // namespace di

enum class LoadMode : std::uint8_t { Single, Additive };

// The state of one load or unload request.
class SceneOperation {
  public:
    explicit SceneOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    const std::string& SceneName() const { return _sceneName; }
    bool IsDone() const { return _done; }
    bool HasFailed() const { return _failed; }
    float Progress() const { return _done ? 1.0f : 0.0f; }

  private:
    friend class SceneManager;
    std::string _sceneName;
    bool _done = false;
    bool _failed = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene& scene, di::Container& container)>;

    SceneManager(di::Container& project, const FrameTime& time);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder build, std::unique_ptr<di::Installer> installer = nullptr);
    bool IsRegistered(std::string_view name) const;

    std::shared_ptr<const SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Unloads the most recently loaded scene of that name.
    std::shared_ptr<const SceneOperation> UnloadAsync(std::string_view name);

    Scene& ProjectScene() const { return *_projectScene; }
    std::size_t LoadedCount() const { return _loaded.size(); }
    Scene& Loaded(std::size_t index) const { return *_loaded[index]->scene; }
    Scene* Find(std::string_view name) const;
    // The scene loaded alone most recently, or the first additive one; null when none is loaded.
    Scene* ActiveScene() const { return _active; }
    // Before any scene has loaded, the name of the first one asked for: the scene the game opens with.
    std::string ActiveSceneName() const;
    void SetActiveScene(Scene& scene) { _active = &scene; }
    di::Container* ContainerOf(const Scene& scene) const;

    Event<Scene&, LoadMode> SceneLoaded;
    Event<const std::string&> SceneUnloaded;

    // The loop's part: requests at the start of a frame, container ticks before the scenes update.
    void ProcessRequests();
    void TickContainers();
    template <class Visit>
    void ForEachScene(Visit&& visit) const {
        visit(*_projectScene);
        for (const auto& loaded : _loaded)
            visit(*loaded->scene);
    }

  private:
    struct Registration {
        Builder build;
        std::unique_ptr<di::Installer> installer;
    };
    struct LoadedScene {
        std::unique_ptr<di::Container> container;
        std::unique_ptr<Scene> scene;
    };
    struct Request {
        std::shared_ptr<SceneOperation> operation;
        bool load;
        LoadMode mode;
    };

    void Load(SceneOperation& operation, LoadMode mode);
    void Unload(SceneOperation& operation);
    void UnloadAt(std::size_t index);

    di::Container& _project;
    const FrameTime& _time;
    std::unique_ptr<Scene> _projectScene;
    std::map<std::string, Registration, std::less<>> _registrations;
    std::vector<std::unique_ptr<LoadedScene>> _loaded;  // load order
    std::vector<Request> _requests;
    Scene* _active = nullptr;
};

}  // namespace quorvane
