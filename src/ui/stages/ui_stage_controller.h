#pragma once
// The home page's stage selector: the selected stage's title ("Hard Stage 3" in the hard mode) and picture,
// with back and next buttons to move through the stages the mode offers. A stage beyond the last one the
// player may play shows its lock and a dimmed picture; a stage already cleared shows its mark.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

namespace quorvane {

class Image;
class Node;
class StageSystem;
class Text;
class UIButtonClick;

class UIStageController : public Component {
  public:
    struct Parts {
        Text& stageTitle;
        Image* stageIcon = nullptr;
        UIButtonClick& backButton;
        UIButtonClick& nextButton;
        Node* lockMark = nullptr;
        Node* completedMark = nullptr;
        Color lockedIconColor = Color::White();
    };

    UIStageController(Parts parts, StageSystem& stageSystem) : _parts(parts), _stageSystem(stageSystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();

    Parts _parts;
    StageSystem& _stageSystem;
    Connections _connections;
};

}  // namespace quorvane
