#pragma once
// The one source of clock time and game time: the device clock in UTC and local time, the wall-clock
// time between two frames that periodic systems add up, a counted pause over the engine's time scale, the
// remembered game speed, and delayed calls.
//
// Every call is static, so any code can ask the time without being handed anything, but the state belongs
// to the object the application makes: while one lives, the static calls act on it, and a test can make
// as many in turn as it likes, each fresh. Without an engine attached (meta tests, tools) the time scale is
// kept here alone and delayed calls are refused.

#include "engine/base/date_time.h"
#include "engine/di/hooks.h"
#include "engine/tween/tween_handle.h"

#include <functional>

namespace quorvane {

class Clock;
class Loop;
class TimeZone;
class Trackable;
class TweenRunner;

class TimeService final : public di::ITickable {
  public:
    TimeService(const Clock& clock, const TimeZone& zone);
    ~TimeService();
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    // The loop whose time scale a pause stops, and the tweens that run delayed calls.
    void AttachEngine(Loop& loop, TweenRunner& tweens);

    // The device clock moved by the debug shift, which the economy simulator also uses to pass days.
    static DateTime UtcNow();
    static DateTime Now();
    // The UTC instant at which the device's zone shows the local time.
    static DateTime LocalToUtc(DateTime local);
    static float DeltaTime();
    static bool IsPaused();
    // What the engine's time scale returns to when the pause ends.
    static float TimeScale();

    // Once a frame: the seconds since the previous tick, pause and time scale ignored, so the first tick
    // after a stay in the background carries the whole absence, and a clock set back gives one negative
    // delta.
    void Tick() override;

    static void Pause();
    static void Resume();
    static void SetTimeScale(float value);
    // Ends every outstanding pause and returns to normal speed.
    static void Reset();
    // Game time stands still while paused; real time does not. The caller cancels the handle if it leaves
    // first.
    static TweenHandle DelayedCall(float duration, std::function<void()> callback,
                                   bool ignoreTimeScale = false, const Trackable* owner = nullptr);
    static void ShiftTimeBy(TimeSpan span);
    static TimeSpan TimeShift();

    static TimeService& Current();

  private:
    float EngineTimeScale() const;
    void SetEngineTimeScale(float value);

    const Clock& _clock;
    const TimeZone& _zone;
    Loop* _loop = nullptr;
    TweenRunner* _tweens = nullptr;
    float _detachedTimeScale = 1;  // the engine's scale while no loop is attached

    DateTime _previousTime;
    TimeSpan _debugTimeShift;
    float _timeScale = 1;
    int _pauseCounter = 0;
    float _deltaTime = 0;
    TimeService* _previous = nullptr;
};

}  // namespace quorvane
