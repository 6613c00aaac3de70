#pragma once
// A node of a scene's tree: a name, an active flag that children inherit, a 3D transform and components.
//
// Nodes own their children and their components. Destroy() takes effect at the end of the frame, so a
// node may destroy itself, or its parent, from inside any hook or handler.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvane {

class Scene;

class Node : public Trackable {
  public:
    Node(Scene& scene, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Identity and tree.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;  // names from the root, joined by '/'
    Scene& GetScene() const { return *_scene; }
    Node* Parent() const { return _parent; }

    Node& AddChild(std::string name);
    // Moves this node under another parent (null: a scene root) at the end of its children.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->ChildCount() : 0) - 1); }
    // A direct child by name, or a descendant by a path of names ("Panel/PlayButton").
    Node* Find(std::string_view path) const;

    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& child : _children)
            visit(*child);
    }

    // Activity.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Transform: local values, and the world matrix built from them on demand.
    const glm::vec3& LocalPosition() const { return _position; }
    const glm::quat& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(glm::vec3(scale)); }
    // Positive yaw turns +z towards +x, about +y.
    void SetLocalYaw(float degrees);
    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    void SetWorldPosition(const glm::vec3& position);
    glm::vec3 WorldScale() const;

    // Components, kept in the order they were added.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_destroyPending)
                return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->GetComponent<T>())
                return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->_destroyPending)
                out.push_back(found);
        for (const auto& child : _children)
            child->GetComponentsInChildren(out);
    }
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // Removed with its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }

  private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void Activate(Component& component);
    void RefreshActivity();
    void MarkTransformDirty();
    std::unique_ptr<Node> DetachFromParent();
    void TearDown();

    Scene* _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;

    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _worldDirty = true;
    // Every descendant is dirty: none was read since this node last marked them.
    mutable bool _descendantsDirty = true;
};

}  // namespace quorvane
