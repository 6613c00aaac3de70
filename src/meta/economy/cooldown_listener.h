#pragma once
// Watches one named countdown for whoever shows it or reacts to it: whether it runs and how long is left,
// in whole seconds. Its user creates it and registers it with the cooldown system under the name.

#include "engine/base/date_time.h"
#include "engine/base/event.h"

#include <string>

namespace quorvane {

class CooldownListener {
  public:
    explicit CooldownListener(std::string guid) : _guid(std::move(guid)) {}
    CooldownListener(const CooldownListener&) = delete;
    CooldownListener& operator=(const CooldownListener&) = delete;

    const std::string& GetCooldownGuid() const { return _guid; }
    bool IsActive() const { return _isActive; }
    TimeSpan Time() const { return _time; }

    // Rounded to whole seconds, halves to even, then OnTimeChanged.
    void UpdateCooldown(double seconds);
    void SetCooldownStatus(bool isActive);

    Event<bool> OnStatusChanged;
    Event<TimeSpan> OnTimeChanged;

  private:
    std::string _guid;
    bool _isActive = false;
    TimeSpan _time;
};

}  // namespace quorvane
