#pragma once
// Makes a tower cast whenever an allied unit dies while the board fights: any ally, or only the units its
// ability lists, and only while the ability has both a place to cast and something to cast at. Units
// taken away alive (sent back between phases) are no deaths.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class BaseUnit;
class TowerBuilding;
class UnitRepository;

class AllyDeathAbilityCastListener : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetActive(bool active);
    bool IsListening() const { return _isListening; }

  private:
    void OnUnitRemoved(BaseUnit& unit);
    bool IsActivationUnit(const BaseUnit& unit) const;

    TowerBuilding* _towerBuilding = nullptr;
    bool _isListening = false;
    Connection _stateChanged;
    Connection _unitRemoved;
    BOOST_DESCRIBE_CLASS(AllyDeathAbilityCastListener, (Component), (), (), ())
};

}  // namespace quorvane
