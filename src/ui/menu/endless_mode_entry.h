#pragma once
// How the endless popup's Play starts an endless run: it enters the endless run's application state,
// which spends the ticket and loads the battle scene. The application supplies it.

namespace quorvane {

class IEndlessModeEntry {
  public:
    virtual ~IEndlessModeEntry() = default;
    virtual void EnterEndlessMode() = 0;
};

}  // namespace quorvane
