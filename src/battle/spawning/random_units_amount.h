#pragma once
// A unit count rolled between the definition's bounds when the building is placed and again before the
// first re-spawn after each fight, so every placement phase shows a fresh group; a restored run keeps what
// it had. Ordinary upgrades cannot raise it: the stat is locked, and only the roll sets its base. A bonus
// from the card collection lifts both bounds; a range upgrade replaces them.

#include "battle/spawning/units_amount_strategy.h"

namespace quorvane {

class RandomUnitsAmount : public UnitsAmountStrategy {
  public:
    RandomUnitsAmount(UnitStats& unitStats, const UnitData& unitData);

    int BonusUnitsAmount() const { return _bonusUnitsAmount; }

    void Initialize() override;
    void OnPlaced(bool isRestore) override;
    void OnFightStarted() override { _isRollPending = true; }
    void PrepareForSpawn() override;
    bool CanIncrease() const override { return false; }
    // "3-5": the bounds with the bonus.
    std::string GetDisplayValue() const override;

    // Caps the count at once; the bounds take effect from the next roll.
    void SetRange(int minUnitsAmount, int maxUnitsAmount);
    void SetBonusUnitsAmount(int bonusUnitsAmount);
    // A new count within the bounds, at once: a range upgrade shows its new group straight away.
    void Roll();

  private:
    void ApplyCap();

    int _minUnitsAmount;
    int _maxUnitsAmount;
    int _bonusUnitsAmount = 0;
    bool _isRollPending = false;
};

}  // namespace quorvane
