#pragma once
// How the menu's Play button starts a stage run: it enters the battle's application state, which loads
// the battle scene. The application supplies it.

namespace quorvane {

class IGameplayEntry {
  public:
    virtual ~IGameplayEntry() = default;
    virtual void EnterGameplay() = 0;
};

}  // namespace quorvane
