#pragma once
// The curtain that hides a scene change. Scene loading lives below the views, so it sees the curtain only
// through this: the menu's fade display is the one the game shows, a test gives its own.

#include <functional>

namespace quorvane {

class ISceneCurtain {
  public:
    virtual ~ISceneCurtain() = default;
    // From the opacity it has to opaque, then the callback.
    virtual void FadeIn(std::function<void()> onComplete) = 0;
    // From opaque to clear.
    virtual void FadeOut() = 0;
};

}  // namespace quorvane
