#pragma once
// Runs routines once a frame, after the scenes' Update and before their LateUpdate, in the order they
// were started.
//
// A routine belongs to an owner (a component, or any object that derives from Trackable) and never
// runs again once its owner is gone; its frame is freed at the next step. Start() runs a routine at once
// up to its first wait; one started during a step first resumes on the next frame.
//
//     GetScene().Service<RoutineRunner>()->Start(*this, OpenPendingPage());   // in a component
//     _routines.Start(*this, FadeAndLoad(name));                              // in an injected object

#include "engine/base/handle.h"
#include "engine/loop/routine.h"

#include <cstddef>
#include <vector>

namespace quorvane {

struct FrameTime;

class RoutineRunner {
  public:
    explicit RoutineRunner(const FrameTime& time) : _time(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    void Start(Trackable& owner, Routine routine);
    // Ends every routine of this owner; none of them runs again.
    void StopAll(const Trackable& owner);
    void Step();

    // Routines that have not ended; for tests and diagnostics.
    std::size_t Count() const;

  private:
    struct Entry {
        Routine::Handle outermost;
        Handle<Trackable> owner;
        const Trackable* ownerAddress;
        bool ended = false;
    };

    bool IsDue(const Routine::promise_type& waiting) const;
    void Resume(std::size_t index);
    void Sweep();

    const FrameTime& _time;
    std::vector<Entry> _entries;
    int _depth = 0;  // resumes and steps in progress: frames may not be freed under them
};

}  // namespace quorvane
