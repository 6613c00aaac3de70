/*
 * Runs the named countdowns and tells their listeners about them. Tick gathers frame time until a
 * second is reached, then Step takes it off every countdown, updates the listeners of those still
 * running and removes the finished ones. Adding and setting go through Activate, and ending goes
 * through RemoveCooldown, so listeners hear of every change. For saving, remaining seconds become
 * UTC end times and are turned back on loading.
 */
#include "meta/economy/cooldown_system.h"

#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "meta/economy/cooldown_listener.h"

#include <algorithm>

namespace quorvane {

void CooldownListener::UpdateCooldown(double seconds) {
    _time = TimeSpan::FromSeconds(RoundHalfEven(seconds));
    OnTimeChanged(_time);
}

void CooldownListener::SetCooldownStatus(bool isActive) {
    _isActive = isActive;
    OnStatusChanged(isActive);
}

void CooldownSystem::AddCooldown(std::string_view name, double seconds) {
    // A name not yet running starts from 0; one with 30 seconds left that gets 60 more runs for
    // 90.
    Cooldown& cooldown = _cooldowns[std::string(name)];
    cooldown.Seconds += seconds;
    Activate(std::string(name), cooldown.Seconds);
}

void CooldownSystem::SetCooldown(std::string_view name, double seconds) {
    _cooldowns[std::string(name)].Seconds = seconds;
    Activate(std::string(name), seconds);
}

void CooldownSystem::Activate(const std::string& name, double seconds) {
    const auto found = _listeners.find(name);
    if (found == _listeners.end())
        return;
    CooldownListener& listener = *found->second;
    // The time is set before the status, so a handler of OnStatusChanged already reads the new
    // Time().
    listener.UpdateCooldown(seconds);
    listener.SetCooldownStatus(true);
}

void CooldownSystem::RemoveCooldown(std::string_view name) {
    // Erased before the listener is told, so its handler finds the countdown gone and can start it
    // again. The listener is told even if nothing was running.
    _cooldowns.erase(std::string(name));
    const auto found = _listeners.find(std::string(name));
    if (found != _listeners.end())
        found->second->SetCooldownStatus(false);
}

void CooldownSystem::RemoveAllCooldown() {
    // The names are copied first because RemoveCooldown erases from the map this loop would
    // otherwise be walking.
    std::vector<std::string> names;
    for (const auto& [name, cooldown] : _cooldowns)
        names.push_back(name);
    for (const std::string& name : names)
        RemoveCooldown(name);
}

void CooldownSystem::AddListener(CooldownListener& listener) {
    // Replaces an earlier listener of the same name. Only the address is kept, so a listener has
    // to be removed before it is destroyed.
    _listeners[listener.GetCooldownGuid()] = &listener;
    const auto found = _cooldowns.find(listener.GetCooldownGuid());
    if (found != _cooldowns.end())
        Activate(listener.GetCooldownGuid(), found->second.Seconds);
}

void CooldownSystem::RemoveListener(const CooldownListener& listener) {
    const auto found = _listeners.find(listener.GetCooldownGuid());
    // Compares the address as well, so that a listener replaced by a newer one of its name cannot
    // unregister its successor.
    if (found != _listeners.end() && found->second == &listener)
        _listeners.erase(found);
}

void CooldownSystem::Tick(double deltaTime) {
    // A clock turned back gives one negative frame; counting it would hold every countdown still for as
    // long as the clock went back.
    _timer += std::max(0.0, deltaTime);
    // With 0.7 seconds gathered, a frame of 0.4 makes 1.1, and the step takes off the full 1.1; an
    // hour in the background goes off in one step.
    if (_timer < UpdateRate)
        return;
    Step();
    // What piled up beyond the second is not carried over.
    _timer = 0;
}

void CooldownSystem::Step() {
    for (auto it = _cooldowns.begin(); it != _cooldowns.end(); ++it) {
        it.value().Seconds -= _timer;
        if (it->second.Seconds <= 0) {
            // Only noted here, since erasing would disturb the iteration; a finished countdown
            // gets no last time update, just the inactive status.
            _removals.push_back(it->first);
            continue;
        }
        const auto listener = _listeners.find(it->first);
        if (listener != _listeners.end())
            listener->second->UpdateCooldown(it->second.Seconds);
    }
    // A listener may add or remove countdowns, so the list is taken whole first.
    const std::vector<std::string> removals = std::move(_removals);
    _removals.clear();
    for (const std::string& name : removals)
        RemoveCooldown(name);
}

OrderedMap<std::string, DateTime> CooldownSystem::CooldownToRecoveryTime() const {
    const DateTime now = _clock.UtcNow();
    OrderedMap<std::string, DateTime> recoveryTimes;
    for (const auto& [name, cooldown] : _cooldowns)
        recoveryTimes.emplace(name, now + TimeSpan::FromSeconds(cooldown.Seconds));
    return recoveryTimes;
}

void CooldownSystem::RecoveryTimeToCooldown(const OrderedMap<std::string, DateTime>& recoveryTimes) {
    // Cleared first because AddCooldown adds to whatever is left under a name.
    RemoveAllCooldown();
    const DateTime now = _clock.UtcNow();
    // An end 30 seconds in the past comes in as -30, and the step below removes it.
    for (const auto& [name, end] : recoveryTimes)
        AddCooldown(name, (end - now).TotalSeconds());
    Step();
}

double CooldownSystem::GetSeconds(std::string_view name) const {
    const auto found = _cooldowns.find(std::string(name));
    return found != _cooldowns.end() ? found->second.Seconds : 0;
}

}  // namespace quorvane
