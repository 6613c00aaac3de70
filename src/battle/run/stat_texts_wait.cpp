/*
 * Passes the action to an awaiter with the displays that have changes queued at that moment; the
 * constructor's two callbacks subscribe to a display and drop its subscription.
 */
#include "battle/run/stat_texts_wait.h"

#include "battle/run/board_processing.h"
#include "battle/run/gameplay_debug_settings.h"

namespace quorvane {

StatTextsWait::StatTextsWait(IStatChangeDisplays& displays, const GameplayDebugSettings& debugSettings)
    : _displays(displays),
      _debugSettings(debugSettings),
      _awaiter(
          [this](IStatChangeDisplay& display, const std::function<void()>& handler) {
              _connections[&display] = display.OnAllAnimationsComplete().Connect(handler);
          },
          [this](IStatChangeDisplay& display) { _connections.erase(&display); }) {}

void StatTextsWait::Then(std::function<void()> action) {
    if (_debugSettings.SkipAnimations) {
        // Runs inside this call, so its effects are done before Then returns.
        action();
        return;
    }
    _awaiter.WaitForAll(_displays.DisplaysWithQueuedChanges(), std::move(action));
}

}  // namespace quorvane
