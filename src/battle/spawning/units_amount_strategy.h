#pragma once
// How many units a unit-spawn building fields: the final UNITS_AMOUNT of its shared unit, whose behaviour
// the unit's definition picks. The shared-unit factory makes the strategy with Create; the building calls
// OnPlaced when placed and OnFightStarted when a fight begins, the board's re-spawn calls PrepareForSpawn
// before it fields the groups anew, stat upgrades ask CanIncrease whether they would do anything, and the
// building's texts show GetDisplayValue.

#include <memory>
#include <string>

namespace quorvane {

class UnitData;
class UnitStats;

class UnitsAmountStrategy {
  public:
    // A random strategy for a RANDOM definition, the default one otherwise; initialised.
    static std::unique_ptr<UnitsAmountStrategy> Create(UnitStats& unitStats, const UnitData& unitData);

    UnitsAmountStrategy(UnitStats& unitStats, const UnitData& unitData)
        : _unitStats(unitStats), _unitData(unitData) {}
    virtual ~UnitsAmountStrategy() = default;
    UnitsAmountStrategy(const UnitsAmountStrategy&) = delete;
    UnitsAmountStrategy& operator=(const UnitsAmountStrategy&) = delete;

    virtual void Initialize() {}
    // A restored run places its buildings again without changing what they fielded.
    virtual void OnPlaced(bool /*isRestore*/) {}
    virtual void OnFightStarted() {}
    virtual void PrepareForSpawn() {}
    virtual bool CanIncrease() const = 0;
    virtual std::string GetDisplayValue() const = 0;

  protected:
    // The final UNITS_AMOUNT, made from the definition's value on a first read.
    float UnitsAmount() const;

    UnitStats& _unitStats;
    const UnitData& _unitData;
};

}  // namespace quorvane
