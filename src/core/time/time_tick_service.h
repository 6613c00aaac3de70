#pragma once
// Counts whole seconds of game time: time paused or slowed through the time service counts for less or
// nothing. At most one second is raised a frame, so a long frame is paid out over the next ones.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

struct FrameTime;

class TimeTickService final : public di::ITickable {
  public:
    // The frame times of the loop, whose scaled delta is added each tick.
    explicit TimeTickService(const FrameTime& frame);
    ~TimeTickService();
    TimeTickService(const TimeTickService&) = delete;
    TimeTickService& operator=(const TimeTickService&) = delete;

    void Tick() override;

    // The event of the service that lives now.
    static Event<>& OnSecondTick();

  private:
    const FrameTime& _frame;
    float _timeAccumulator = 0;
    Event<> _onSecondTick;
    TimeTickService* _previous = nullptr;
};

}  // namespace quorvane
