/*
 * Keeps a list of coroutines and resumes each one when its wait is over. Start appends an entry
 * and runs it at once, Step resumes those that are due, and both go through Resume. While _depth
 * is above zero an entry is only marked as ended; Sweep erases it and frees its frame when no
 * resume or step is in progress. That keeps indices into _entries valid while routines start or
 * stop others.
 */
#include "engine/loop/routine_runner.h"

#include "engine/scene/frame_time.h"

#include <algorithm>

namespace quorvane {

RoutineRunner::~RoutineRunner() {
    for (Entry& entry : _entries)
        entry.ended = true;
    _depth = 0;
    Sweep();
}

void RoutineRunner::Start(Trackable& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return;
    Routine::promise_type& promise = handle.promise();
    promise.time = &_time;
    promise.running = handle;
    promise.innermost = &promise.running;
    _entries.push_back({handle, Handle<Trackable>(owner), &owner});
    Resume(_entries.size() - 1);
    if (_depth == 0)
        Sweep();
}

// The address picks the owner, and the IsAlive test keeps out an entry whose owner is gone and
// whose address a new object has taken. A routine may stop its own owner: it runs on to its next
// wait and is freed later.
void RoutineRunner::StopAll(const Trackable& owner) {
    for (Entry& entry : _entries)
        if (entry.ownerAddress == &owner && entry.owner.IsAlive())
            entry.ended = true;
    if (_depth == 0)
        Sweep();
}

void RoutineRunner::Step() {
    ++_depth;
    const std::size_t count = _entries.size();  // those started during the step wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.ended)
            continue;
        if (!entry.owner.IsAlive()) {
            entry.ended = true;
            continue;
        }
        if (IsDue(entry.outermost.promise().innermost->promise()))
            Resume(i);
    }
    --_depth;
    if (_depth == 0)
        Sweep();
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) {
        return !entry.ended && entry.owner.IsAlive();
    }));
}

bool RoutineRunner::IsDue(const Routine::promise_type& waiting) const {
    // With waitFrame 7, frame 7 is refused whatever the kind of wait, and frame 8 reaches the
    // switch.
    if (_time.frame <= waiting.waitFrame)
        return false;
    switch (waiting.wait) {
        case Routine::WaitKind::None:
        case Routine::WaitKind::Frame:
            return true;
        case Routine::WaitKind::Scaled:
            return _time.time >= waiting.deadline;
        case Routine::WaitKind::Unscaled:
            return _time.unscaledTime >= waiting.deadline;
        case Routine::WaitKind::Until:
            return waiting.until();
    }
    return true;
}

void RoutineRunner::Resume(std::size_t index) {
    Routine::Handle innermost = *_entries[index].outermost.promise().innermost;
    innermost.promise().until = nullptr;
    ++_depth;
    innermost.resume();
    --_depth;
    Entry& entry = _entries[index];  // the routine may have started others and moved the list
    // The entry ends with the outermost routine, not with an inner one.
    if (entry.outermost.done())
        entry.ended = true;
}

void RoutineRunner::Sweep() {
    // Taken out of the list first: freeing a frame runs its locals' destructors, which may start or stop
    // routines.
    std::vector<Routine::Handle> finished;
    std::erase_if(_entries, [&](const Entry& entry) {
        if (!entry.ended && entry.owner.IsAlive())
            return false;
        finished.push_back(entry.outermost);
        return true;
    });
    // A destructor run here may lead to a nested Sweep, which no longer finds these handles in the
    // list, so none is destroyed twice.
    for (Routine::Handle handle : finished)
        handle.destroy();
}

}  // namespace quorvane
