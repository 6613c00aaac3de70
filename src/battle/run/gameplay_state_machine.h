#pragma once
// Drives a stage or endless run in the battle scene: it holds one instance of every run state, keyed by
// the state's type, and moves between them. The container of the battle scene makes the states, so each
// receives its collaborators; the two variants differ only in the states of the run's end they register.
//
// Entering a state leaves the current one (also when it is the same), then enters the new one and reports
// the state that is current once its Enter has returned: a state that passes straight on is reported
// under its successor. A run ends once: after an end state, the machine refuses every further transition
// except the one its end state hands over to (an endless surrender goes on to the endless end).

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace quorvane {

class BattleClock;

namespace di {
class Container;
}

class GameplayStateMachine {
  public:
    virtual ~GameplayStateMachine();
    GameplayStateMachine(const GameplayStateMachine&) = delete;
    GameplayStateMachine& operator=(const GameplayStateMachine&) = delete;

    Event<BaseGameplayState&> OnStateEntered;
    Event<BaseGameplayState&> OnStateExited;

    template <class T>
    void Enter() {
        Enter(GetState<T>());
    }
    template <class T>
    bool IsState() const {
        return dynamic_cast<const T*>(_currentState) != nullptr;
    }
    template <class T>
    T& GetState() const {
        const auto found = _states.find(typeid(T));
        if (found == _states.end())
            throw std::logic_error("this run has no such state");
        return static_cast<T&>(*found->second);
    }
    BaseGameplayState* CurrentState() const { return _currentState; }

  protected:
    // The clock that the states' delayed calls run on; none: they cannot wait.
    GameplayStateMachine(di::Container& container, BattleClock* clock);

    // The shared states, then the variant's own. Called by each variant's constructor.
    void RegisterStates();
    virtual void RegisterModeStates() = 0;

    template <class T>
    void RegisterState() {
        RegisterState<T, T>();
    }
    template <class TKey, class TImpl>
    void RegisterState();
    // A state made elsewhere, under its key.
    void RegisterState(std::type_index key, std::unique_ptr<BaseGameplayState> state);

  private:
    void Enter(BaseGameplayState& state);
    void RegisterSharedStates();

    di::Container& _diContainer;
    BattleClock* _clock;
    // Looked up by type only; never walked.
    std::map<std::type_index, std::unique_ptr<BaseGameplayState>> _states;
    BaseGameplayState* _currentState = nullptr;
};

}  // namespace quorvane

#include "engine/di/container.h"

namespace quorvane {

template <class TKey, class TImpl>
void GameplayStateMachine::RegisterState() {
    static_assert(std::is_base_of_v<TKey, TImpl>, "a state is registered under one of its own types");
    RegisterState(typeid(TKey), _diContainer.Make<TImpl>());
}

}  // namespace quorvane
