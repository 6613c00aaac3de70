/*
 * Plays a list of tweens and callbacks as one timeline. The adding calls take each tween out of
 * the runner's list and stretch _duration to hold it; the first start sorts the items, and from
 * then on the list is fixed. Each Render turns a loop and a position into a time on the timeline,
 * and SeekForward or SeekBack moves the children and _cursor there. A callback may end the pass
 * midway, so the forward walk compares the root's epoch before it goes on.
 */
#include "engine/tween/sequence.h"

#include "engine/base/log.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace quorvane {

Sequence::Sequence(TweenRunner& runner) : TweenOf<Sequence>(runner, 0.0f) {
    _ease = Ease::Linear;  // a timeline keeps its own pace unless asked
}

Sequence::~Sequence() = default;

bool Sequence::CanAdd(const char* what) const {
    if (!_started && !_killed)
        return true;
    log::Error("[Sequence] Cannot add {} to a sequence that has started or ended", what);
    return false;
}

Sequence& Sequence::Add(double at, Tween& tween) {
    if (!CanAdd("a tween"))
        return *this;
    if (&tween == this || tween._parent != nullptr || tween._started || tween._killed) {
        log::Error("[Sequence] A tween joins a sequence before it plays, and joins only one");
        return *this;
    }
    std::unique_ptr<Tween> owned = _runner->Detach(tween);
    if (!owned) {
        log::Error("[Sequence] A tween joins a sequence of its own runner");
        return *this;
    }
    // Has to come before FullDuration() below, which is infinite for an endless tween and would
    // stretch the timeline without end.
    if (owned->_loops < 0) {
        log::Warn("[Sequence] An endless tween plays one loop inside a sequence");
        owned->_loops = 1;
    }
    owned->_parent = this;
    _lastAt = at;
    // A tween of 1 s with a 0.5 s delay and 2 loops lasts 2.5 s, so placed at 1 it stretches the
    // timeline to at least 3.5 s.
    _duration = std::max(_duration, static_cast<float>(at + owned->FullDuration()));
    _items.push_back({at, std::move(owned), {}});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) {
    return Add(_duration, tween);
}

Sequence& Sequence::Join(Tween& tween) {
    return Add(_lastAt, tween);
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    return Add(std::max(0.0f, at), tween);
}

// _lastAt stays as it was, so a Join after a pause still lines up with the item before the pause.
Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd("an interval"))
        _duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (!CanAdd("a callback"))
        return *this;
    // A callback counts as the item added last, so a following Join starts at its time.
    _lastAt = std::max(0.0f, at);
    _duration = std::max(_duration, static_cast<float>(_lastAt));
    _items.push_back({_lastAt, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Begin() {
    // The stable sort keeps items of equal time in the order they were added. SeekForward relies
    // on the sorting when it stops at the first item still ahead.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

// The ease bends the playhead's time, not the children's own eases. In a linear yoyo of 2 s, 0.5 s
// into loop 1 gives a progress of 0.75 and a time of 1.5, so the playhead runs back although the
// seek goes forward.
void Sequence::Render(int loop, double position) {
    const double time = static_cast<double>(Progress(loop, position)) * _duration;
    if (loop != _renderedLoop) {
        // A new loop of a restarting timeline begins from a clean slate; a yoyo just turns round.
        if (_loopType != LoopType::Yoyo)
            SeekBack(0.0);
        _renderedLoop = loop;
    }
    if (time >= _cursor) {
        SeekForward(time);
    } else {
        SeekBack(time);
    }
}

bool Sequence::SeekForward(double time) {
    // This is the direction of the seek, not of the playhead: rewinding through an odd yoyo loop
    // moves the playhead forward, and callbacks must stay silent then.
    const bool fire = _forward;
    const std::uint32_t epoch = Epoch();
    for (Item& item : _items) {
        if (item.at > time)
            break;
        if (!item.tween) {
            if (fire && item.at > _cursor) {
                const auto callback = item.callback;
                callback();
                if (PassEnded(epoch))
                    return false;
            }
            continue;
        }
        Tween& child = *item.tween;
        // At the timeline's end every child is at its own, whatever the rounding of the float duration.
        const double local =
            time >= _duration ? child.FullDuration() : std::min(time - item.at, child.FullDuration());
        // A child already at its place is not rendered again, or a finished tween would overwrite
        // a later one on the same value.
        if ((item.entered && child._time == local) || !child.GuardsAlive())
            continue;
        const bool going = child.Seek(local, fire);
        item.entered = child._started;
        // Seek also returns false when just the child's own owner or target has died; the rest of
        // the timeline then plays on.
        if (!going && PassEnded(epoch))
            return false;
    }
    // Written only when the walk runs through: a callback that rewound or jumped the timeline has
    // already placed the cursor.
    _cursor = time;
    return true;
}

void Sequence::SeekBack(double time) {
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (!item->tween || !item->entered)
            continue;
        Tween& child = *item->tween;
        const double local = std::clamp(time - item->at, 0.0, child.FullDuration());
        // A child with some length that ended before the new time clamps to the time it already
        // has and is left alone.
        if ((child._time > local || local == 0.0) && child.GuardsAlive())
            child.Seek(local, false);
        // Back at its start, the tween is entered afresh next time, with its callbacks.
        if (local == 0.0)
            item->entered = false;
    }
    _cursor = time > 0.0 ? time : -1.0;  // callbacks at zero fire again on the way forward
}

}  // namespace quorvane
