/*
 * Pins down what happens when handlers come, go or destroy things while an event is being raised,
 * and how long connections and handles stay valid. Handlers write to locals captured by reference,
 * and the tests compare those records after each stage. A Connection owns its handler's place in
 * the event, so the tests keep connections in variables for as long as the handler should run. The
 * last test covers Handle, which goes stale by a similar rule when its object dies or starts a new
 * life.
 */
#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(Event, HandlersConnectedDuringARaiseWaitAndThoseDisconnectedAreSkipped) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures both by reference. They start out
    // unconnected, which is why the first raise gets past the check on late.
    Connection second, late;
    Connection first = event.Connect([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second.Disconnect();  // later in this very raise: skipped
        // Keeps the second raise from connecting the handler again.
        if (!late.IsConnected())
            late = event.Connect([&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    second = event.Connect([&](int) { calls.push_back("second"); });
    Connection third = event.Connect([&](int value) { calls.push_back("third " + std::to_string(value)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    calls.clear();
    event.Raise(2);
    // The late handler comes last, since handlers run in the order they were connected.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third 2", "late 2"}));
}

TEST(Event, ARaiseInsideARaiseAndAHandlerEndingItsOwnConnectionAreSafe) {
    Event<int> event;
    std::vector<int> seen;
    // Declared before it is assigned so that the handler can capture it.
    Connection self;
    self = event.Connect([&](int depth) {
        seen.push_back(depth);
        if (depth < 2)
            event.Raise(depth + 1);
        else
            self.Disconnect();
    });
    // The raises nest through depths 0, 1 and 2. The handler disconnects at depth 2, while its two
    // outer calls are still running and have yet to return.
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    event.Raise(5);
    EXPECT_EQ(seen.size(), 3u) << "the handler ended itself";
}

TEST(Event, TheOwnerOfTheEventMayBeDestroyedDuringARaise) {
    struct Owner {
        Event<> died;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // The handler holds a reference to the owner pointer, not a share in the owner, so the reset
    // destroys the event in the middle of its own Raise.
    Connection kill = owner->died.Connect([&] { owner.reset(); });
    Connection later = owner->died.Connect([&] { ++after; });
    owner->died.Raise();
    EXPECT_EQ(owner, nullptr);
    // Unlike a handler that was disconnected singly, one whose event dies during the raise is
    // still called.
    EXPECT_EQ(after, 1) << "a raise that began reaches the handlers it began with";
}

TEST(Event, AConnectionEndsWithItsHolder) {
    Event<> event;
    int calls = 0;
    {
        // Leaving this scope destroys the holder, and that alone ends the handler.
        Connections owned;
        owned += event.Connect([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, EndingSomeOfManyHandlersKeepsTheOthersInOrder) {
    Event<int&> event;
    std::vector<int> order;
    std::vector<Connection> connections;
    for (int i = 0; i < 10; ++i)
        connections.push_back(event.Connect([&order, i](int& raised) {
            order.push_back(i);
            ++raised;
        }));
    // Removes the first, the last and a run in the middle, leaving 1, 2, 7 and 8.
    for (int i : {0, 3, 4, 5, 6, 9})
        connections[i].Disconnect();
    EXPECT_FALSE(connections[3].IsConnected());
    EXPECT_TRUE(connections[7].IsConnected());
    EXPECT_EQ(event.HandlerCount(), 4u);
    // A handler added after removals goes to the end and does not fill a freed place.
    connections.push_back(event.Connect([&order](int&) { order.push_back(10); }));
    int raised = 0;
    event.Raise(raised);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 7, 8, 10}));
    // Four of the five handlers add one; the last one added only records its number.
    EXPECT_EQ(raised, 4) << "a reference argument reaches every handler";
}

TEST(Event, AConnectionMayOutliveItsEventAndAReleasedOneKeepsItsHandler) {
    Connection orphan;
    {
        Event<> event;
        orphan = event.Connect([] {});
        EXPECT_TRUE(orphan.IsConnected());
    }
    EXPECT_FALSE(orphan.IsConnected());
    // Disconnecting once the event is gone does nothing.
    orphan.Disconnect();

    Event<> event;
    int calls = 0;
    // Without Release the temporary Connection would end the handler at the end of this statement.
    // Afterwards no Connection is left to end it, so DisconnectAll does.
    event.Connect([&] { ++calls; }).Release();
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.DisconnectAll();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, AHandlerWhoseCapturesEndOtherConnectionsOfItsEventGoesSafely) {
    Event<> event;
    int calls = 0;
    std::vector<Connection> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(event.Connect([&calls] { ++calls; }));
    // Its captures end two other handlers when they are destroyed.
    struct EndsOthers {
        // A plain pointer, so the vector must outlive the captures. The vector is destroyed before
        // the event, which means the event must have let go of them by then.
        std::vector<Connection>* others;
        ~EndsOthers() {
            (*others)[1].Disconnect();
            (*others)[2].Disconnect();
        }
    };
    auto ender = std::make_shared<EndsOthers>(EndsOthers{&others});
    Connection ending = event.Connect([ender] {});
    ender.reset();
    ending.Disconnect();
    event.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.HandlerCount(), 2u);

    // The same from a raise: the handler ends itself, and its captures go once the raise is over.
    auto again = std::make_shared<EndsOthers>(EndsOthers{&others});
    // Connected after the shared object is made, because the temporary passed to make_shared runs
    // the same destructor and would end these two.
    others[1] = event.Connect([&calls] { ++calls; });
    others[2] = event.Connect([&calls] { ++calls; });
    Connection self;
    self = event.Connect([&self, again] { self.Disconnect(); });
    // Leaves the handler's capture as the last owner, so its removal is what runs the destructor.
    again.reset();
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, 4) << "the captures go only when the raise is over";
    calls = 0;
    event.Raise();
    // Handlers 1 and 2 went with the captures; 0 and 3 remain.
    EXPECT_EQ(calls, 2);
    event.DisconnectAll();
    EXPECT_FALSE(event.HasHandlers());
}

struct Pooled : Trackable {
    int value = 0;
};

TEST(Handle, GoesStaleWhenItsObjectDiesOrIsRetiredToAPool) {
    auto object = std::make_unique<Pooled>();
    Handle<Pooled> before(*object);
    EXPECT_EQ(before.Get(), object.get());

    // The object stays alive at the same address, so a handle has to tell one life from the next
    // by more than the pointer.
    object->RetireHandles();  // back to the pool and out again: a new life
    Handle<Pooled> after(*object);
    EXPECT_FALSE(before.IsAlive()) << "a handle to the earlier life";
    EXPECT_EQ(after.Get(), object.get());

    object.reset();
    EXPECT_FALSE(after.IsAlive());
    EXPECT_FALSE(Handle<Pooled>().IsAlive());
}

}  // namespace
}  // namespace quorvane
