/*
 * Turns each change of a tween's time into renders and callbacks. Play, jumps and rewinds go
 * through Seek, which starts the tween once its delay is over, finishes the loops passed on the
 * way, renders the new position and then handles completion. Complete, Rewind, Goto and Kill raise
 * the epoch, and a pass that called back compares the count it began with to learn that it must
 * stop. A nested tween uses the count of its root, because the controls do nothing on a tween with
 * a parent.
 */
#include "engine/tween/tween.h"

#include "engine/base/log.h"

#include <cmath>
#include <limits>

namespace quorvane {

Tween::Tween(TweenRunner& runner, float duration) : _runner(&runner), _duration(std::max(0.0f, duration)) {}

double Tween::FullDuration() const {
    if (_duration <= 0.0f)
        return _delay;  // an endless loop of nothing would never end
    if (_loops < 0)
        return std::numeric_limits<double>::infinity();
    // A delay of 0.5 s and 3 loops of 2 s make 6.5 s.
    return static_cast<double>(_delay) + static_cast<double>(_duration) * _loops;
}

const Tween& Tween::Root() const {
    const Tween* tween = this;
    while (tween->_parent != nullptr)
        tween = tween->_parent;
    return *tween;
}

std::uint32_t Tween::Epoch() const {
    return Root()._epoch;
}

// Looks at the root alone; whether this tween's own owner and target still live is checked by
// Call().
bool Tween::PassEnded(std::uint32_t epoch) const {
    const Tween& root = Root();
    return root._killed || root._epoch != epoch || !root.GuardsAlive();
}

bool Tween::IsActive() const {
    const Tween& root = Root();
    return !root._killed && root.GuardsAlive() && GuardsAlive();
}

float Tween::Progress(int loop, double position) const {
    float t = _duration > 0.0f ? static_cast<float>(position / _duration) : 1.0f;
    // Mirrored before the ease is applied, so an odd loop retraces the same curve backwards: 0.5 s
    // into a 2 s loop gives 0.25, then 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0f - t;
    return _curve ? _curve->Evaluate(t) : EaseValue(_ease, t);
}

bool Tween::Call(const std::function<void()>& callback, std::uint32_t epoch) {
    if (!callback)
        return true;
    const auto copy = callback;  // the callback may replace itself
    copy();
    return !PassEnded(epoch) && GuardsAlive();
}

bool Tween::Start(std::uint32_t epoch) {
    // Set before Begin() and the callback, so that a jump made from OnStart doesn't start the
    // tween a second time. Rewinding leaves it set, which keeps the first start values.
    _started = true;
    Begin();
    return Call(_onStart, epoch);
}

bool Tween::Seek(double time, bool forward) {
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    const std::uint32_t epoch = Epoch();
    if (!_started) {
        // Going back has nothing to undo before the start, and going forward inside the delay just
        // records the time.
        if (!forward || time < _delay) {
            if (forward)
                _time = time;
            return true;
        }
        if (!Start(epoch))
            return false;
    }
    _time = time;
    _forward = forward;
    const bool done = time >= full;
    // These are the values for a finished tween: the end of its last loop. Otherwise the time
    // decides: 2.5 s played with loops of 1 s is loop 2 at 0.5.
    int loop = _loops < 0 ? 0 : _loops - 1;
    double position = _duration;
    if (!done && _duration > 0.0f) {
        const double played = std::max(0.0, time - _delay);
        loop = static_cast<int>(std::floor(played / _duration));
        position = played - static_cast<double>(loop) * _duration;
    }
    // Loops passed over end where they end, each with its own callback, so that a sequence's children
    // and callbacks inside them are not skipped on a long frame.
    while (_loop < loop) {
        Render(_loop, _duration);
        ++_loop;
        if (PassEnded(epoch) || (forward && !Call(_onStepComplete, epoch)))
            return false;
    }
    // Going back, each loop passed is left at its start, without callbacks.
    while (_loop > loop) {
        Render(_loop, 0.0);
        --_loop;
    }
    Render(loop, position);
    // A sequence's children may have ended everything while it rendered.
    if (PassEnded(epoch) || (forward && !Call(_onUpdate, epoch)))
        return false;
    if (!done || !forward) {
        _completed = _completed && done && full > 0.0;  // going back un-completes, even an instant tween
        return true;
    }
    // A forward seek that finds the tween already complete doesn't announce the end twice.
    if (_completed)
        return true;
    // Set before the callbacks, so that a Complete() called from one of them returns at once. The
    // last loop's step callback fires here, as the walk above stops short of that loop.
    _completed = true;
    if (!Call(_onStepComplete, epoch) || !Call(_onComplete, epoch))
        return false;
    // A child stays alive after its end because its sequence may play it back or loop.
    if (_autoKill && _parent == nullptr)
        Kill();
    return true;
}

void Tween::Kill(bool complete) {
    if (_parent != nullptr) {
        log::Warn("[Tween] A tween inside a sequence is killed through its sequence");
        return;
    }
    if (_killed)
        return;
    if (complete)
        Complete();
    if (_killed)
        return;  // completing ended it
    // Marks the tween but doesn't free it: the runner drops it at the end of a step, so a pass
    // still running on it can return through valid memory.
    _killed = true;
    ++_epoch;
    Call(_onKill, _epoch);
}

void Tween::Complete() {
    if (_parent != nullptr || _killed || _completed)
        return;
    // Raised before Seek, which then takes the new count as its own; passes already under way see
    // the change and stop.
    ++_epoch;
    // An endless tween becomes one that ends with the loop it is in.
    if (_loops < 0)
        _loops = _loop + 1;
    Seek(FullDuration(), true);
}

void Tween::Rewind() {
    if (_parent != nullptr || _killed)
        return;
    ++_epoch;
    if (_started)
        Seek(0.0, false);
    // Needed for a tween still in its delay, which has not been through Seek here.
    _time = 0.0;
    _completed = false;
    _paused = true;
}

void Tween::Restart() {
    if (_parent != nullptr || _killed)
        return;
    Rewind();
    _paused = false;
}

void Tween::Pause() {
    if (_parent == nullptr)
        _paused = true;
}

void Tween::Play() {
    if (_parent == nullptr)
        _paused = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (_parent != nullptr || _killed)
        return;
    const std::uint32_t epoch = ++_epoch;
    const double time = static_cast<double>(_delay) + std::max(0.0f, seconds);
    if (!_started && !Start(epoch))
        return;
    // If a callback ended the pass, whatever it did to the tween decides whether it is paused.
    if (!Seek(time, time >= _time))
        return;
    _paused = !andPlay;
}

}  // namespace quorvane
