#pragma once
// The application's five states, one long-lived instance each, made by the project container so that
// each receives its collaborators. Entering a state leaves the current one first, even when it is the
// same; a state that cannot run in this build is refused and the current one stays.

#include "app/states/base_game_state.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace quorvane {

namespace di {
class Container;
}

class GameStateMachine {
  public:
    explicit GameStateMachine(di::Container& container);
    ~GameStateMachine();
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    template <class T>
    void Enter() {
        Enter(GetState<T>());
    }
    template <class T>
    T& GetState() const {
        for (const auto& state : _states)
            if (auto* found = dynamic_cast<T*>(state.get()))
                return *found;
        throw std::logic_error("no such application state");
    }
    template <class T>
    bool IsState() const {
        return dynamic_cast<const T*>(_currentState) != nullptr;
    }
    BaseGameState* CurrentState() const { return _currentState; }

  private:
    void Enter(BaseGameState& state);

    std::vector<std::unique_ptr<BaseGameState>> _states;  // loading, menu, gameplay, arena, endless
    BaseGameState* _currentState = nullptr;
};

}  // namespace quorvane
