#pragma once
// Leaving the battle for the menu, which the application's states answer.

namespace quorvane {

class IRunExit {
  public:
    virtual ~IRunExit() = default;
    virtual void EnterMenu() = 0;
};

}  // namespace quorvane
