#pragma once
// A pool of scene objects that are placed where they are handed out and tracked while in use, so that
// all of them can be called back at once (units, ability objects, particle effects). T is a component
// that is also a pool element; the element's node is moved, in world space.

#include "core/pools/object_pool.h"
#include "engine/scene/node.h"

#include <glm/vec3.hpp>

namespace quorvane {

template <class T>
class MonoObjectPool : public ObjectPool<T> {
  public:
    using ObjectPool<T>::ObjectPool;

    T* GetObject(const glm::vec3& position) {
        T* element = this->Take();
        element->GetNode().SetWorldPosition(position);
        element->OnPoolGet();
        _active.push_back(element);
        return element;
    }

    void ReleaseObject(T* element) {
        element->OnPoolRelease();
        if (auto found = std::find(_active.begin(), _active.end(), element); found != _active.end())
            _active.erase(found);
        this->PutBack(element);
    }

    // Last handed out goes back first, so the next GetObject hands out the first again.
    void ReleaseAll() {
        std::vector<T*> active = std::move(_active);
        _active.clear();
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            (*it)->OnPoolRelease();
            this->PutBack(*it);
        }
    }

    const std::vector<T*>& Active() const { return _active; }

  private:
    std::vector<T*> _active;
};

}  // namespace quorvane
