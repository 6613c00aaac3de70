#pragma once
// The arena's entry tickets. Every match costs one; below the maximum one comes back per recovery period
// of real time, counted in UTC from the last recovery and kept across restarts, so the periods that passed
// while the game was closed are counted at the next start. Rewards and purchases add tickets beyond the
// maximum, which then do not recover until the count falls below it again.
//
// Saved in "PlayerData" (ArenaTicketAmount, LastArenaTicketRecoverTime); nothing here writes the save.

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace quorvane {

class ArenaConfig;
class Clock;

class ArenaTicketSystem {
  public:
    static constexpr int RECOVER_AMOUNT = 1;
    static constexpr double UPDATE_RATE = 1;  // seconds

    ArenaTicketSystem(const ArenaConfig& arenaConfig, const Clock& clock);

    // After the save is loaded: catches up, or fills a profile that never had tickets to the maximum.
    void Initialize();
    // The frame's wall-clock seconds.
    void Tick(double deltaTime);

    void SpendTicket();
    // Unfloored and uncapped, like the ticket rewards they carry.
    void AddAmount(int amount);
    void SetAmount(int amount);

    int TicketAmount() const { return _ticketAmount; }
    int MaxTickets() const;
    bool IsMaxTickets() const { return _ticketAmount >= MaxTickets(); }
    bool HasTickets() const { return _ticketAmount > 0; }
    TimeSpan TimeToRecover() const { return _timeToRecover; }
    // Never (year 1) before the first start.
    DateTime LastRecoverTime() const { return _lastRecoverTime; }
    void SetLastRecoverTime(DateTime time) { _lastRecoverTime = time; }

    Event<int> OnAmountChanged;
    Event<> OnTimeChanged;

  private:
    void UpdateTickets();
    void UpdateTimeToRecover();

    const ArenaConfig& _arenaConfig;
    const Clock& _clock;
    TimeSpan _fullRecoverTime;
    double _updateTimer = 0;
    DateTime _lastRecoverTime = DateTime::Never();
    TimeSpan _timeToRecover;
    int _ticketAmount = 0;
};

}  // namespace quorvane
