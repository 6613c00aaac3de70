#pragma once
// Shows the menu's interruptions one at a time, in priority order, each starting only when the previous
// one has completed. Actions the player asked for run at once outside the order, yet hold the queue until
// they finish; reward overlays pause it while they are up.
//
// One lives per menu scene and dies with it, so events still waiting are dropped. Everything is
// synchronous: an event that completes inside its own Execute lets the next one start in the same call.

#include "engine/base/handle.h"

#include <list>
#include <memory>
#include <vector>

namespace quorvane {

class IQueueEvent;

class EventQueueSystem : public Trackable {
  public:
    // Placed before the first waiting event of lower priority, so equal priorities keep their arrival
    // order; an event already in the list is refused with a warning.
    void Enqueue(std::shared_ptr<IQueueEvent> event);
    // Placed at the head, ahead of a running event: several front insertions run last-in first-out.
    void EnqueueFront(std::shared_ptr<IQueueEvent> event);
    // Runs now, also while paused or beside a running event; nothing queued starts until it completes.
    void ExecuteImmediate(std::shared_ptr<IQueueEvent> event);

    // A running event goes on; when it completes nothing new starts until Resume.
    void Pause() { _isPaused = true; }
    void Resume();

    bool IsPaused() const { return _isPaused; }
    // Waiting or running in the queue's order; events run at once are not counted.
    bool Contains(const IQueueEvent& event) const;
    int RunningEvents() const { return _runningEvents; }
    std::size_t WaitingEvents() const { return _eventQueue.size(); }

  private:
    using Entry = std::list<std::shared_ptr<IQueueEvent>>::iterator;

    bool IsQueued(const IQueueEvent& event) const;
    void ProcessNext();
    void Complete();

    std::list<std::shared_ptr<IQueueEvent>> _eventQueue;
    // Events run at once are held here until they complete: held by their own completion instead, an event
    // that keeps its completion would keep itself alive for ever.
    std::vector<std::shared_ptr<IQueueEvent>> _immediateEvents;
    int _runningEvents = 0;
    bool _isPaused = false;
};

}  // namespace quorvane
