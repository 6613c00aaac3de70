#pragma once
// The debug panel's frame: its root object and a close button. Show activates the root and Hide
// deactivates it; while the component is enabled, a click on the close button hides the panel.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace quorvane {

class UIButtonClick;

class DebuggerOptionPanel : public Component {
  public:
    DebuggerOptionPanel(UIButtonClick& closeButton, Node& rootContainer);

    void Show();
    void Hide();
    bool IsShown() const;

    void OnEnabled() override;
    void OnDisabled() override;

    Event<> OnShown;

  private:
    Handle<UIButtonClick> _closeButton;
    Node* _rootContainer;
    Connection _closeConnection;
};

}  // namespace quorvane
