#pragma once
// A component: behaviour attached to a node.
//
// Hooks are virtual and public; the scene calls only those a class overrides, so a component that does
// not update costs nothing per frame. OnCreated runs when the component first finds itself active in
// the hierarchy, then OnEnabled and OnDisabled with every change of that; Start runs before the first
// update after creation, so that every object of a batch is created before any is started.

#include "engine/base/handle.h"

#include <array>
#include <cstdint>

namespace quorvane {

class Node;
class Scene;
struct FrameTime;

enum class Hook : std::uint8_t { Update, LateUpdate, FixedUpdate, Count };

class Component : public Trackable {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    Scene& GetScene() const;
    const FrameTime& Time() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Removed at the end of the frame, with OnDisabled and OnDestroyed.
    void Destroy();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void FixedUpdate(float /*fixedDeltaTime*/) {}
    virtual void OnDestroyed() {}

  private:
    friend class Node;
    friend class Scene;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // OnEnabled has run more recently than OnDisabled
    bool _started = false;
    bool _destroyPending = false;
    std::uint8_t _hooks = 0;
    std::array<std::int32_t, static_cast<int>(Hook::Count)> _hookSlots{-1, -1, -1};
};

// Which hooks T overrides, worked out from the types of its member functions.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
        hooks |= 1u << static_cast<int>(Hook::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        hooks |= 1u << static_cast<int>(Hook::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        hooks |= 1u << static_cast<int>(Hook::FixedUpdate);
    return hooks;
}

}  // namespace quorvane
