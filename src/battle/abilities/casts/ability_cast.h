#pragma once
// How one cast of an ability unfolds in time: how many releases, how far apart, and when it is over. The
// cast state hands over two callbacks, one run per release and one when the cast ends; a cast that is
// interrupted (its ability deactivated, its owner stunned or killed, even by its own release) makes no
// further release and never ends by itself.

#include <functional>

namespace quorvane {

class Ability;

class IAbilityCast {
  public:
    using Callback = std::function<void()>;

    virtual ~IAbilityCast() = default;
    virtual void Cast(Ability& ability, Callback onCastStart, Callback onCastEnd) = 0;
    virtual void Interrupt() = 0;
};

}  // namespace quorvane
