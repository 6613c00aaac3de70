#pragma once
// The menu button of the stage chests: its alert shows while any tier of either mode waits to be claimed,
// and a tap opens the stage chest panel at once, outside the queued announcements.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class Node;
class StageChestSystem;
class UIButtonClick;
class UIMenuSceneNavigation;

class UIStageChestRewardButton : public Component {
  public:
    UIStageChestRewardButton(UIButtonClick& button, Node& alertMark, StageChestSystem& stageChestSystem,
                             UIMenuSceneNavigation& navigation)
        : _button(button),
          _alertMark(alertMark),
          _stageChestSystem(stageChestSystem),
          _navigation(navigation) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    UIButtonClick& _button;
    Node& _alertMark;
    StageChestSystem& _stageChestSystem;
    UIMenuSceneNavigation& _navigation;
    Connections _connections;
};

}  // namespace quorvane
