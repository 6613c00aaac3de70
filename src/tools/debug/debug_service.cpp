/*
 * Swaps the registered options object on the panel; without a panel only the pointer changes.
 */
#include "tools/debug/debug_service.h"

namespace quorvane {

void DebugService::SetContainer(DebugOptionsContainer* container) {
    if (_currentContainer != nullptr && _panel != nullptr)
        _panel->RemoveOptions(*_currentContainer);
    _currentContainer = container;
    if (container != nullptr && _panel != nullptr)
        _panel->AddOptions(*container);
}

void DebugService::HidePanel() {
    if (_panel != nullptr)
        _panel->HidePanel();
}

void DebugService::Forget(DebugOptionsContainer& container) {
    // An object that was already replaced must not unregister its successor.
    if (_currentContainer == &container)
        SetContainer(nullptr);
}

}  // namespace quorvane
