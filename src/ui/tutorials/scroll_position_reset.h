#pragma once
// Puts a scroll view back at one place every time it is shown: by default its left and top.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace quorvane {

class ScrollView;

class ScrollPositionReset : public Component {
  public:
    explicit ScrollPositionReset(ScrollView& scrollRect, glm::vec2 resetPosition = {0, 1})
        : _scrollRect(scrollRect), _resetPosition(resetPosition) {}

    void OnEnabled() override;

  private:
    ScrollView& _scrollRect;
    glm::vec2 _resetPosition;
};

}  // namespace quorvane
