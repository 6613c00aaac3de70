#pragma once
// A building's unit grows with its building's board bonus: each scaler follows one kind of count tracker
// of the unit's building record and tweens its target to base x (1 + growth x count), capped where the
// kind has a maximum. They change looks only; the bonus's stat effects are the building trackers' own.
// A unit without a building (a summon, a wave enemy) keeps its template scale.
//
// The kinds differ in their tracker, growth, cap, base (read from the target or 1) and what a release
// leaves: the empty-neighbour scaler keeps its last scale, the others go back to their base.

#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace quorvane {

class BaseUnit;
class Node;

class UnitBonusScaler : public Component {
  public:
    static constexpr float ScaleDuration = 0.3f;

    // Once per clone, before its first life; none: the unit is never scaled.
    void Inject(IBuildingBonusTrackers* bonusTrackers) { _bonusTrackers = bonusTrackers; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Node* ScaleTarget() const { return _target; }
    float BaseScale() const { return _baseScale; }

  protected:
    virtual BuildingCountBonusKind Kind() const = 0;
    virtual float Growth() const = 0;
    virtual std::optional<float> MaxScale() const = 0;
    virtual bool ReadsBaseFromTarget() const = 0;
    virtual bool ResetsOnDisable() const = 0;

    // The node path of the scaled part under this one; empty: this node.
    std::string _scaleTarget;

  private:
    void Initialize();
    void Apply(int count);

    Node* _target = nullptr;
    BaseUnit* _unit = nullptr;
    IBuildingBonusTrackers* _bonusTrackers = nullptr;
    float _baseScale = 1;
    Connection _buildingChanged;
    Connection _countChanged;
    BOOST_DESCRIBE_CLASS(UnitBonusScaler, (Component), (), (_scaleTarget), ())
};

class UnitAdjacentBuildingScaler : public UnitBonusScaler {
  protected:
    BuildingCountBonusKind Kind() const override { return BuildingCountBonusKind::ADJACENT_BUILDINGS; }
    float Growth() const override { return _scalePerAdjacentBuilding; }
    std::optional<float> MaxScale() const override { return _maxScale; }
    bool ReadsBaseFromTarget() const override { return true; }
    bool ResetsOnDisable() const override { return true; }

  private:
    float _scalePerAdjacentBuilding = 0.1f;
    float _maxScale = 2;
    BOOST_DESCRIBE_CLASS(UnitAdjacentBuildingScaler, (UnitBonusScaler), (), (),
                         (_scalePerAdjacentBuilding, _maxScale))
};

class UnitAdjacentUnitsScaler : public UnitBonusScaler {
  protected:
    BuildingCountBonusKind Kind() const override { return BuildingCountBonusKind::ADJACENT_UNITS; }
    float Growth() const override { return _scalePerAdjacentUnit; }
    std::optional<float> MaxScale() const override { return _maxScale; }
    bool ReadsBaseFromTarget() const override { return false; }
    bool ResetsOnDisable() const override { return true; }

  private:
    float _scalePerAdjacentUnit = 0.01f;
    float _maxScale = 2;
    BOOST_DESCRIBE_CLASS(UnitAdjacentUnitsScaler, (UnitBonusScaler), (), (),
                         (_scalePerAdjacentUnit, _maxScale))
};

class UnitEmptyNeighborScaler : public UnitBonusScaler {
  protected:
    BuildingCountBonusKind Kind() const override { return BuildingCountBonusKind::EMPTY_NEIGHBORS; }
    float Growth() const override { return _scalePerEmptyCell; }
    std::optional<float> MaxScale() const override { return std::nullopt; }
    bool ReadsBaseFromTarget() const override { return false; }
    bool ResetsOnDisable() const override { return false; }

  private:
    float _scalePerEmptyCell = 0.1f;
    BOOST_DESCRIBE_CLASS(UnitEmptyNeighborScaler, (UnitBonusScaler), (), (), (_scalePerEmptyCell))
};

class UnitGridBuildingScaler : public UnitBonusScaler {
  protected:
    BuildingCountBonusKind Kind() const override { return BuildingCountBonusKind::GRID_BUILDINGS; }
    float Growth() const override { return _scalePerBuilding; }
    std::optional<float> MaxScale() const override { return _maxScale; }
    bool ReadsBaseFromTarget() const override { return true; }
    bool ResetsOnDisable() const override { return true; }

  private:
    float _scalePerBuilding = 0.1f;
    float _maxScale = 2;
    BOOST_DESCRIBE_CLASS(UnitGridBuildingScaler, (UnitBonusScaler), (), (), (_scalePerBuilding, _maxScale))
};

}  // namespace quorvane
