#pragma once
// The one way a scene's code opens, shows or hides that scene's panels and popups: callers never hold the
// panels themselves. The base keeps one panel active at a time.

#include "engine/scene/component.h"

namespace quorvane {

class Node;

class UIBaseSceneNavigation : public Component {
  public:
    // Deactivates the panel made active last, then activates this one.
    void SetActivePanel(Node& currentPanel);

  private:
    Node* _previousPanel = nullptr;
};

}  // namespace quorvane
