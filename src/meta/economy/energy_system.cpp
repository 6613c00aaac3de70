/*
 * Keeps the energy amount and recovers it from the time elapsed since _lastRecoverTime. Initialize
 * and Tick both reach UpdateEnergy, which grants the whole periods passed and moves that time
 * forward by the same number, while UpdateTimeToRecover derives the wait for the next unit. The
 * maximum is worked out on each call from the configuration and the extension items held, so the
 * inventory has to be loaded before Initialize.
 */
#include "meta/economy/energy_system.h"

#include "engine/base/clock.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/inventory_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvane {

EnergySystem::EnergySystem(const EnergyConfig& config, const InventorySystem& inventory,
                           EconomyAnalytics& analytics, const Clock& clock,
                           std::function<int()> lastAvailableStageIndex)
    : _config(config),
      _inventory(inventory),
      _analytics(analytics),
      _clock(clock),
      _lastAvailableStageIndex(std::move(lastAvailableStageIndex)) {}

void EnergySystem::Initialize() {
    if (!_lastRecoverTime.IsNever()) {
        UpdateEnergy();
        return;
    }
    RefreshRecoveryPeriod();
    _lastRecoverTime = _clock.UtcNow();
    _timeToRecover = {};
    _amount = MaxAmount();
    OnAmountChanged(_amount);
}

void EnergySystem::Tick(double deltaTime) {
    _timer += deltaTime;
    if (_timer >= UpdateRate) {
        UpdateTimeToRecover();
        _timer = 0;
    }
    // Zero means either that a unit is due or that energy is full; UpdateEnergy returns at once in
    // the second case.
    if (_timeToRecover == TimeSpan())
        UpdateEnergy();
}

void EnergySystem::SetAmount(int amount) {
    _amount = amount;
    OnAmountChanged(_amount);
}

void EnergySystem::AddAmount(int amount) {
    _amount += amount;
    OnAmountChanged(_amount);
}

// Raises only the amount. The maximum comes from the inventory, so the extension item must already
// be there for OnMaxAmountChanged to carry the new value.
void EnergySystem::ApplyCapacityExtension(int bonus) {
    _amount += bonus;
    OnAmountChanged(_amount);
    OnMaxAmountChanged(MaxAmount());
}

void EnergySystem::SpendBySession() {
    SpendAmount(_config.SessionPrice(), "spend_energy_fight", "fight");
}

void EnergySystem::SpendAmount(int amount, const std::string& transactionName, const std::string& placement) {
    // Spending from full starts the first recovery period now.
    if (_amount >= MaxAmount())
        _lastRecoverTime = _clock.UtcNow();
    // Below the maximum the recovery time stays as it was, so progress towards the next unit
    // survives the spending.
    _amount = std::max(0, _amount - amount);
    OnAmountChanged(_amount);
    _analytics.TrackEconomy({transactionName, placement, {PriceData(_config.GetEnergyItemData(), amount)}});
}

int EnergySystem::MaxAmount() const {
    return _config.MaxAmount() + GetCapacityBonus();
}

int EnergySystem::GetCapacityBonus() const {
    const InventoryItemData* extension = _config.CapacityExtensionItemData();
    const InventoryItem* held = extension ? _inventory.GetItem(extension->Guid()) : nullptr;
    return held ? held->Amount() : 0;
}

void EnergySystem::RefreshRecoveryPeriod() {
    // The period of the current furthest stage applies to all the time elapsed, even if the stage
    // was unlocked meanwhile. Without a callback the first stage counts.
    _recoverMinutes = _config.GetRecoverMinutes(_lastAvailableStageIndex ? _lastAvailableStageIndex() : 0);
    _fullRecoveryTime = TimeSpan(0, _recoverMinutes, 0);
}

void EnergySystem::UpdateEnergy() {
    if (_amount >= MaxAmount())
        return;
    RefreshRecoveryPeriod();
    if (_recoverMinutes <= 0)
        return;
    const double elapsedMinutes = (_clock.UtcNow() - _lastRecoverTime).TotalMinutes();
    const double periods = std::trunc(elapsedMinutes / _recoverMinutes);
    // Also leaves when the clock was turned back and the elapsed time is negative, keeping the
    // recovery time unchanged.
    if (periods <= 0)
        return;
    // Every elapsed whole period is consumed, also those that the maximum cut off.
    const auto units = static_cast<std::int64_t>(std::min(periods, 1e12));
    const int old = _amount;
    // With a 10-minute period, 47 minutes turn 10 into 14; 27 of 30 stops at 30, and only the 3
    // units gained are reported.
    _amount = static_cast<int>(std::min<std::int64_t>(MaxAmount(), _amount + units));
    OnAmountChanged(_amount);
    if (_amount > old)
        _analytics.TrackEconomy({"recover_energy", "energy", {}},
                                Price{PriceData(_config.GetEnergyItemData(), _amount - old)});
    // Moves by whole periods instead of to now: of those 47 minutes 40 are consumed, and the other
    // 7 count towards the next unit, leaving 3 to wait.
    _lastRecoverTime = _lastRecoverTime + TimeSpan(units * _fullRecoveryTime.Ticks());
    UpdateTimeToRecover();
}

void EnergySystem::UpdateTimeToRecover() {
    if (_amount >= MaxAmount()) {
        _timeToRecover = {};
        return;
    }
    // An overdue unit gives zero rather than a negative time, and that zero is what makes Tick
    // call UpdateEnergy.
    _timeToRecover = std::max(TimeSpan(), _fullRecoveryTime - (_clock.UtcNow() - _lastRecoverTime));
    OnTimeChanged();
}

}  // namespace quorvane
