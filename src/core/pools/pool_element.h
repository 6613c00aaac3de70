#pragma once
// What a pooled object is told when it is handed out and when it goes back: a scene object shows itself
// and hides itself again here.

namespace quorvane {

class IPoolElement {
  public:
    virtual ~IPoolElement() = default;
    virtual void OnPoolGet() = 0;
    virtual void OnPoolRelease() = 0;
};

}  // namespace quorvane
