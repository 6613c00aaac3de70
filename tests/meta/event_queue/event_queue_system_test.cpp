/*
 * Drives the event queue with fake interruptions and checks which one starts, when, and in what
 * order. A fake writes its name to a shared list when it is executed and then, unless told to
 * complete at once, stays open until the test closes it, so the list is the record of start order.
 * The queue advances inside the completion callback: closing one event can start the next before
 * Close returns. Tests therefore have to close events in the order they start.
 */
#include "meta/event_queue/event_queue_system.h"

#include "engine/base/log.h"
#include "meta/event_queue/queue_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// An interruption that stays open until the test closes it, or closes inside Execute when told to.
class FakeEvent : public IQueueEvent {
  public:
    FakeEvent(std::string name, std::vector<std::string>& started,
              EventPriority priority = EventPriority::Normal, bool completesAtOnce = false)
        : _name(std::move(name)), _started(started), _priority(priority), _completesAtOnce(completesAtOnce) {}

    int Priority() const override { return static_cast<int>(_priority); }
    // The name is logged before onComplete runs, because completing may start the next event
    // inside this call and its name would otherwise land first.
    void Execute(std::function<void()> onComplete) override {
        _started.push_back(_name);
        if (_completesAtOnce)
            onComplete();
        else
            _onComplete = std::move(onComplete);
    }
    void Close() {
        // The callback is moved out before it is called, since completing can run the queue again
        // and hand this same event a new callback. The member is then reset by hand, as a
        // moved-from std::function has an unspecified value.
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        ASSERT_TRUE(done) << _name << " is not running";
        done();
    }
    std::function<void()> TakeCompletion() { return std::exchange(_onComplete, nullptr); }

  private:
    std::string _name;
    std::vector<std::string>& _started;
    EventPriority _priority;
    bool _completesAtOnce;
    std::function<void()> _onComplete;
};

class EventQueueTest : public ::testing::Test {
  protected:
    std::shared_ptr<FakeEvent> Make(std::string name, EventPriority priority = EventPriority::Normal,
                                    bool completesAtOnce = false) {
        return std::make_shared<FakeEvent>(std::move(name), started, priority, completesAtOnce);
    }
    // Events keep a reference to this list, so it is declared before the queue and outlives
    // whatever the queue still holds at teardown.
    std::vector<std::string> started;
    EventQueueSystem queue;
};

using Names = std::vector<std::string>;

TEST_F(EventQueueTest, AnEventEnqueuedIntoAnIdleQueueStartsBeforeEnqueueReturns) {
    queue.Enqueue(Make("popup"));
    EXPECT_EQ(started, Names{"popup"});
    EXPECT_EQ(queue.RunningEvents(), 1);
}

TEST_F(EventQueueTest, WaitingEventsRunByPriorityAndEqualPrioritiesInArrivalOrder) {
    auto running = Make("running");
    queue.Enqueue(running);
    auto low = Make("low", EventPriority::Low), normal1 = Make("normal1"),
         high = Make("high", EventPriority::High), normal2 = Make("normal2");
    queue.Enqueue(low);
    queue.Enqueue(normal1);
    queue.Enqueue(high);
    queue.Enqueue(normal2);
    EXPECT_EQ(started, Names{"running"});  // a higher priority runs next, not at once

    // A close starts the next waiting event at once, so closing an event before its turn would
    // fail the assertion in Close.
    running->Close();
    high->Close();
    normal1->Close();
    normal2->Close();
    EXPECT_EQ(started, (Names{"running", "high", "normal1", "normal2", "low"}));
    low->Close();
    EXPECT_EQ(queue.RunningEvents(), 0);
    EXPECT_EQ(queue.WaitingEvents(), 0u);
}

TEST_F(EventQueueTest, FrontInsertionsRunLastInFirstOutButAHigherPriorityStillPassesThem) {
    auto popup = Make("popup");
    queue.Enqueue(popup);
    auto first = Make("tutorial1"), second = Make("tutorial2"), high = Make("high", EventPriority::High);
    queue.EnqueueFront(first);
    queue.EnqueueFront(second);
    queue.Enqueue(high);  // walks past every node of lower priority, the fronted ones included

    // The line now reads high, tutorial2, tutorial1 behind the open popup: the later front
    // insertion stands ahead of the earlier one.
    popup->Close();
    high->Close();
    second->Close();
    EXPECT_EQ(started, (Names{"popup", "high", "tutorial2", "tutorial1"}));
}

