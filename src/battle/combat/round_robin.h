#pragma once
// A circle of items visited in turn so that each comes round about once per second of game time: with n
// items one visit every 1/n s, at most one full round per tick, the surplus carried over, and no visit
// while the time stands still. Items join at the end of the circle and may leave at any time, a visit's
// own item included: the circle moves past an item before visiting it.

#include <algorithm>
#include <iterator>
#include <list>
#include <unordered_map>

namespace quorvane {

template <class T>
class RoundRobin {
  public:
    // False, changing nothing, for an item in the circle already.
    bool Add(T& item) {
        if (_nodeByItem.count(&item) != 0)
            return false;
        _circle.push_back(&item);
        _nodeByItem.emplace(&item, std::prev(_circle.end()));
        if (!_hasCurrent) {
            _current = std::prev(_circle.end());
            _hasCurrent = true;
        }
        RecomputeStep();
        return true;
    }

    void Remove(const T& item) {
        const auto found = _nodeByItem.find(&item);
        if (found == _nodeByItem.end())
            return;
        const auto node = found->second;
        if (_hasCurrent && _current == node) {
            Advance();
            if (_current == node)
                _hasCurrent = false;
        }
        _circle.erase(node);
        _nodeByItem.erase(found);
        if (_circle.empty())
            _hasCurrent = false;
        RecomputeStep();
    }

    void Clear() {
        _circle.clear();
        _nodeByItem.clear();
        _hasCurrent = false;
        RecomputeStep();
    }

    // Visits the items due after `delta` seconds of game time, each through `visit(item)`.
    template <class Visit>
    void Tick(float delta, Visit&& visit) {
        if (!_hasCurrent)
            return;
        const int count = static_cast<int>(_circle.size());
        if (count == 0 || _stepTime <= 0) {
            _carriedTime = 0;
            return;
        }
        const float total = _carriedTime + delta;
        const int visits = std::min(static_cast<int>(total / _stepTime), count);
        _carriedTime = total - _stepTime * static_cast<float>(visits);
        for (int i = 0; i < visits && _hasCurrent; ++i) {
            T* item = *_current;
            Advance();
            visit(*item);
        }
    }

    std::size_t Count() const { return _circle.size(); }
    // The item visited next; null while the circle is empty.
    T* Current() const { return _hasCurrent ? *_current : nullptr; }
    float StepTime() const { return _stepTime; }
    float CarriedTime() const { return _carriedTime; }

  private:
    void Advance() {
        ++_current;
        if (_current == _circle.end())
            _current = _circle.begin();
    }

    void RecomputeStep() { _stepTime = _circle.empty() ? 0.0f : 1.0f / static_cast<float>(_circle.size()); }

    std::list<T*> _circle;
    // Looked up by item only, never walked, so its order decides nothing.
    std::unordered_map<const T*, typename std::list<T*>::iterator> _nodeByItem;
    typename std::list<T*>::iterator _current;
    bool _hasCurrent = false;
    float _stepTime = 0;
    float _carriedTime = 0;
};

}  // namespace quorvane
