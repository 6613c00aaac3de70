// The run's state machine: order of exits, entries and reports, straight-through states, delayed calls
// that end with their state's visit, and the end of a run, which only an endless surrender may hand on.

#include "battle/run/gameplay_state_machine.h"
#include "battle/combat/battle_clock.h"
#include "engine/di/container.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// The states are registered by type and built without arguments, so they reach the fixture's list
// through this pointer. It must be set before any state is entered or left, because Enter and Exit
// write through it unchecked.
std::vector<std::string>* journal = nullptr;

// Writes its own "enter" and "exit" lines, while the fixture adds "entered" and "exited" from the
// machine's signals. The two kinds together show the order of calls and reports. Delay and
// WhileEntered are made public so that tests can schedule calls from outside the state.
class RecordedState : public BaseGameplayState {
  public:
    explicit RecordedState(std::string name) : _name(std::move(name)) {}
    void Enter() override { journal->push_back("enter " + _name); }
    void Exit() override { journal->push_back("exit " + _name); }
    const std::string& Name() const { return _name; }
    using BaseGameplayState::Delay;
    using BaseGameplayState::WhileEntered;

  private:
    std::string _name;
};

struct Placement : RecordedState {
    Placement() : RecordedState("placement") {}
};
struct Fight : RecordedState {
    Fight() : RecordedState("fight") {}
};
struct Loot : RecordedState {
    Loot() : RecordedState("loot") {}
};
// Passes straight on from its Enter, as the states without work of their own do.
struct PassOn : RecordedState {
    PassOn() : RecordedState("pass") {}
    void Enter() override;
};
struct Defeat : RecordedState {
    Defeat() : RecordedState("defeat") {}
    bool IsRunEnd() const override { return true; }
};
struct EndlessEnd : RecordedState {
    EndlessEnd() : RecordedState("endless end") {}
    bool IsRunEnd() const override { return true; }
};
// A run end that lets go only for EndlessEnd. The check is on the next state's dynamic type, so a
// subclass of EndlessEnd would pass as well.
struct Surrender : RecordedState {
    Surrender() : RecordedState("surrender") {}
    bool IsRunEnd() const override { return true; }
    bool CanHandOverTo(const BaseGameplayState& next) const override {
        return dynamic_cast<const EndlessEnd*>(&next) != nullptr;
    }
};
struct EndlessSurrender : Surrender {};

class TestMachine : public GameplayStateMachine {
  public:
    TestMachine(di::Container& container, BattleClock& clock) : GameplayStateMachine(container, &clock) {
        RegisterState<Placement>();
        RegisterState<Fight>();
        RegisterState<Loot>();
        RegisterState<PassOn>();
        RegisterState<Defeat>();
        RegisterState<EndlessEnd>();
        // Registers EndlessSurrender under the key Surrender, so entering Surrender runs the
        // derived state.
        RegisterState<Surrender, EndlessSurrender>();
    }
    // Nothing to add here, as the constructor registers the states itself.
    void RegisterModeStates() override {}
};

void PassOn::Enter() {
    RecordedState::Enter();
    // This call runs inside the machine's own Enter of PassOn, so Placement is fully entered and
    // reported before the outer call goes on.
    StateMachine().Enter<Placement>();
}

class GameplayStateMachineTest : public ::testing::Test {
  protected:
    // The members depend on each other in declaration order: the tweens need the time, the clock
    // needs both, and the machine needs the container and the clock.
    GameplayStateMachineTest() : tweens(&time), clock(time, tweens), machine(container, clock) {
        journal = &lines;
        connections += machine.OnStateExited.Connect([this](BaseGameplayState& state) {
            lines.push_back("exited " + static_cast<RecordedState&>(state).Name());
        });
        connections += machine.OnStateEntered.Connect([this](BaseGameplayState& state) {
            lines.push_back("entered " + static_cast<RecordedState&>(state).Name());
        });
    }
    ~GameplayStateMachineTest() override { journal = nullptr; }

    // Advances in ticks of 0.1 seconds, rounding a part tick up. The small threshold keeps a
    // leftover of float subtraction from adding a tick, so 0.6 gives six.
    void Step(float seconds) {
        for (float left = seconds; left > 1e-4f; left -= 0.1f) {
            time.delta = time.unscaledDelta = 0.1f;
            time.time += 0.1;
            ++time.frame;
            tweens.Step(time);
        }
    }

