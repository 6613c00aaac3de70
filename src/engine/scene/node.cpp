/*
 * Keeps the tree, the activity and the transforms of nodes consistent while hooks may change any
 * of them. Changes of activity run down from parent to child through RefreshActivity, and Activate
 * is the one way a component becomes live and enters the scene's schedule. Transform setters only
 * mark matrices dirty; WorldMatrix rebuilds them on reading, ancestors first. Destruction is
 * queued with the scene, which later calls TearDown for the hooks and then DetachFromParent to
 * delete the subtree.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace quorvane {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    // The scene's hook lists hold plain pointers, so a component still live must leave them before
    // it is deleted. No hooks run here; TearDown is where they do.
    for (auto& component : _components)
        if (component->_live)
            _scene->Unschedule(*component);
}

std::string Node::Path() const {
    std::string path = _name;
    for (const Node* node = _parent; node; node = node->_parent)
        path = node->_name + "/" + path;
    return path;
}

Node& Node::AddChild(std::string name) {
    return _scene->CreateNode(std::move(name), this);
}

// Hands ownership to the caller: dropping the result deletes the whole subtree, while SetParent
// gives it to the new parent or to the scene's roots.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (_parent == nullptr)
        return _scene->TakeRoot(*this);
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == _parent)
        return;
    // Read before detaching, because it depends on the old parent. A node at local x 1 under a
    // parent at x 10 stands at 11; moved under a parent at x 4 it gets local x 7 if the position
    // is kept, else it stays at 1 and stands at 5. Rotation and scale stay local either way.
    const glm::vec3 world = WorldPosition();
    std::unique_ptr<Node> self = DetachFromParent();
    if (parent == nullptr) {
        _scene->AdoptRoot(std::move(self));
    } else {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    }
    MarkTransformDirty();
    if (keepWorldPosition)
        SetWorldPosition(world);
    // Last, so that hooks it sets off see the new parent and the final transform.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        for (std::size_t i = 0; i < _scene->RootCount(); ++i)
            if (&_scene->Root(i) == this)
                return static_cast<int>(i);
        return -1;
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        // Among roots a negative index means the end, which is what SetAsLastSibling passes for a
        // root. Among children, below, it is clamped to the first place.
        _scene->AdoptRoot(_scene->TakeRoot(*this), index);
        return;
    }
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // The target is the place after the move: with children A, B, C, moving A to 2 erases it and
    // inserts it at 2, giving B, C, A.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

// For "Panel/PlayButton" the first pass looks for "Panel" and leaves "PlayButton", and the second
// leaves nothing and ends the loop. An empty path answers this node. Of children with the same
// name the first one not being destroyed is taken, with no return to the others if the rest of the
// path fails below it.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children)
            if (child->_name == name && !child->_destroyPending) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

void Node::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool active = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // Descendants depend on this node's state alone, so an unchanged result ends the walk here.
    if (active == _activeInHierarchy)
        return;
    // Set before any hook runs: Activate checks it, and the children read it when their turn
    // comes.
    _activeInHierarchy = active;
    // Indices, not iterators: a hook may add components or children to this very node.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (active) {
            Activate(component);
        } else if (component._live) {
            component._live = false;
            _scene->Unschedule(component);
            component.OnDisabled();
        }
        if (_activeInHierarchy != active)
            return;  // a hook flipped us back; that call finished the job
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActivity();
}

void Node::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    component->_node = this;
    component->_hooks = hooks;
    Component& attached = *component;
    // Stored before activation, so that OnCreated can already find its component on the node. On
    // an inactive node it waits here until RefreshActivity activates it.
    _components.push_back(std::move(component));
    if (_activeInHierarchy)
        Activate(attached);
}

void Node::Activate(Component& component) {
    if (component._destroyPending)
        return;
    // Creation happens once and does not need the component to be enabled, only its node to be
    // active.
    if (!component._created) {
        component._created = true;
        component.OnCreated();
    }
    // Asked again after OnCreated, which may have disabled or destroyed the component, switched
    // off the node, or already made the component live through a nested call.
    if (component._enabled && !component._live && _activeInHierarchy && !component._destroyPending) {
        component._live = true;
        // Scheduled before OnEnabled, so that a hook which disables its component at once finds an
        // entry to take out.
        _scene->Schedule(component);
        if (!component._started)
            _scene->QueueStart(component);
        component.OnEnabled();
    }
}

// Two moves with no read between cost one walk. If only this node's own matrix was read between
// them, the second move marks the node again but skips the children.
void Node::MarkTransformDirty() {
    if (_worldDirty)
        return;  // a dirty node's descendants are dirty already
    _worldDirty = true;
    // A unit moves every frame and its parts are seldom read between: not even touching them again
    // keeps a crowd's step from reaching into memory that nothing else uses.
    if (_descendantsDirty)
        return;
    _descendantsDirty = true;
    for (auto& child : _children)
        child->MarkTransformDirty();
}

void Node::SetLocalPosition(const glm::vec3& position) {
    _position = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    _rotation = rotation;
    MarkTransformDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    _scale = scale;
    MarkTransformDirty();
}

void Node::SetLocalYaw(float degrees) {
    SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

const glm::mat4& Node::WorldMatrix() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _position) * glm::mat4_cast(_rotation);
        local = glm::scale(local, _scale);
        if (_parent != nullptr) {
            _world = _parent->WorldMatrix() * local;
            // This child is clean now, so the parent's next move has to walk its children again.
            // Higher ancestors lowered their flags when the nodes below them were rebuilt.
            _parent->_descendantsDirty = false;
        } else {
            _world = local;
        }
        _worldDirty = false;
    }
    return _world;
}

void Node::SetWorldPosition(const glm::vec3& position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const glm::mat4& parent = _parent->WorldMatrix();
    // A parent that only carries its children along, as a battle's root carries every unit, needs no
    // inverse: units are placed so every frame.
    if (glm::mat3(parent) == glm::mat3(1.0f)) {
        // With the parent at (10, 0, 5), a world position of (12, 0, 5) becomes the local (2, 0,
        // 0).
        SetLocalPosition(position - glm::vec3(parent[3]));
        return;
    }
    SetLocalPosition(glm::vec3(glm::inverse(parent) * glm::vec4(position, 1.0f)));
}

glm::vec3 Node::WorldScale() const {
    const glm::mat4& m = WorldMatrix();
    // Lengths of the matrix columns, so the sign is lost: a scale of -2 reads as 2.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Node::Destroy() {
    if (_destroyPending)
        return;
    // Lookups skip the node from now on, though it lives and updates until the flush. The flag
    // also keeps a second call from queueing it twice.
    _destroyPending = true;
    _scene->QueueDestroy(*this);
}

// Disables this node's components, then tears down the children completely, then runs its own
// OnDestroyed, so children end before their parent. Nothing is deleted yet, and a component that
// was never created gets no OnDestroyed.
void Node::TearDown() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._live) {
            component._live = false;
            _scene->Unschedule(component);
            component.OnDisabled();
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->TearDown();
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_created)
            _components[i]->OnDestroyed();
}

}  // namespace quorvane
