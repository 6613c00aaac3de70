#pragma once
// A unit that breaks into others when it dies: after its death ability and before it returns to its pool,
// its authored number of units of another definition appear round the spot, each within the spawn radius
// along both ground axes. They come with their side's shared unit, as summons do, with no wave multipliers
// and no summon mark; in a running fight they join it at once.

#include "engine/base/event.h"
#include "engine/content/ref.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class BaseUnit;
class SideUnitSpawnProvider;
class UnitData;

class UnitDeathSpawner : public Component {
  public:
    // Once per clone, before its first life: the battle's pools and shared units of each side.
    void Inject(SideUnitSpawnProvider& sideUnitSpawnProvider);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnDied();

    Ref<UnitData> _unitData;
    int _amount = 1;
    float _spawnRadius = 0.5f;
    BaseUnit* _unit = nullptr;
    SideUnitSpawnProvider* _sideUnitSpawnProvider = nullptr;
    Connection _died;
    BOOST_DESCRIBE_CLASS(UnitDeathSpawner, (Component), (), (), (_unitData, _amount, _spawnRadius))
};

}  // namespace quorvane
