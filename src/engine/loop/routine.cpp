/*
 * Links awaited routines into a chain whose innermost member is held in one shared cell, and
 * passes control and errors back outwards.
 */
#include "engine/loop/routine.h"

#include "engine/base/log.h"
#include "engine/scene/frame_time.h"

#include <stdexcept>

namespace quorvane {

void Routine::promise_type::unhandled_exception() {
    if (outer) {
        // Kept for await_resume, which throws it again inside the awaiting routine.
        failure = std::current_exception();
        return;
    }
    try {
        // Rethrown only to learn its type; nothing leaves this function.
        throw;
    } catch (const std::exception& error) {
        log::Error("[Routine] Ended by an error: {}", error.what());
    } catch (...) {
        log::Error("[Routine] Ended by an unknown error");
    }
}

std::suspend_always Routine::promise_type::WaitFor(WaitKind kind, double seconds) {
    wait = kind;
    waitFrame = time->frame;
    deadline = kind == WaitKind::Unscaled ? time->unscaledTime + seconds : time->time + seconds;
    return {};
}

std::coroutine_handle<> Routine::Finished::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // The outermost routine has nobody to resume, so control returns to whoever resumed the chain.
    if (!promise.outer)
        return std::noop_coroutine();
    *promise.innermost = promise.outer;
    return promise.outer;
}

std::coroutine_handle<> Routine::Nested::await_suspend(Handle awaiting) noexcept {
    promise_type& promise = inner.promise();
    promise.time = awaiting.promise().time;
    promise.innermost = awaiting.promise().innermost;
    promise.outer = awaiting;
    *promise.innermost = inner;
    // Returning the handle starts the inner routine at once, without waiting for a frame.
    return inner;
}

void Routine::Nested::await_resume() {
    if (std::exception_ptr failure = inner.promise().failure)
        std::rethrow_exception(failure);
}

}  // namespace quorvane
