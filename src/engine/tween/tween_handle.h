#pragma once
// A reference to a tween that stays safe after the tween has ended: every call on an ended tween does
// nothing and every question answers as for a stopped one. Views keep one per animation they may need
// to stop ("kill a running shake").

#include "engine/base/handle.h"
#include "engine/tween/tween.h"

namespace quorvane {

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : _tween(&tween) {}
    TweenHandle(Tween* tween) : _tween(tween) {}

    // The tween while it exists; it may already be killed or complete.
    Tween* Get() const { return _tween.Get(); }
    bool IsActive() const { return Get() != nullptr && Get()->IsActive(); }
    bool IsPlaying() const { return Get() != nullptr && Get()->IsPlaying(); }
    float Elapsed() const { return Get() != nullptr ? Get()->Elapsed() : 0.0f; }
    explicit operator bool() const { return IsActive(); }

    void Kill(bool complete = false) {
        Do([&](Tween& t) { t.Kill(complete); });
    }
    void Complete() {
        Do([](Tween& t) { t.Complete(); });
    }
    void Rewind() {
        Do([](Tween& t) { t.Rewind(); });
    }
    void Restart() {
        Do([](Tween& t) { t.Restart(); });
    }
    void Pause() {
        Do([](Tween& t) { t.Pause(); });
    }
    void Play() {
        Do([](Tween& t) { t.Play(); });
    }
    void Goto(float seconds, bool andPlay = false) {
        Do([&](Tween& t) { t.Goto(seconds, andPlay); });
    }
    // Forgets the tween without stopping it.
    void Reset() { _tween.Reset(); }

  private:
    template <class Action>
    void Do(Action&& action) {
        if (Tween* tween = Get(); tween != nullptr && tween->IsActive())
            action(*tween);
    }
    Handle<Tween> _tween;
};

}  // namespace quorvane
