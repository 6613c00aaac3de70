/*
 * Shows and hides the panel by switching the root container on and off; the container's own active
 * flag is the only record of which it is.
 */
#include "tools/options/debugger_option_panel.h"

#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

DebuggerOptionPanel::DebuggerOptionPanel(UIButtonClick& closeButton, Node& rootContainer)
    : _closeButton(&closeButton), _rootContainer(&rootContainer) {}

void DebuggerOptionPanel::Show() {
    _rootContainer->SetActive(true);
    // Raised after the activation, so that listeners find the panel already shown.
    OnShown.Raise();
}

void DebuggerOptionPanel::Hide() {
    _rootContainer->SetActive(false);
}

bool DebuggerOptionPanel::IsShown() const {
    return _rootContainer->IsActiveSelf();
}

void DebuggerOptionPanel::OnEnabled() {
    if (UIButtonClick* close = _closeButton.Get())
        _closeConnection = close->OnClick().Connect([this] { Hide(); });
}

void DebuggerOptionPanel::OnDisabled() {
    _closeConnection = {};
}

}  // namespace quorvane
