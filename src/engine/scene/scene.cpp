/*
 * Owns the root nodes and drives their components through each frame. Live components sit in one
 * list per hook, which RunHook walks; leaving a list only blanks the entry, so hooks may enable,
 * disable or create freely during a walk. RunStarts has to come before the updates, since RunHook
 * passes over whatever has not started. FlushDestroyed ends the frame: it runs the last hooks,
 * deletes what was queued and closes the gaps in the lists.
 */
#include "engine/scene/scene.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace quorvane {

// Without a time from the caller the scene points at its own, which Step advances. A given one is
// kept by pointer and must outlive the scene.
Scene::Scene(std::string name, const FrameTime* time)
    : _name(std::move(name)), _time(time ? time : &_ownTime) {}

Scene::~Scene() {
    _tearingDown = true;
    // All hooks run before anything is deleted, so a handler can still reach objects under other
    // roots.
    for (std::size_t i = 0; i < _roots.size(); ++i)
        _roots[i]->TearDown();
    // Destroy roots last to first, so that later objects, which may refer to earlier ones, go first.
    while (!_roots.empty())
        _roots.pop_back();
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node& created = *node;
    if (parent == nullptr) {
        _roots.push_back(std::move(node));
    } else {
        created._parent = parent;
        // Copied without a refresh, because a new node has no components to notify. Under an
        // inactive parent it starts inactive.
        created._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(node));
    }
    return created;
}

Node* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != name || root->IsDestroyPending())
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // A miss goes on to the next root of the same name: with two roots called "UI", "UI/Panel"
        // is found even if only the second has a "Panel".
        if (Node* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The node must be a root of this scene, as the search result is used unchecked. Moving the
// pointer out first keeps the erase from deleting the node.
std::unique_ptr<Node> Scene::TakeRoot(Node& node) {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](const auto& root) { return root.get() == &node; });
    std::unique_ptr<Node> taken = std::move(*it);
    _roots.erase(it);
    return taken;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node, int index) {
    // With three roots, -1 and 9 both give place 3, the end, and 1 gives place 1.
    const int at =
        index < 0 ? static_cast<int>(_roots.size()) : std::min(index, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + at, std::move(node));
}

void Scene::Schedule(Component& component) {
    for (int hook = 0; hook < static_cast<int>(Hook::Count); ++hook) {
        // The mask has one bit per hook: 5, binary 101, enters the component for Update and
        // FixedUpdate but not LateUpdate.
        if ((component._hooks & (1u << hook)) == 0)
            continue;
        // The slot remembers the place in the list, so that Unschedule needs no search.
        component._hookSlots[hook] = static_cast<std::int32_t>(_hooks[hook].size());
        _hooks[hook].push_back(&component);
    }
}

void Scene::Unschedule(Component& component) {
    for (int hook = 0; hook < static_cast<int>(Hook::Count); ++hook) {
        const std::int32_t slot = component._hookSlots[hook];
        if (slot < 0)
            continue;
        // Blanked rather than erased, because RunHook may be walking this list and the other
        // components' slots must stay right. The note in _holes makes FlushDestroyed compact the
        // list.
        _hooks[hook][slot] = nullptr;
        _holes[hook].push_back(static_cast<std::size_t>(slot));
        component._hookSlots[hook] = -1;
    }
}

void Scene::QueueStart(Component& component) {
    _startQueue.emplace_back(&component);
}

void Scene::QueueDestroy(Node& node) {
    _destroyNodes.emplace_back(&node);
}

void Scene::QueueDestroy(Component& component) {
    _destroyComponents.emplace_back(&component);
}

void Scene::RunStarts() {
    // Starts queued by a Start run in this same pass, so that nothing updates unstarted.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* component = _startQueue[i].Get();
        // A component switched off and on again before its start is queued twice; the second entry
        // is passed over here.
        if (component == nullptr || component->_started || !component->_live)
            continue;
        // Set before the call, so that a Start which disables and enables its own component does
        // not queue it again.
        component->_started = true;
        component->Start();
    }
    // Those not live now start when they first are.
    std::erase_if(_startQueue, [](const Handle<Component>& queued) {
        const Component* component = queued.Get();
        return component == nullptr || component->_started || !component->_live;
    });
}

void Scene::RunHook(Hook hook, float delta) {
    auto& list = _hooks[static_cast<int>(hook)];
    const std::size_t count = list.size();  // components scheduled during the walk wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, as a hook that schedules a component may make the list move in
        // memory. A null is one that left since the last flush.
        Component* component = list[i];
        if (component == nullptr || !component->_started)
            continue;
        switch (hook) {
            case Hook::Update:
                component->Update(delta);
                break;
            case Hook::LateUpdate:
                component->LateUpdate(delta);
                break;
            case Hook::FixedUpdate:
                component->FixedUpdate(delta);
                break;
            case Hook::Count:
                break;
        }
    }
}

void Scene::FixedUpdate(float fixedDelta) {
    RunHook(Hook::FixedUpdate, fixedDelta);
}
void Scene::Update(float delta) {
    RunHook(Hook::Update, delta);
}
void Scene::LateUpdate(float delta) {
    RunHook(Hook::LateUpdate, delta);
}

// Call this outside RunHook: compacting shifts entries and shortens the lists that a walk is
// counting through.
void Scene::FlushDestroyed() {
    // Destroy handlers may destroy more; keep going until the frame is clean.
    while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
        // Taken out first, so that what handlers queue goes into a fresh list for the next round
        // instead of changing the one being walked.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (const auto& handle : components) {
            Component* component = handle.Get();
            if (component == nullptr)
                continue;
            // Fetched now because the erase below deletes the component, while its node is still
            // needed.
            Node& node = component->GetNode();
            if (component->_live) {
                component->_live = false;
                Unschedule(*component);
                component->OnDisabled();
            }
            if (component->_created)
                component->OnDestroyed();
            std::erase_if(node._components, [&](const auto& owned) { return owned.get() == component; });
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (const auto& handle : nodes) {
            Node* node = handle.Get();
            if (node == nullptr)
                continue;  // went with a destroyed ancestor
            // Hooks run while the node is still attached, so they can use its parent and path.
            node->TearDown();
            node->DetachFromParent();  // the returned owner deletes the subtree here
        }
    }
    for (int hook = 0; hook < static_cast<int>(Hook::Count); ++hook) {
        if (_holes[hook].empty())
            continue;
        auto& list = _hooks[hook];
        // [A, null, C] becomes [A, C], and the loop below moves C's slot from 2 to 1. Order is
        // kept, so components go on updating in the order they were scheduled.
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->_hookSlots[hook] = static_cast<std::int32_t>(i);
        _holes[hook].clear();
    }
}

// Runs a whole frame on the scene's own clock, with scaled and unscaled time advancing alike.
// FixedUpdate is not part of it and has to be called separately.
void Scene::Step(float delta) {
    _ownTime.delta = delta;
    _ownTime.unscaledDelta = delta;
    _ownTime.time += delta;
    _ownTime.unscaledTime += delta;
    ++_ownTime.frame;
    RunStarts();
    Update(delta);
    LateUpdate(delta);
    FlushDestroyed();
}

std::size_t Scene::LiveComponentCount(Hook hook) const {
    const auto& list = _hooks[static_cast<int>(hook)];
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](auto* c) { return c != nullptr; }));
}

}  // namespace quorvane
