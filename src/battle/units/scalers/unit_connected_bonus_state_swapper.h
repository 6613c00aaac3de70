#pragma once
// A building's unit shows whether its building's connection bonus is on: the default look while it is
// off (and for a unit without a building), the active look while it is on. Looks only; the bonus's stat
// effects are the building tracker's own.

#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class BaseUnit;
class Node;

class UnitConnectedBonusStateSwapper : public Component {
  public:
    // Once per clone, before its first life; none: the default look stays.
    void Inject(IBuildingBonusTrackers* bonusTrackers) { _bonusTrackers = bonusTrackers; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Initialize();
    void ApplyState(bool isActive);

    // Node paths of the two looks under this one.
    std::string _defaultState;
    std::string _activeState;
    Node* _defaultNode = nullptr;
    Node* _activeNode = nullptr;
    BaseUnit* _unit = nullptr;
    IBuildingBonusTrackers* _bonusTrackers = nullptr;
    Connection _buildingChanged;
    Connection _activeChanged;
    BOOST_DESCRIBE_CLASS(UnitConnectedBonusStateSwapper, (Component), (), (), (_defaultState, _activeState))
};

}  // namespace quorvane
