#pragma once
// A run state's wait for the placed buildings' stat texts: the action runs once every building with
// texts queued has played them, at once when none has, and without waiting when animations are skipped.
// The state cleans it up on exit, which abandons a wait still pending.

#include "core/values/animation_completion_awaiter.h"
#include "engine/base/event.h"

#include <functional>
#include <map>

namespace quorvane {

class IStatChangeDisplay;
class IStatChangeDisplays;
struct GameplayDebugSettings;

class StatTextsWait {
  public:
    StatTextsWait(IStatChangeDisplays& displays, const GameplayDebugSettings& debugSettings);

    void Then(std::function<void()> action);
    void Cleanup() { _awaiter.Cleanup(); }

  private:
    IStatChangeDisplays& _displays;
    const GameplayDebugSettings& _debugSettings;
    // Each display's subscription, held until its completion or the clean-up.
    std::map<IStatChangeDisplay*, Connection> _connections;
    AnimationCompletionAwaiter<IStatChangeDisplay> _awaiter;
};

}  // namespace quorvane
