#pragma once
// The platform's focus and quit notices as the game listens to them: a focus change, and "going to the
// background", which is a lost focus or a quit. Whatever must be kept when the player leaves (the saves,
// pending rewards) listens to the second.

#include "engine/base/event.h"

namespace quorvane {

class Platform;

class ApplicationLifecycleService {
  public:
    explicit ApplicationLifecycleService(Platform& platform);

    Event<bool> OnFocusStatusChanged;  // true: focus came back
    Event<> OnBackgroundModeEnabled;

  private:
    Connections _connections;
};

}  // namespace quorvane
