/*
 * Turns elapsed UTC time into tickets. Tick refreshes the countdown about once per UPDATE_RATE,
 * and a countdown of zero lets UpdateTickets grant whole periods, which in turn recomputes the
 * countdown. Both steps measure from _lastRecoverTime, so that value must be restored before
 * Initialize tells a returning profile from a new one.
 */
#include "meta/arena/arena_ticket_system.h"

#include "defs/arena/arena_config.h"
#include "engine/base/clock.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

ArenaTicketSystem::ArenaTicketSystem(const ArenaConfig& arenaConfig, const Clock& clock)
    : _arenaConfig(arenaConfig), _clock(clock) {}

int ArenaTicketSystem::MaxTickets() const {
    return _arenaConfig.MaxTickets();
}

void ArenaTicketSystem::Initialize() {
    _fullRecoverTime = TimeSpan::FromMinutes(_arenaConfig.TicketRecoverMinutes());
    if (_lastRecoverTime != DateTime::Never()) {
        UpdateTickets();
        UpdateTimeToRecover();
        return;
    }
    _lastRecoverTime = _clock.UtcNow();
    _timeToRecover = {};
    _ticketAmount = MaxTickets();
    OnAmountChanged(_ticketAmount);
}

void ArenaTicketSystem::Tick(double deltaTime) {
    _updateTimer += deltaTime;
    if (_updateTimer >= UPDATE_RATE) {
        UpdateTimeToRecover();
        _updateTimer = 0;
    }
    if (_timeToRecover == TimeSpan{})
        UpdateTickets();
}

void ArenaTicketSystem::SpendTicket() {
    // The first recovery period starts when the count drops below the maximum.
    if (IsMaxTickets())
        _lastRecoverTime = _clock.UtcNow();
    // The maximum is tested before this subtraction; afterwards a full count would no longer look
    // full and the period would not restart.
    _ticketAmount = std::max(0, _ticketAmount - 1);
    OnAmountChanged(_ticketAmount);
}

void ArenaTicketSystem::AddAmount(int amount) {
    _ticketAmount += amount;
    OnAmountChanged(_ticketAmount);
}

void ArenaTicketSystem::SetAmount(int amount) {
    _ticketAmount = amount;
    OnAmountChanged(_ticketAmount);
}

void ArenaTicketSystem::UpdateTickets() {
    if (IsMaxTickets())
        return;
    const int minutes = _arenaConfig.TicketRecoverMinutes();
    if (minutes <= 0)
        return;
    const double elapsed = (_clock.UtcNow() - _lastRecoverTime).TotalMinutes();
    // Only whole periods count. With 30-minute periods and 75 minutes elapsed, this gives 2.
    const auto periods = static_cast<int>(std::trunc(elapsed / minutes));
    if (periods <= 0)
        return;  // none yet, or a clock set back before the last recovery
    _ticketAmount = std::min(MaxTickets(), _ticketAmount + periods * RECOVER_AMOUNT);
    OnAmountChanged(_ticketAmount);
    // Advances by the granted periods instead of jumping to now, so the remainder is kept: in that
    // example by 60 minutes, leaving 15 towards the next ticket.
    _lastRecoverTime = _lastRecoverTime.AddMinutes(static_cast<double>(periods) * minutes);
    UpdateTimeToRecover();
}

void ArenaTicketSystem::UpdateTimeToRecover() {
    if (IsMaxTickets()) {
        _timeToRecover = {};
        return;
    }
    _timeToRecover = std::max(TimeSpan{}, _fullRecoverTime - (_clock.UtcNow() - _lastRecoverTime));
    OnTimeChanged();
}

}  // namespace quorvane
