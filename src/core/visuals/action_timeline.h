#pragma once
// A list of steps, each an action followed by a wait, played in game time: the frame-by-frame flickers
// are written as one. When the list runs dry it asks for more, so a loop refills itself a cycle at a time.

#include <deque>
#include <functional>
#include <utility>

namespace quorvane {

class ActionTimeline {
  public:
    using Refill = std::function<void(ActionTimeline&)>;

    void Then(std::function<void()> action, float wait = 0) { _steps.emplace_back(std::move(action), wait); }
    void Wait(float seconds) { Then(nullptr, seconds); }
    void SetRefill(Refill refill) { _refill = std::move(refill); }
    void Clear() {
        _steps.clear();
        _refill = nullptr;
        _timer = 0;
    }
    bool IsRunning() const { return !_steps.empty() || _refill != nullptr; }

    // Runs every step that is due; a wait carries its overshoot into the next, so steps keep their pace.
    void Advance(float deltaTime) {
        _timer -= deltaTime;
        while (_timer <= 0) {
            if (_steps.empty()) {
                if (!_refill)
                    return;
                Refill refill = _refill;
                refill(*this);
                if (_steps.empty())
                    return;
            }
            auto [action, wait] = std::move(_steps.front());
            _steps.pop_front();
            if (action)
                action();
            _timer += wait;
        }
    }

  private:
    std::deque<std::pair<std::function<void()>, float>> _steps;
    Refill _refill;
    float _timer = 0;
};

}  // namespace quorvane
