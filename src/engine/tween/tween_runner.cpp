/*
 * Owns the free-standing tweens and advances them once a step. Each tween remembers its index in
 * the list, which lets Detach hand it to a sequence without a search; that leaves an empty slot,
 * so walks over the list check for null. Killing just marks a tween, and the sweep at the end of
 * Step removes the marked ones and renumbers the rest. Callbacks may add, kill or detach tweens
 * during a walk, which is why the walks that call them go by index up to a count taken beforehand.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/frame_time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_targets.h"

namespace quorvane {
namespace {

// Nothing to show: the call is its completion.
class DelayedCallTween final : public TweenOf<DelayedCallTween> {
  public:
    DelayedCallTween(TweenRunner& runner, float seconds) : TweenOf<DelayedCallTween>(runner, seconds) {}

  protected:
    void Render(int, double) override {}
};

}  // namespace

TweenRunner::TweenRunner(const FrameTime* clock, std::uint32_t seed) : _clock(clock), _random(seed) {}

TweenRunner::~TweenRunner() = default;

std::uint64_t TweenRunner::CurrentFrame() const {
    // Without a clock, the steps themselves serve as frame numbers.
    return _clock != nullptr ? _clock->frame : _steps;
}

void TweenRunner::Register(std::unique_ptr<Tween> tween) {
    tween->_slot = _tweens.size();
    tween->_bornFrame = CurrentFrame();
    _tweens.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenRunner::Detach(Tween& tween) {
    // The slot must still hold this very tween: one that already went to a sequence fails here,
    // even if its old index has since been given to another.
    if (tween._runner != this || tween._slot >= _tweens.size() || _tweens[tween._slot].get() != &tween)
        return nullptr;
    return std::move(_tweens[tween._slot]);
}

void TweenRunner::Step(float delta, float unscaledDelta) {
    // Counted first, so that without a clock a tween made between steps 3 and 4 has birth frame 3
    // and moves in step 4.
    ++_steps;
    const std::uint64_t frame = CurrentFrame();
    // By index, and only those there at the start: callbacks add tweens, which wait for the next step.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // A tween made earlier in this same frame waits too, so its first step doesn't include
        // time from before it existed.
        if (tween == nullptr || tween->_killed || tween->_bornFrame == frame)
            continue;
        if (!tween->GuardsAlive()) {
            // Marked directly instead of through Kill(), which would call OnKill.
            tween->_killed = true;
            continue;
        }
        if (tween->_paused || tween->_completed)
            continue;
        const float dt = tween->_unscaled ? unscaledDelta : delta;
        // While the time scale is zero, scaled tweens are not sought at all, so OnUpdate stays
        // quiet; unscaled ones go on.
        if (dt > 0.0f)
            tween->Seek(tween->_time + dt, true);
    }
    // Ended tweens leave after the walk; their destructors run last, in case one of them makes a tween.
    std::vector<std::unique_ptr<Tween>> ended;
    std::size_t kept = 0;
    // Runs over the whole list, including tweens added during the walk, because their slots shift
    // as well.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        std::unique_ptr<Tween>& tween = _tweens[i];
        if (!tween)
            continue;
        if (tween->_killed || !tween->GuardsAlive()) {
            ended.push_back(std::move(tween));
            continue;
        }
        // Detach trusts this index, so it has to follow the move. When kept equals i the pointer
        // is moved onto itself, which unique_ptr survives.
        tween->_slot = kept;
        _tweens[kept++] = std::move(tween);
    }
    _tweens.resize(kept);
}

void TweenRunner::Step(const FrameTime& time) {
    Step(time.delta, time.unscaledDelta);
}

Sequence& TweenRunner::CreateSequence() {
    return Make<Sequence>();
}

Tween& TweenRunner::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale,
                                const Trackable* owner) {
    // A call of zero seconds doesn't run here but in the first later step that moves time, where
    // the tween starts and completes in one seek.
    auto& call = Make<DelayedCallTween>(seconds).SetUnscaled(ignoreTimeScale).OnComplete(std::move(callback));
    if (owner != nullptr)
        call.SetOwner(*owner);
    return call;
}

ValueTween<float>& TweenRunner::Fade(IFadable& target, float to, float duration) {
    auto& tween = To<float>([&target] { return target.Alpha(); },
                            [&target](const float& a) { target.SetAlpha(a); }, to, duration);
    // The lambdas hold a plain reference to the target. When it is also a Trackable, the tween
    // ends with it; otherwise the caller has to keep the target alive for as long as the tween
    // plays.
    if (const auto* life = dynamic_cast<const Trackable*>(&target))
        tween.SetTarget(*life);
    return tween;
}

ValueTween<Color>& TweenRunner::Tint(ITintable& target, const Color& to, float duration) {
    auto& tween = To<Color>([&target] { return target.Tint(); },
                            [&target](const Color& c) { target.SetTint(c); }, to, duration);
    // Ties the tween to the target's life as Fade does, with the same duty on the caller when the
    // cast gives null.
    if (const auto* life = dynamic_cast<const Trackable*>(&target))
        tween.SetTarget(*life);
    return tween;
}

int TweenRunner::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    int killed = 0;
    // Kill callbacks may add or kill tweens: walk by index over those there at the start.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // Tweens killed by an earlier callback in this walk are inactive by now, so they are
        // neither killed nor counted again.
        if (tween == nullptr || !tween->IsActive() || !match(*tween))
            continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::KillTweensOf(const Trackable& target, bool complete) {
    // Looks at the list's own tweens: one inside a sequence has left the list, so its target is
    // not matched, while a target set on the sequence is.
    return KillWhere([&](const Tween& tween) { return tween.Target() == &target; }, complete);
}

int TweenRunner::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

// Paused tweens and completed ones that were kept count as active, and a sequence counts as one
// whatever it holds.
std::size_t TweenRunner::ActiveCount() const {
    std::size_t active = 0;
    for (const auto& tween : _tweens)
        if (tween && tween->IsActive())
            ++active;
    return active;
}

}  // namespace quorvane
