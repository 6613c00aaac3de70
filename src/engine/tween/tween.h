#pragma once
// A tween: something that plays over time, with a delay, loops, an ease and callbacks, and that ends
// with its owner and its target.
//
// Time is kept as one number, the seconds since play began with the delay included, and every change
// (a frame's step, a jump, a rewind, a parent sequence moving its playhead) is a seek to a new value of
// it. Callbacks fire only while time moves forward. Any callback may kill, complete, rewind or jump
// this tween or any other: the pass that called it then stops, so nothing runs on stale state. A tween
// whose owner or target has died ends silently, without callbacks, because they usually refer to it.

#include "engine/base/handle.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace quorvane {

class TweenRunner;

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop carries on from where the last one ended
};

class Tween : public Trackable {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override = default;

    // Control. A tween inside a sequence is controlled through the sequence, so these do nothing there.
    void Kill(bool complete = false);
    void Complete();  // jumps to the end; an endless tween ends its current loop
    void Rewind();    // back to the start values, delay included, and paused
    void Restart();   // rewound and playing
    void Pause();
    void Play();
    void Goto(float seconds, bool andPlay = false);  // seconds after the delay, over all loops

    bool IsActive() const;  // not killed, and its owner and target alive
    bool IsPlaying() const { return IsActive() && !_paused && !_completed; }
    bool IsComplete() const { return _completed; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsUnscaled() const { return _unscaled; }
    float Elapsed() const { return static_cast<float>(std::max(0.0, _time - _delay)); }
    float Duration() const { return _duration; }  // of one loop
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    double FullDuration() const;  // delay and every loop; infinite when endless
    const Trackable* Target() const { return _target.Get(); }

  protected:
    Tween(TweenRunner& runner, float duration);

    // The first time play reaches the end of the delay: capture start values here.
    virtual void Begin() {}
    // Shows the state at a position (0 to Duration()) within a loop.
    virtual void Render(int loop, double position) = 0;
    // The eased fraction of a loop at a position, backwards on the odd loops of a yoyo.
    float Progress(int loop, double position) const;
    // Did the pass that began at this count end early, through a callback or a death?
    bool PassEnded(std::uint32_t epoch) const;
    std::uint32_t Epoch() const;
    const Tween& Root() const;

    TweenRunner* _runner;
    Tween* _parent = nullptr;  // the sequence holding this one
    float _duration;
    float _delay = 0;
    int _loops = 1;  // -1: endless
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    std::shared_ptr<const Curve> _curve;  // replaces the ease when set
    bool _unscaled = false;
    bool _autoKill = true;
    bool _paused = false;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _forward = true;  // the direction of the seek being rendered
    double _time = 0;
    int _loop = 0;
    Handle<const Trackable> _owner, _target;
    bool _hasOwner = false, _hasTarget = false;
    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

  private:
    friend class TweenRunner;
    friend class Sequence;

    bool GuardsAlive() const {
        return (!_hasOwner || _owner.IsAlive()) && (!_hasTarget || _target.IsAlive());
    }
    // Moves time; false when a callback or a death ended the pass.
    bool Seek(double time, bool forward);
    bool Start(std::uint32_t epoch);
    bool Call(const std::function<void()>& callback, std::uint32_t epoch);

    std::uint32_t _epoch = 0;  // counts jumps and kills, so that a callback's caller knows to stop
    std::uint64_t _bornFrame = 0;
    std::size_t _slot = 0;  // in the runner's list
};

// The option setters, returning the tween's own type so that they chain with its own options.
template <class Self>
class TweenOf : public Tween {
  public:
    Self& SetDelay(float seconds) {
        _delay = std::max(0.0f, seconds);
        return Me();
    }
    Self& SetEase(Ease ease) {
        _ease = ease;
        _curve.reset();
        return Me();
    }
    Self& SetEase(Curve curve) { return SetEase(std::make_shared<const Curve>(std::move(curve))); }
    // A curve of the content, shared by every tween that uses it.
    Self& SetEase(std::shared_ptr<const Curve> curve) {
        _curve = std::move(curve);
        return Me();
    }
    // A count of -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        _loops = loops < 0 ? -1 : std::max(1, loops);
        _loopType = type;
        return Me();
    }
    Self& SetUnscaled(bool unscaled = true) {
        _unscaled = unscaled;
        return Me();
    }
    // The tween ends, silently, when the owner dies or retires its handles.
    Self& SetOwner(const Trackable& owner) {
        _owner = Handle<const Trackable>(&owner);
        _hasOwner = true;
        return Me();
    }
    // What the tween animates: it ends, silently, when the target dies, and KillTweensOf finds it. Tweens
    // of a node name the node themselves.
    Self& SetTarget(const Trackable& target) {
        _target = Handle<const Trackable>(&target);
        _hasTarget = true;
        return Me();
    }
    // When false the tween stays, complete and paused, for a later Rewind or Restart.
    Self& SetAutoKill(bool autoKill) {
        _autoKill = autoKill;
        return Me();
    }
    Self& OnStart(std::function<void()> callback) { return Store(_onStart, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return Store(_onUpdate, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) {
        return Store(_onStepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) { return Store(_onComplete, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return Store(_onKill, std::move(callback)); }

  protected:
    using Tween::Tween;
    Self& Me() { return static_cast<Self&>(*this); }

  private:
    Self& Store(std::function<void()>& slot, std::function<void()> callback) {
        slot = std::move(callback);
        return Me();
    }
};

}  // namespace quorvane