    std::vector<std::string> lines;
    FrameTime time;
    TweenRunner tweens;
    BattleClock clock;
    di::Container container;
    TestMachine machine;
    Connections connections;
};

TEST_F(GameplayStateMachineTest, LeavesTheCurrentStateBeforeEnteringTheNext) {
    machine.Enter<Placement>();
    machine.Enter<Fight>();
    EXPECT_EQ(lines, (std::vector<std::string>{"enter placement", "entered placement", "exit placement",
                                               "exited placement", "enter fight", "entered fight"}));
    EXPECT_TRUE(machine.IsState<Fight>());
    EXPECT_FALSE(machine.IsState<Placement>());
}

TEST_F(GameplayStateMachineTest, AStateThatPassesOnIsReportedUnderItsSuccessorTwice) {
    machine.Enter<PassOn>();
    // The inner Enter reports placement, and then the outer one reports whatever state is current,
    // which is placement again. "entered pass" never appears, so a listener cannot rely on seeing
    // such a state.
    EXPECT_EQ(lines, (std::vector<std::string>{"enter pass", "exit pass", "exited pass", "enter placement",
                                               "entered placement", "entered placement"}));
    EXPECT_TRUE(machine.IsState<Placement>());
}

TEST_F(GameplayStateMachineTest, EnteringTheCurrentStateLeavesAndEntersItAgain) {
    machine.Enter<Fight>();
    lines.clear();
    machine.Enter<Fight>();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"exit fight", "exited fight", "enter fight", "entered fight"}));
}

TEST_F(GameplayStateMachineTest, IsStateTestsTheInstanceAndAStateIsFoundUnderItsKey) {
    machine.Enter<Surrender>();
    EXPECT_TRUE(machine.IsState<Surrender>());
    EXPECT_TRUE(machine.IsState<EndlessSurrender>());
    EXPECT_NE(dynamic_cast<EndlessSurrender*>(&machine.GetState<Surrender>()), nullptr);
    // Lookup goes by the registered key alone, so the derived type is not found although its
    // instance is the current state.
    EXPECT_THROW(machine.GetState<EndlessSurrender>(), std::logic_error);
}

TEST_F(GameplayStateMachineTest, ADelayedCallRunsOnlyWhileItsVisitLasts) {
    auto& fight = machine.GetState<Fight>();
    int calls = 0;
    machine.Enter<Fight>();
    fight.Delay(0.5f, [&] { ++calls; });
    Step(0.6f);
    EXPECT_EQ(calls, 1);

    fight.Delay(0.5f, [&] { ++calls; });
    // Wraps a call so that it does nothing once this visit is over. It is invoked below after
    // Fight has been left and entered again.
    const auto camera = fight.WhileEntered([&] { ++calls; });
    machine.Enter<Loot>();
    machine.Enter<Fight>();  // a new visit: the old one's calls stay dead
    Step(1.0f);
    camera();
    // Still the one call from the first delay: neither the second delay nor the wrapped call ran,
    // even though the same state object is current again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(machine.IsState<Fight>());
}

TEST_F(GameplayStateMachineTest, AnEndedRunIgnoresEveryFurtherTransition) {
    machine.Enter<Fight>();
    machine.Enter<Defeat>();
    lines.clear();
    machine.Enter<Loot>();
    // Even entering the same end state again is refused, unlike an ordinary state, which is left
    // and re-entered.
    machine.Enter<Defeat>();
    machine.Enter<Surrender>();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(machine.IsState<Defeat>());
}

TEST_F(GameplayStateMachineTest, AnEndlessSurrenderHandsOverToTheEndlessEndOnly) {
    machine.Enter<Surrender>();
    // Refused, because Surrender hands over to EndlessEnd only.
    machine.Enter<Defeat>();
    EXPECT_TRUE(machine.IsState<Surrender>());
    machine.Enter<EndlessEnd>();
    EXPECT_TRUE(machine.IsState<EndlessEnd>());
    // EndlessEnd is a run end with no successor of its own, so there is no way back.
    machine.Enter<Surrender>();
    EXPECT_TRUE(machine.IsState<EndlessEnd>());
}

}  // namespace
}  // namespace quorvane
