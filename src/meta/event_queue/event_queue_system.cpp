/*
 * Runs events from the head of a list and counts those in progress. Enqueuing or resuming starts
 * the head only when that count is 0; otherwise Complete does so once the last running event ends.
 * Completions reach the queue through a handle, so a late one finds no queue instead of a dead
 * one.
 */
#include "meta/event_queue/event_queue_system.h"

#include "engine/base/log.h"
#include "engine/content/kind_registry.h"
#include "meta/event_queue/queue_event.h"

#include <typeindex>

namespace quorvane {

namespace {

// A completion must count once: a second call would release the queue while another event still runs.
// It may also come after the menu scene, and its queue, are gone.
std::function<void()> OnceWhileAlive(EventQueueSystem& queue, std::function<void(EventQueueSystem&)> done) {
    return [queue = Handle<EventQueueSystem>(queue), done = std::move(done), called = false]() mutable {
        if (called) {
            log::Warn("[EventQueueSystem] An event completed twice; the second completion is ignored");
            return;
        }
        // Set before the callback, which may start further events in this same call.
        called = true;
        if (EventQueueSystem* alive = queue.Get())
            done(*alive);
    };
}

}  // namespace

bool EventQueueSystem::IsQueued(const IQueueEvent& event) const {
    if (!Contains(event))
        return false;
    log::Warn("Event already in queue: {}", ShortTypeName(typeid(event)));
    return true;
}

// Compares addresses, so two separate events of the same kind can both wait.
bool EventQueueSystem::Contains(const IQueueEvent& event) const {
    for (const auto& queued : _eventQueue)
        if (queued.get() == &event)
            return true;
    return false;
}

void EventQueueSystem::Enqueue(std::shared_ptr<IQueueEvent> event) {
    if (!event || IsQueued(*event))
        return;
    const int priority = event->Priority();
    auto at = _eventQueue.begin();
    // Passing equal priorities keeps arrival order: a 1 added to 2, 1, 0 lands just before the 0.
    while (at != _eventQueue.end() && (*at)->Priority() >= priority)
        ++at;
    _eventQueue.insert(at, std::move(event));
    if (_runningEvents == 0)
        ProcessNext();
}

void EventQueueSystem::EnqueueFront(std::shared_ptr<IQueueEvent> event) {
    if (!event || IsQueued(*event))
        return;
    // With A running, adding B and then C gives C, B, A; when A completes, C starts first.
    _eventQueue.push_front(std::move(event));
    if (_runningEvents == 0)
        ProcessNext();
}

void EventQueueSystem::ExecuteImmediate(std::shared_ptr<IQueueEvent> event) {
    if (!event)
        return;
    // Raised before Execute, since the event may complete inside it. Beside a running queued event
    // the count is 2, and both must complete before the queue moves on.
    ++_runningEvents;
    _immediateEvents.push_back(event);
    IQueueEvent* running = event.get();
    event->Execute(OnceWhileAlive(*this, [running](EventQueueSystem& queue) {
        std::erase_if(queue._immediateEvents, [&](const auto& held) { return held.get() == running; });
        queue.Complete();
    }));
}

void EventQueueSystem::Resume() {
    if (!_isPaused)
        return;
    _isPaused = false;
    // If something still runs, its completion starts the next event instead.
    if (_runningEvents == 0)
        ProcessNext();
}

void EventQueueSystem::ProcessNext() {
    if (_isPaused || _eventQueue.empty())
        return;
    _runningEvents = 1;
    const Entry current = _eventQueue.begin();
    // This copy keeps the event alive when its completion erases the list entry while Execute is
    // still on the stack.
    std::shared_ptr<IQueueEvent> event = *current;
    // The running event stays in the list, wherever later insertions move it, until it completes.
    event->Execute(OnceWhileAlive(*this, [current](EventQueueSystem& queue) {
        // Erased before Complete, or ProcessNext could pick the finished event again. List
        // iterators survive insertions, so the entry is found even when it is no longer the head.
        queue._eventQueue.erase(current);
        queue.Complete();
    }));
}

void EventQueueSystem::Complete() {
    --_runningEvents;
    if (_runningEvents <= 0)
        ProcessNext();
}

}  // namespace quorvane
