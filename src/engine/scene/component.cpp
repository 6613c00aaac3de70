/*
 * Carries a component's calls on to its node and scene: enabling goes through Node::Activate,
 * disabling unschedules right here, and destruction is only queued until Scene::FlushDestroyed.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quorvane {

Scene& Component::GetScene() const {
    return _node->GetScene();
}

const FrameTime& Component::Time() const {
    return _node->GetScene().Time();
}

bool Component::IsActiveAndEnabled() const {
    return _live;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (enabled) {
        if (_node->IsActiveInHierarchy())
            _node->Activate(*this);
    } else if (_live) {
        // Cleared before the hook, so that an OnDisabled which enables the component again gets a
        // full activation.
        _live = false;
        _node->GetScene().Unschedule(*this);
        OnDisabled();
    }
}

void Component::Destroy() {
    if (_destroyPending)
        return;
    _destroyPending = true;
    _node->GetScene().QueueDestroy(*this);
}

}  // namespace quorvane
