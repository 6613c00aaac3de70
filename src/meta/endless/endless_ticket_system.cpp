/*
 * Tops up the tickets once per local day and keeps the time left until the next midnight. Both
 * steps run at initialization and again whenever the accumulated frame time reaches the update
 * rate. Changes to the count go through SetAmount, which stops at zero and raises the event even
 * when the value stays the same.
 */
#include "meta/endless/endless_ticket_system.h"

#include "core/time/time_service.h"
#include "meta/endless/endless_mode_config.h"

#include <algorithm>

namespace quorvane {

void EndlessTicketSystem::Initialize() {
    GrantDailyTickets();
    UpdateTimeUntilDailyReset();
}

void EndlessTicketSystem::Tick() {
    Advance(TimeService::DeltaTime());
}

void EndlessTicketSystem::Advance(float deltaTime) {
    _updateTimer += deltaTime;
    if (_updateTimer < UPDATE_RATE)
        return;
    // The excess is dropped: a long frame still runs one pass, which is enough because the grant
    // goes by date.
    _updateTimer = 0.0f;
    GrantDailyTickets();
    UpdateTimeUntilDailyReset();
}

void EndlessTicketSystem::AddAmount(int amount) {
    SetAmount(_ticketAmount + amount);
}

void EndlessTicketSystem::SpendTicket() {
    SetAmount(_ticketAmount - 1);
}

void EndlessTicketSystem::SetAmount(int amount) {
    _ticketAmount = std::max(0, amount);
    OnAmountChanged(_ticketAmount);
}

const InventoryItemData* EndlessTicketSystem::TicketItemData() const {
    return _config.TicketItemData().Get();
}

int EndlessTicketSystem::MaxTickets() const {
    return _config.DailyTickets();
}

void EndlessTicketSystem::GrantDailyTickets() {
    const DateTime today = TimeService::Now().Date();
    // An earlier date, as after the clock is set back, grants nothing either.
    if (LastGrantDate.Date() >= today)
        return;
    // Recorded before the check for a full count, so a day first seen with full tickets uses up
    // its grant, and spending later that day brings no top-up.
    LastGrantDate = today;
    if (_ticketAmount >= MaxTickets())
        return;
    // With an allowance of 5 and 2 tickets held, this is min(5, 7) = 5.
    SetAmount(std::min(MaxTickets(), _ticketAmount + MaxTickets()));
}

void EndlessTicketSystem::UpdateTimeUntilDailyReset() {
    // Real time to the next local midnight, so the night a clock change shortens or lengthens counts down
    // as it passes.
    const DateTime midnight = TimeService::Now().Date().AddDays(1);
    _timeUntilDailyReset = TimeService::LocalToUtc(midnight) - TimeService::UtcNow();
    OnTimeChanged();
}

}  // namespace quorvane
