#pragma once
// Every running countdown of the meta game, under a name: purchase slots, daily rewards, quick patrol,
// the streak quest, the endless cycle. Countdowns run in wall-clock seconds, advance once per accumulated
// second by the whole time accumulated, and survive restarts as UTC end times in the player record.
//
// A countdown exists exactly while it is in the map, and reaches the one listener of its name on every
// add, set and registration. A single step may be many hours long (time in the background), so seconds
// are doubles and a step simply subtracts what passed.

#include "core/values/time_data.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Clock;
class CooldownListener;

struct Cooldown {
    double Seconds = 0;
};

class CooldownSystem {
  public:
    static constexpr double UpdateRate = 1;

    explicit CooldownSystem(const Clock& clock) : _clock(clock) {}
    CooldownSystem(const CooldownSystem&) = delete;
    CooldownSystem& operator=(const CooldownSystem&) = delete;

    void AddCooldown(std::string_view name, double seconds);
    void AddCooldown(std::string_view name, const TimeData& time) { AddCooldown(name, time.TotalSeconds()); }
    void AddCooldown(std::string_view name, TimeSpan time) { AddCooldown(name, time.TotalSeconds()); }
    void SetCooldown(std::string_view name, double seconds);
    void RemoveCooldown(std::string_view name);
    void RemoveAllCooldown();

    // One listener per name; a running countdown reaches it at once.
    void AddListener(CooldownListener& listener);
    // The countdown goes on.
    void RemoveListener(const CooldownListener& listener);

    // Frame step with the wall-clock seconds since the last frame.
    void Tick(double deltaTime);

    // The player record's member "CooldownRecoveryTime": name -> UTC end.
    OrderedMap<std::string, DateTime> CooldownToRecoveryTime() const;
    // Countdowns that ended while the game was closed are gone at once, and raise nothing.
    void RecoveryTimeToCooldown(const OrderedMap<std::string, DateTime>& recoveryTimes);

    bool HasCooldown(std::string_view name) const { return _cooldowns.count(std::string(name)) > 0; }
    // Remaining seconds; 0 when the countdown does not run.
    double GetSeconds(std::string_view name) const;

  private:
    void Activate(const std::string& name, double seconds);
    void Step();

    const Clock& _clock;
    OrderedMap<std::string, Cooldown> _cooldowns;
    OrderedMap<std::string, CooldownListener*> _listeners;
    std::vector<std::string> _removals;
    double _timer = 0;
};

}  // namespace quorvane
