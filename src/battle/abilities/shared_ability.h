#pragma once
// The run-time data of one ability definition for one holder (a unit type, a placed building): its live
// stats, the debuffs it applies (which upgrades may extend), the object templates it shows and the shared
// data of its cast-on-hit ability. Every ability built from it sees a stat change at once; two holders of
// one definition never share one.

#include "defs/abilities/ability_stats.h"
#include "engine/base/event.h"

#include <memory>
#include <vector>

namespace quorvane {

class AbilityData;
class AbilityObjectPoolContainer;
class BaseDebuffData;
class StatValue;
struct NodeTemplate;

class SharedAbility {
  public:
    SharedAbility(const AbilityData& data, AbilityObjectPoolContainer& pools) : _data(data), _pools(pools) {}

    // An ability without damage of its own takes the owner's, and from then on follows every change of it.
    void InitializeDamage(StatValue& damageValue);
    void InitializeHealAmount(StatValue& healAmountValue);

    const AbilityData& Data() const { return _data; }
    quorvane::AbilityObjectPoolContainer& AbilityObjectPoolContainer() const { return _pools; }
    quorvane::AbilityStats& AbilityStats() { return _stats; }
    std::vector<const BaseDebuffData*>& Debuffs() { return _debuffs; }
    const std::vector<const BaseDebuffData*>& Debuffs() const { return _debuffs; }

    const NodeTemplate* AbilityObjectPrefab = nullptr;
    const NodeTemplate* HitEffectObjectPrefab = nullptr;
    const NodeTemplate* SourceEffectObjectPrefab = nullptr;

    SharedAbility* CastOnHitSharedAbility() const { return _castOnHit.get(); }
    void SetCastOnHitSharedAbility(std::unique_ptr<SharedAbility> shared) { _castOnHit = std::move(shared); }

  private:
    const AbilityData& _data;
    quorvane::AbilityObjectPoolContainer& _pools;
    quorvane::AbilityStats _stats;
    std::vector<const BaseDebuffData*> _debuffs;
    std::unique_ptr<SharedAbility> _castOnHit;
    Connection _damageChanged;
    Connection _healAmountChanged;
};

}  // namespace quorvane
