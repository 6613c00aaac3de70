#pragma once
// What the menu needs of a full-screen reward overlay: when it comes up, and when its reward has been
// claimed and it goes. The menu holds its event queue for that long.

#include "engine/base/event.h"

namespace quorvane {

class IRewardOverlay {
  public:
    virtual ~IRewardOverlay() = default;
    virtual Event<>& OnShown() = 0;
    virtual Event<>& OnRewardClaimed() = 0;
};

}  // namespace quorvane
