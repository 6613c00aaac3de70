#pragma once
// A routine: a coroutine that spreads one piece of work over frames, owned by a component or another
// object, and ended with it (see RoutineRunner).
//
//     Routine MenuSceneBootstrapper::OpenPendingPage() {
//         co_await NextFrame();
//         ...
//     }
//
// A routine waits for the next frame, for scaled or unscaled seconds, until a predicate holds
// (`co_await [&] { return IsReady(); };`), until an operation is done (`co_await scenes.LoadAsync(name);`),
// or for another routine to finish. Every wait lasts until a later frame, except for a predicate that
// holds already, which does not wait at all. An exception that leaves a routine passes to the routine
// that awaited it, and ends the outermost one with an error in the log.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace quorvane {

struct FrameTime;

struct NextFrame {};
struct Seconds {
    double seconds;
};
struct UnscaledSeconds {
    double seconds;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, Frame, Scaled, Unscaled, Until };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return Finished{}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame) { return WaitFor(WaitKind::Frame, 0); }
        std::suspend_always await_transform(Seconds delay) {
            return WaitFor(WaitKind::Scaled, delay.seconds);
        }
        std::suspend_always await_transform(UnscaledSeconds delay) {
            return WaitFor(WaitKind::Unscaled, delay.seconds);
        }
        template <class Predicate>
        requires std::is_invocable_r_v<bool, Predicate&>
        auto await_transform(Predicate predicate) {
            struct Awaiter : std::suspend_always {
                bool ready;
                bool await_ready() const noexcept { return ready; }
            };
            if (predicate())
                return Awaiter{{}, true};
            WaitFor(WaitKind::Until, 0);
            until = std::move(predicate);
            return Awaiter{{}, false};
        }
        // An operation that reports IsDone(), held by a shared pointer (a scene load, say).
        template <class Operation>
        requires requires(const Operation& operation) {
            { operation->IsDone() } -> std::convertible_to<bool>;
        }
        auto await_transform(Operation operation) {
            return await_transform([operation] { return operation->IsDone(); });
        }
        auto await_transform(Routine inner) { return Nested(inner.Release()); }

        std::suspend_always WaitFor(WaitKind kind, double seconds);

        // Set by the runner on the outermost routine and copied into those it awaits.
        const FrameTime* time = nullptr;
        Handle* innermost = nullptr;  // the routine of the chain that the runner resumes next
        Handle running;               // the cell that innermost points at, in the outermost routine
        Handle outer;                 // the routine awaiting this one
        std::exception_ptr failure;

        WaitKind wait = WaitKind::None;
        std::uint64_t waitFrame = 0;
        double deadline = 0;
        std::function<bool()> until;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle)
                _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    // Gives the frame up to the runner.
    Handle Release() { return std::exchange(_handle, {}); }

  private:
    explicit Routine(Handle handle) : _handle(handle) {}

    // Resumes the awaiting routine once this one has returned.
    struct Finished {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    // Runs an awaited routine at once, in the chain of the one awaiting it.
    struct Nested {
        explicit Nested(Handle awaited) : inner(awaited) {}
        Nested(Nested&& other) noexcept : inner(std::exchange(other.inner, {})) {}
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;
        ~Nested() {
            if (inner)
                inner.destroy();
        }
        Handle inner;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume();
    };

    Handle _handle;
};

}  // namespace quorvane
