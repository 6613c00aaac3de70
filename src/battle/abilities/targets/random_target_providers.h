#pragma once
// The providers that pick by chance: a random enemy or ally within the cast range ("combat" channel), a
// point near a random enemy or off the aim line by a random angle (the default stream), and a random point
// of the play field.

#include "battle/abilities/targets/target_provider.h"

namespace quorvane {

// Where random points of the play field come from: the battle camera's view of the field.
class IRandomFieldPoint {
  public:
    virtual ~IRandomFieldPoint() = default;
    virtual glm::vec3 GetRandomPosition() const = 0;
};

// A random enemy unit in range; with none, the owner's own target when it is in range, so that a unit
// attacking a building has something to cast at.
class RandomEnemyTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class RandomAllyTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override;
};

class RandomEnemyRandomizeTargetProvider : public ITargetProvider {
  public:
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override { return _randomEnemyTargetProvider.HasTarget(ability); }

  private:
    RandomEnemyTargetProvider _randomEnemyTargetProvider;
};

class RandomEnemyAngleOffsetTargetProvider : public ITargetProvider {
  public:
    static constexpr float DEFAULT_ANGLE_OFFSET = 5;

    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability& ability) override { return _randomEnemyTargetProvider.HasTarget(ability); }

  private:
    RandomEnemyTargetProvider _randomEnemyTargetProvider;
};

// Without a field to draw from (a fight that has no camera), the owner's own position.
class RandomPositionProvider : public ITargetProvider {
  public:
    explicit RandomPositionProvider(IRandomFieldPoint* field) : _screenEnvironmentBounds(field) {}
    AbilityTargetLocation GetTargetPosition(Ability& ability) override;
    bool HasTarget(Ability&) override { return true; }

  private:
    IRandomFieldPoint* _screenEnvironmentBounds;
};

}  // namespace quorvane
