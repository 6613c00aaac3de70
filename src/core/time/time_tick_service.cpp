/*
 * Adds up the frames' scaled deltas and raises an event when a whole second has gathered.
 * Listeners connect through the static OnSecondTick, which gives the event of the service made
 * last; they stay with that object even if a newer service is made.
 */
#include "core/time/time_tick_service.h"

#include "engine/scene/frame_time.h"

#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

TimeTickService* current = nullptr;

}  // namespace

TimeTickService::TimeTickService(const FrameTime& frame) : _frame(frame), _previous(current) {
    current = this;
}

TimeTickService::~TimeTickService() {
    if (current == this)
        current = _previous;
}

void TimeTickService::Tick() {
    _timeAccumulator += _frame.delta;
    if (_timeAccumulator >= 1.0f) {
        // Subtracting keeps the remainder: three frames of 0.4 s reach 1.2, raise once and carry
        // 0.2 on. A single frame of 2.5 s raises once and leaves 1.5, so the next tick raises
        // again.
        _timeAccumulator -= 1.0f;
        _onSecondTick.Raise();
    }
}

Event<>& TimeTickService::OnSecondTick() {
    if (current == nullptr) {
        std::fputs("TimeTickService: no tick service lives now\n", stderr);
        std::abort();
    }
    return current->_onSecondTick;
}

}  // namespace quorvane
