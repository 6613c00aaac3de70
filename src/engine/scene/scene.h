#pragma once
// A scene: a forest of nodes and the per-frame schedule of their components.
//
// One frame runs the pending Starts, then fixed steps, Update and LateUpdate in the order the components
// became live, then removes whatever was destroyed during it. Lists tolerate components being added,
// disabled or destroyed while they are walked: additions wait for the next frame.

#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/services.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Node;

class Scene {
  public:
    explicit Scene(std::string name, const FrameTime* time = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    const FrameTime& Time() const { return *_time; }
    void SetTime(const FrameTime* time) { _time = time ? time : &_ownTime; }
    ServiceRegistry& Services() { return _services; }
    // A service of this scene or of the application; null when there is none.
    template <class T>
    T* Service() const {
        return _services.Find<T>();
    }

    Node& CreateNode(std::string name, Node* parent = nullptr);
    std::size_t RootCount() const { return _roots.size(); }
    Node& Root(std::size_t index) const { return *_roots[index]; }
    // A root by name, or a path of names below it ("Canvas/Home/PlayButton").
    Node* Find(std::string_view path) const;

    // One frame's hooks. The loop calls FixedUpdate as often as fixed steps are due.
    void RunStarts();
    void FixedUpdate(float fixedDelta);
    void Update(float delta);
    void LateUpdate(float delta);
    // Ends what was destroyed this frame: OnDisabled, then OnDestroyed, then the memory.
    void FlushDestroyed();
    // All of the above, once, with the scene's own time.
    void Step(float delta);

    // While the scene is being destroyed, when its components are disabled for the last time.
    bool IsTearingDown() const { return _tearingDown; }

    // Nodes and components alive or pending destruction; for tests and diagnostics.
    std::size_t LiveComponentCount(Hook hook) const;

  private:
    friend class Node;
    friend class Component;

    void Schedule(Component& component);
    void Unschedule(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void RunHook(Hook hook, float delta);
    std::unique_ptr<Node> TakeRoot(Node& node);
    void AdoptRoot(std::unique_ptr<Node> node, int index = -1);

    std::string _name;
    FrameTime _ownTime;
    const FrameTime* _time;
    ServiceRegistry _services;
    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Component*> _hooks[static_cast<int>(Hook::Count)];
    std::vector<std::size_t> _holes[static_cast<int>(Hook::Count)];
    std::vector<Handle<Component>> _startQueue;
    std::vector<Handle<Node>> _destroyNodes;
    std::vector<Handle<Component>> _destroyComponents;
    bool _tearingDown = false;
};

}  // namespace quorvane
