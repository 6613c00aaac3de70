/*
 * Queues scene loads and unloads by name and carries them out together when the loop calls
 * ProcessRequests. A request returns a shared SceneOperation at once; Load or Unload later marks
 * that same object done or failed, so callers poll it. A scene enters the loaded list only after
 * its builder and container start have succeeded, and leaves it before its objects are destroyed.
 * Lookups, ticking and the choice of active scene all work from that list, while the project scene
 * is kept apart.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/scene/scene.h"

#include <exception>

namespace quorvane {

// Both references are kept, and the project scene and each loaded scene point at the same time
// object, so the container and the time must outlive the manager.
SceneManager::SceneManager(di::Container& project, const FrameTime& time)
    : _project(project), _time(time), _projectScene(std::make_unique<Scene>("Project", &time)) {}

// Unloads newest first, raising SceneUnloaded for each scene. The project scene goes last because
// the loaded scenes' service lookups fall back on its registry.
SceneManager::~SceneManager() {
    while (!_loaded.empty())
        UnloadAt(_loaded.size() - 1);
    _projectScene.reset();
}

// Registering a name again replaces its builder and installer; scenes already loaded under it stay
// loaded.
void SceneManager::Register(std::string name, Builder build, std::unique_ptr<di::Installer> installer) {
    _registrations[std::move(name)] = Registration{std::move(build), std::move(installer)};
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return _registrations.contains(name);
}

// An unregistered name queues nothing and returns an operation that is already done and failed.
std::shared_ptr<const SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    auto operation = std::make_shared<SceneOperation>(std::string(name));
    if (!IsRegistered(name)) {
        log::Error("[SceneManager] No scene is registered as '{}'", name);
        operation->_done = operation->_failed = true;
        return operation;
    }
    _requests.push_back({operation, true, mode});
    return operation;
}

// The name is not checked here, because a load queued earlier in the same batch may bring the
// scene in before this request is reached.
std::shared_ptr<const SceneOperation> SceneManager::UnloadAsync(std::string_view name) {
    auto operation = std::make_shared<SceneOperation>(std::string(name));
    _requests.push_back({operation, false, LoadMode::Single});
    return operation;
}

Scene* SceneManager::Find(std::string_view name) const {
    for (auto it = _loaded.rbegin(); it != _loaded.rend(); ++it)
        if ((*it)->scene->Name() == name)
            return (*it)->scene.get();
    return nullptr;
}

std::string SceneManager::ActiveSceneName() const {
    if (_active)
        return _active->Name();
    // With "Home" and then "Hud" queued for loading and no active scene, this gives "Home"; unload
    // requests are skipped.
    for (const Request& request : _requests)
        if (request.load)
            return request.operation->_sceneName;
    return {};
}

di::Container* SceneManager::ContainerOf(const Scene& scene) const {
    if (&scene == _projectScene.get())
        return &_project;
    for (const auto& loaded : _loaded)
        if (loaded->scene.get() == &scene)
            return loaded->container.get();
    return nullptr;
}

void SceneManager::ProcessRequests() {
    // Requests made while these are carried out (by a loaded notice, say) wait for the next frame.
    std::vector<Request> requests = std::move(_requests);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _requests.clear();
    for (const Request& request : requests) {
        if (request.load)
            Load(*request.operation, request.mode);
        else
            Unload(*request.operation);
    }
}

void SceneManager::TickContainers() {
    if (_project.IsStarted())
        _project.Tick();
    for (std::size_t i = 0; i < _loaded.size(); ++i)
        _loaded[i]->container->Tick();
}

void SceneManager::Load(SceneOperation& operation, LoadMode mode) {
    if (mode == LoadMode::Single)
        while (!_loaded.empty())
            UnloadAt(_loaded.size() - 1);

    // The lookup succeeds because LoadAsync queues only registered names and no method removes a
    // registration.
    const Registration& registration = _registrations.find(operation._sceneName)->second;
    auto loaded = std::make_unique<LoadedScene>();
    loaded->container = std::make_unique<di::Container>(&_project);
    loaded->scene = std::make_unique<Scene>(operation._sceneName, &_time);
    Scene& scene = *loaded->scene;
    scene.Services().SetParent(&_projectScene->Services());
    try {
        loaded->container->Instance(scene);
        if (registration.installer)
            loaded->container->Install(*registration.installer);
        registration.build(scene, *loaded->container);
        loaded->container->Start();
    } catch (const std::exception& error) {
        log::Error("[SceneManager] Loading '{}' failed: {}", operation._sceneName, error.what());
        // The scene never joined the list, so neither notice is raised for it.
        loaded->scene.reset();
        loaded->container.reset();
        operation._done = operation._failed = true;
        return;
    }
    // Only the owning pointer moves; the Scene stays where it is on the heap, so the reference
    // taken above remains valid.
    _loaded.push_back(std::move(loaded));
    if (mode == LoadMode::Single || _active == nullptr)
        _active = &scene;
    operation._done = true;
    SceneLoaded.Raise(scene, mode);
}

void SceneManager::Unload(SceneOperation& operation) {
    for (std::size_t i = _loaded.size(); i-- > 0;) {
        if (_loaded[i]->scene->Name() != operation._sceneName)
            continue;
        UnloadAt(i);
        operation._done = true;
        return;
    }
    log::Warn("[SceneManager] Cannot unload '{}': it is not loaded", operation._sceneName);
    operation._done = operation._failed = true;
}

void SceneManager::UnloadAt(std::size_t index) {
    // Taken out of the list first, so Find and ContainerOf no longer reach the scene while its
    // objects end.
    std::unique_ptr<LoadedScene> loaded = std::move(_loaded[index]);
    _loaded.erase(_loaded.begin() + static_cast<std::ptrdiff_t>(index));
    if (_active == loaded->scene.get())
        _active = _loaded.empty() ? nullptr : _loaded.front()->scene.get();
    // Copied because Name() refers to a string inside the scene, which is gone by the time of the
    // notice.
    const std::string name = loaded->scene->Name();
    // The scene's objects may still call on its systems as they end, so they go first.
    loaded->scene.reset();
    loaded->container.reset();
    SceneUnloaded.Raise(name);
}

}  // namespace quorvane
