#pragma once
// The level bar inside the level-up popup. It plays one level-up as a single gesture however many levels
// were gained: the bar fills, the level pops to its new number as the bar empties, and the bar refills to
// the progress of the new level. All of it runs in unscaled time, so a paused game still shows it.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/kit/kit.h"

namespace quorvane {

class Node;

class UILevelUpProgressView : public Component {
  public:
    // The bar's value is the level text; the content is what pops.
    UILevelUpProgressView(kit::BarParts bar, Node& content) : _bar(bar), _content(content) {}

    Event<> OnComplete;
    Event<> OnLevelChanged;  // at the pop, when the new level shows

    void SetInitialState(int previousLevel, float previousProgress);
    void Play(int previousLevel, int currentLevel, float previousProgress, float currentProgress);
    void Stop();

    // From the start of Play to OnComplete.
    float Duration() const;
    void OnDisabled() override { Stop(); }

  private:
    kit::BarParts _bar;
    Node& _content;
    float _delayBeforeFill = 0.3f;
    float _fillDuration = 0.5f;
    float _popScale = 1.15f;
    float _popDuration = 0.25f;
    float _pauseBeforeRefill = 0.15f;
    float _refillDuration = 0.4f;
    TweenHandle _sequence;
};

}  // namespace quorvane
