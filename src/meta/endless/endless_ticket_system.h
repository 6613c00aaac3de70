#pragma once
// The endless tickets: every endless run costs one. Once each local calendar day the count is topped up to
// the daily allowance; rewards and purchases of the ticket item add tickets beyond it, which stay. Days
// missed are not saved up. The count and the date of the last top-up are kept in EndlessModeSave.

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

class EndlessModeConfig;
class InventoryItemData;

class EndlessTicketSystem final : public di::ITickable {
  public:
    static constexpr float UPDATE_RATE = 1.0f;

    explicit EndlessTicketSystem(const EndlessModeConfig& config) : _config(config) {}

    // The daily top-up, then the time to the next one.
    void Initialize();
    // Once a frame, with the time service's delta.
    void Tick() override;
    // The frame's seconds: each whole second runs the top-up and recomputes the time to reset.
    void Advance(float deltaTime);

    // No upper cap.
    void AddAmount(int amount);
    // Never below 0.
    void SpendTicket();
    void SetAmount(int amount);

    const InventoryItemData* TicketItemData() const;
    int MaxTickets() const;
    bool IsMaxTickets() const { return _ticketAmount >= MaxTickets(); }
    bool HasTickets() const { return _ticketAmount > 0; }
    int TicketAmount() const { return _ticketAmount; }
    TimeSpan TimeUntilDailyReset() const { return _timeUntilDailyReset; }

    // Local; Never before the first top-up. Restored with the count from the save.
    DateTime LastGrantDate;

    Event<int> OnAmountChanged;
    Event<> OnTimeChanged;

  private:
    void GrantDailyTickets();
    void UpdateTimeUntilDailyReset();

    const EndlessModeConfig& _config;
    float _updateTimer = 0.0f;
    TimeSpan _timeUntilDailyReset;
    int _ticketAmount = 0;
};

}  // namespace quorvane
