#pragma once
// Energy limits how often stages are played. A stage run costs a fixed price; energy comes back one unit
// per recovery period up to the maximum, and grants may raise it beyond. Offline time and live time are
// caught up by one check that counts the whole periods since the last recovery, so a frame of twenty
// hours gives what twenty hours give and no more. The amount and the last recovery time live in the
// player record ("EnergyAmount", "LastEnergyRecoveryTime").

#include "engine/base/date_time.h"
#include "engine/base/event.h"

#include <functional>
#include <string>

namespace quorvane {

class Clock;
class EconomyAnalytics;
class EnergyConfig;
class InventorySystem;

class EnergySystem {
  public:
    static constexpr double UpdateRate = 1;

    // The furthest unlocked stage of the selected mode decides the recovery period; it comes with the
    // stages, so it is asked for.
    EnergySystem(const EnergyConfig& config, const InventorySystem& inventory, EconomyAnalytics& analytics,
                 const Clock& clock, std::function<int()> lastAvailableStageIndex);

    // After every save file is loaded: catches up, or fills a fresh profile to the maximum.
    void Initialize();
    void Tick(double deltaTime);

    // Unclamped; for the loader and debug options.
    void SetAmount(int amount);
    // Granted energy, beyond the maximum if so.
    void AddAmount(int amount);
    void ApplyCapacityExtension(int bonus);
    void SpendBySession();
    void SpendAmount(int amount, const std::string& transactionName, const std::string& placement);

    const EnergyConfig& GetEnergyConfig() const { return _config; }
    int EnergyAmount() const { return _amount; }
    int MaxAmount() const;
    bool IsMaxEnergy() const { return _amount >= MaxAmount(); }
    int GetCapacityBonus() const;
    // Never (year 1) on a profile that never ran.
    DateTime LastRecoverTime() const { return _lastRecoverTime; }
    void SetLastRecoverTime(DateTime time) { _lastRecoverTime = time; }
    TimeSpan TimeToRecover() const { return _timeToRecover; }

    Event<int> OnAmountChanged;
    Event<> OnTimeChanged;
    Event<int> OnMaxAmountChanged;

  private:
    void RefreshRecoveryPeriod();
    void UpdateEnergy();
    void UpdateTimeToRecover();

    const EnergyConfig& _config;
    const InventorySystem& _inventory;
    EconomyAnalytics& _analytics;
    const Clock& _clock;
    std::function<int()> _lastAvailableStageIndex;
    int _amount = 0;
    DateTime _lastRecoverTime = DateTime::Never();
    TimeSpan _timeToRecover;
    int _recoverMinutes = 0;
    TimeSpan _fullRecoveryTime;
    double _timer = 0;
};

}  // namespace quorvane
