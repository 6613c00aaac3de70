/*
 * Answers for clock and game time through static calls that act on the service made last; with
 * none alive they abort. Tick measures the shifted clock between frames, while Pause, Resume and
 * SetTimeScale work on one engine speed: the loop's once AttachEngine has run, a local one before
 * that.
 */
#include "core/time/time_service.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/loop/loop.h"
#include "engine/tween/tween_runner.h"

#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

TimeService* current = nullptr;

}  // namespace

TimeService::TimeService(const Clock& clock, const TimeZone& zone)
    : _clock(clock), _zone(zone), _previous(current) {
    current = this;
    // Must follow the line above, since UtcNow asks the current service: earlier it would abort or
    // read an older service's clock. Starting from now also keeps the first delta down to the time
    // since construction.
    _previousTime = UtcNow();
}

TimeService::~TimeService() {
    if (current == this)
        current = _previous;
}

void TimeService::AttachEngine(Loop& loop, TweenRunner& tweens) {
    _loop = &loop;
    _tweens = &tweens;
}

TimeService& TimeService::Current() {
    if (current == nullptr) {
        std::fputs("TimeService: the time was asked for before the application made its time service\n",
                   stderr);
        std::abort();
    }
    return *current;
}

DateTime TimeService::UtcNow() {
    const TimeService& self = Current();
    return (self._clock.UtcNow() + self._debugTimeShift).WithKind(DateTimeKind::Utc);
}

DateTime TimeService::Now() {
    return UtcNow().ToLocal(Current()._zone);
}

DateTime TimeService::LocalToUtc(DateTime local) {
    // The kind is overwritten first, so the date's fields are taken as local time whatever kind
    // the caller's value carried.
    return local.WithKind(DateTimeKind::Local).ToUtc(Current()._zone);
}

float TimeService::DeltaTime() {
    return Current()._deltaTime;
}
bool TimeService::IsPaused() {
    return Current()._pauseCounter > 0;
}
float TimeService::TimeScale() {
    return Current()._timeScale;
}
TimeSpan TimeService::TimeShift() {
    return Current()._debugTimeShift;
}

void TimeService::Tick() {
    // Read from this object's own clock and not through UtcNow, which answers for whichever
    // service is current. A debug shift of one day between two ticks adds 86400 seconds to the
    // next delta.
    const DateTime now = (_clock.UtcNow() + _debugTimeShift).WithKind(DateTimeKind::Utc);
    _deltaTime = static_cast<float>((now - _previousTime).TotalSeconds());
    _previousTime = now;
}

void TimeService::Pause() {
    TimeService& self = Current();
    ++self._pauseCounter;
    // Only the first pause remembers the speed: a later one would remember the 0 the first one set.
    if (self._pauseCounter <= 1 && self.EngineTimeScale() > 0) {
        self._timeScale = self.EngineTimeScale();
        self.SetEngineTimeScale(0);
    }
}

void TimeService::Resume() {
    TimeService& self = Current();
    // The count stops at 0, so a surplus Resume cannot cancel a later pause.
    if (self._pauseCounter > 0)
        --self._pauseCounter;
    // Two pauses at speed 2 leave the engine at 0 with a count of 2; the first Resume changes only
    // the count, the second brings back 2. An engine speed other than 0 is left as it is.
    if (self._pauseCounter <= 0 && self.EngineTimeScale() == 0)
        self.SetEngineTimeScale(self._timeScale);
}

void TimeService::SetTimeScale(float value) {
    TimeService& self = Current();
    if (value < 0) {
        log::Warn("Use <TimeScaleService.Pause> to stop time");
        return;
    }
    self._timeScale = value;
    // During a pause the new speed is only remembered, and the Resume that ends the pause applies
    // it.
    if (self._pauseCounter == 0)
        self.SetEngineTimeScale(value);
}

void TimeService::Reset() {
    TimeService& self = Current();
    self.SetEngineTimeScale(1);
    self._timeScale = 1;
    // A Resume still owed by an earlier pause then changes nothing, as long as no new pause has
    // begun.
    self._pauseCounter = 0;
}

TweenHandle TimeService::DelayedCall(float duration, std::function<void()> callback, bool ignoreTimeScale,
                                     const Trackable* owner) {
    TimeService& self = Current();
    if (self._tweens == nullptr) {
        log::Error("[TimeService] A delayed call was asked for with no tweens to run it");
        // The callback is dropped in this case, and the caller gets an empty handle.
        return {};
    }
    return self._tweens->DelayedCall(duration, std::move(callback), ignoreTimeScale, owner);
}

void TimeService::ShiftTimeBy(TimeSpan span) {
    Current()._debugTimeShift += span;
}

float TimeService::EngineTimeScale() const {
    return _loop != nullptr ? _loop->TimeScale() : _detachedTimeScale;
}

void TimeService::SetEngineTimeScale(float value) {
    if (_loop != nullptr)
        _loop->SetTimeScale(value);
    else
        _detachedTimeScale = value;
}

}  // namespace quorvane
