/*
 * Forwards the platform's focus and quit notices as the game's own events. A lost focus followed
 * by a quit raises the background event twice, so its listeners must bear a repeat.
 */
#include "core/lifecycle/application_lifecycle_service.h"

#include "engine/platform/platform.h"

namespace quorvane {

ApplicationLifecycleService::ApplicationLifecycleService(Platform& platform) {
    _connections += platform.OnFocusChanged.Connect([this](bool hasFocus) {
        OnFocusStatusChanged.Raise(hasFocus);
        if (!hasFocus)
            OnBackgroundModeEnabled.Raise();
    });
    _connections += platform.OnQuit.Connect([this] { OnBackgroundModeEnabled.Raise(); });
}

}  // namespace quorvane