TEST_F(EventQueueTest, TheSameEventTwiceIsRefusedWithAWarningAndKeepsItsPlace) {
    log::Capture capture;
    auto levelUp = Make("levelUp");
    queue.Enqueue(levelUp);
    queue.Enqueue(levelUp);  // running at the head still counts
    queue.EnqueueFront(levelUp);
    EXPECT_TRUE(capture.Contains("Event already in queue: FakeEvent"));
    // The open event counts as waiting too, so 1 means that both repeats were refused.
    EXPECT_EQ(queue.WaitingEvents(), 1u);

    levelUp->Close();
    queue.Enqueue(levelUp);  // once completed it may come again
    EXPECT_EQ(started, (Names{"levelUp", "levelUp"}));
}

TEST_F(EventQueueTest, PauseLetsTheRunningEventFinishAndResumeStartsTheNext) {
    auto popup = Make("popup"), next = Make("next");
    queue.Enqueue(popup);
    queue.Enqueue(next);
    queue.Pause();
    popup->Close();
    EXPECT_EQ(started, Names{"popup"});
    queue.Resume();
    EXPECT_EQ(started, (Names{"popup", "next"}));
}

TEST_F(EventQueueTest, AnImmediateEventRunsWhilePausedAndTheQueueStaysIdleUntilResume) {
    queue.Pause();
    auto chest = Make("chest"), waiting = Make("waiting");
    queue.Enqueue(waiting);
    // The immediate event ignores the pause, but its completion does not lift it, so the waiting
    // one needs Resume.
    queue.ExecuteImmediate(chest);
    EXPECT_EQ(started, Names{"chest"});
    chest->Close();
    EXPECT_EQ(started, Names{"chest"});
    queue.Resume();
    EXPECT_EQ(started, (Names{"chest", "waiting"}));
}

TEST_F(EventQueueTest, AnImmediateEventBesideAQueuedOneHoldsTheNextUntilBothComplete) {
    auto popup = Make("popup"), next = Make("next"), chest = Make("chest");
    queue.Enqueue(popup);
    queue.Enqueue(next);
    queue.ExecuteImmediate(chest);
    EXPECT_EQ(queue.RunningEvents(), 2);
    // Two events are open, and this close brings the count from 2 to 1. The next starts when it
    // reaches 0.
    popup->Close();
    EXPECT_EQ(started, (Names{"popup", "chest"}));
    chest->Close();
    EXPECT_EQ(started, (Names{"popup", "chest", "next"}));
}

TEST_F(EventQueueTest, EventsThatCompleteInsideExecuteChainWithinOneCall) {
    auto popup = Make("popup");
    queue.Enqueue(popup);
    queue.Enqueue(Make("review", EventPriority::Low, true));
    queue.Enqueue(Make("interstitial", EventPriority::High, true));
    popup->Close();
    EXPECT_EQ(started, (Names{"popup", "interstitial", "review"}));
    EXPECT_EQ(queue.RunningEvents(), 0);
    EXPECT_EQ(queue.WaitingEvents(), 0u);
}

TEST_F(EventQueueTest, ASecondCompletionIsIgnoredAndOneAfterTheQueueDiedIsHarmless) {
    log::Capture capture;
    auto popup = Make("popup"), chest = Make("chest"), next = Make("next");
    queue.Enqueue(popup);
    queue.ExecuteImmediate(chest);
    queue.Enqueue(next);
    // With popup and chest open, the first call leaves one running. Were the second counted too,
    // the total would fall to 0 and next would start beside the chest.
    auto completion = popup->TakeCompletion();
    completion();
    completion();  // must not release the queue while the chest is open
    EXPECT_EQ(started, (Names{"popup", "chest"}));
    EXPECT_TRUE(capture.Contains("completed twice"));

    auto late = std::make_unique<EventQueueSystem>();
    auto lingering = Make("lingering");
    late->Enqueue(lingering);
    // The test still holds the event, whose callback now outlives its queue, so Close must run
    // without touching the destroyed system.
    late.reset();
    lingering->Close();
}

}  // namespace
}  // namespace quorvane
