#pragma once
// How the menu's Play button starts a stage run: it asks for the battle's application state, which the
// application may refuse (the battle scene is not in every build). The application supplies it.

namespace quorvane {

class IGameplayEntry {
  public:
    virtual ~IGameplayEntry() = default;
    // False when the battle state was refused and the menu stays.
    virtual bool EnterGameplay() = 0;
};

}  // namespace quorvane
