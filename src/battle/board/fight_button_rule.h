#pragma once
// When the placement panel may show its Fight button: a board's rule, announced only when it changes. The
// stage holds the button back in its first waves, the arena in its first round.

#include "engine/base/event.h"

namespace quorvane {

class IFightButtonRule {
  public:
    virtual ~IFightButtonRule() = default;
    virtual bool CanShowFightButton() const = 0;
    virtual Event<>& CanShowFightButtonChanged() = 0;
};

}  // namespace quorvane
