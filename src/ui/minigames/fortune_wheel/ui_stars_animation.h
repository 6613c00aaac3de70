#pragma once
// The twinkling stars round the fortune wheel once it has stopped: each star pulses in a loop of its own,
// restarted whenever the stars are shown and stopped when they are hidden.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace quorvane {

class Node;

class UIStarsAnimation : public Component {
  public:
    explicit UIStarsAnimation(std::vector<Node*> stars) : _stars(std::move(stars)) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    std::vector<Node*> _stars;
    std::vector<TweenHandle> _loops;
};

}  // namespace quorvane
