#pragma once
// The curtain of scene changes, above every scene. It fades in before a scene is left and out once the
// next has loaded, in unscaled time, so a paused game still changes scene.

#include "core/loading/scene_curtain.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>

namespace quorvane {

class CanvasGroup;
template <class T>
class ValueTween;

class UIFadeDisplay : public Component, public ISceneCurtain {
  public:
    // The curtain is a full-screen group on this component's node.
    explicit UIFadeDisplay(CanvasGroup& curtain, float fadeInDuration = 1, float fadeOutDuration = 1)
        : _curtain(curtain), _fadeInDuration(fadeInDuration), _fadeOutDuration(fadeOutDuration) {}

    // Fully opaque at once.
    void Show();
    // From the opacity it has to opaque, then the callback.
    void FadeIn(std::function<void()> onComplete = {}) override;
    // From opaque to clear, then hidden.
    void FadeOut() override;

  private:
    ValueTween<float>* Fade(float to, float duration);

    CanvasGroup& _curtain;
    float _fadeInDuration;
    float _fadeOutDuration;
    TweenHandle _tween;
};

}  // namespace quorvane
