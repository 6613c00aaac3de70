#pragma once
// One behaviour of a unit: entered, updated once per frame while current, exited.

namespace quorvane {

class IUnitState {
  public:
    virtual ~IUnitState() = default;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
};

}  // namespace quorvane
