#pragma once
// Waits until every target of a list has reported its completion once, then runs one action: the end of
// a presentation made of several animations. It can be reused once its action ran or it was cleaned up;
// the owner cleans it up to abandon a wait. Targets outlive a pending wait: ending it disconnects from them.

#include <functional>
#include <utility>
#include <vector>

namespace quorvane {

template <class T>
class AnimationCompletionAwaiter {
  public:
    using Handler = std::function<void()>;
    // Connects the handler to one target's completion, and disconnects it again.
    using Subscribe = std::function<void(T& target, const Handler& handler)>;
    using Unsubscribe = std::function<void(T& target)>;

    AnimationCompletionAwaiter(Subscribe subscribe, Unsubscribe unsubscribe)
        : _subscribe(std::move(subscribe)), _unsubscribe(std::move(unsubscribe)) {}
    AnimationCompletionAwaiter(const AnimationCompletionAwaiter&) = delete;
    AnimationCompletionAwaiter& operator=(const AnimationCompletionAwaiter&) = delete;
    ~AnimationCompletionAwaiter() { Cleanup(); }

    void WaitForAll(const std::vector<T*>& targets, Handler onAllComplete) {
        if (targets.empty()) {
            if (onAllComplete)
                onAllComplete();
            return;
        }
        _onAllComplete = std::move(onAllComplete);
        _pending = static_cast<int>(targets.size());
        for (T* target : targets) {
            _targets.push_back(target);
            _subscribe(*target, [this] { OnSingleComplete(); });
        }
    }

    void Cleanup() {
        for (T* target : _targets)
            _unsubscribe(*target);
        _targets.clear();
        _onAllComplete = nullptr;
        _pending = 0;
    }

    int Pending() const { return _pending; }

  private:
    void OnSingleComplete() {
        if (--_pending >= 1)
            return;
        // Taken before the clean-up, which forgets it, and called after, so the action may wait again.
        Handler action = std::move(_onAllComplete);
        Cleanup();
        if (action)
            action();
    }

    Subscribe _subscribe;
    Unsubscribe _unsubscribe;
    std::vector<T*> _targets;
    Handler _onAllComplete;
    int _pending = 0;
};

}  // namespace quorvane
