#pragma once
// Objects that appear and disappear by the hundred in a battle (coins, experience orbs, damage numbers)
// are reused rather than made and destroyed. The pool hands out the idle element released last, so no
// list shifts, and makes a new one only when none is idle. It keeps pointers and owns nothing: elements
// belong to whoever made them (a node, for a scene object), and nothing is destroyed when a pool ends.
//
// Releasing an element that is already idle is reported and otherwise ignored, so the pool never hands
// one element to two users.

#include "core/pools/pool_element.h"
#include "engine/base/log.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace quorvane {

template <class T>
class ObjectPool {
  public:
    using Factory = std::function<T*()>;

    // Makes a stock of idle elements up front, each told it is released, in making order.
    ObjectPool(Factory factory, int initialStock) : _factoryMethod(std::move(factory)) {
        for (int i = 0; i < initialStock; ++i) {
            T* element = _factoryMethod();
            element->OnPoolRelease();
            _pool.push_back(element);
        }
    }
    // Takes the given elements as the idle ones, as they are.
    ObjectPool(Factory factory, std::vector<T*> idle)
        : _factoryMethod(std::move(factory)), _pool(std::move(idle)) {}

    T* GetObject() {
        T* element = Take();
        element->OnPoolGet();
        return element;
    }

    void ReleaseObject(T* element) {
        element->OnPoolRelease();
        PutBack(element);
    }

    std::size_t IdleCount() const { return _pool.size(); }

  protected:
    T* Take() {
        if (_pool.empty())
            return _factoryMethod();
        T* element = _pool.back();
        _pool.pop_back();
        return element;
    }
    // False when it was idle already.
    bool PutBack(T* element) {
        if (std::find(_pool.begin(), _pool.end(), element) != _pool.end()) {
            log::Warn("ITS ALREADY IN POOL: {}", static_cast<const void*>(element));
            return false;
        }
        _pool.push_back(element);
        return true;
    }

  private:
    Factory _factoryMethod;
    std::vector<T*> _pool;
};

}  // namespace quorvane
