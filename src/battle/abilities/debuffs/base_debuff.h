#pragma once
// A timed condition on one unit, made afresh for each application from the applying ability's stats:
// extra damage taken, a burn, a slow or a stun. Apply does its effect, Remove undoes it completely, and a
// unit holds at most one of each kind.

#include <glm/vec3.hpp>

namespace quorvane {

class BaseUnit;

class BaseDebuff {
  public:
    BaseDebuff(BaseUnit& targetUnit, float duration, bool applySize, bool applyHeightOffset)
        : _duration(duration),
          _applySize(applySize),
          _applyHeightOffset(applyHeightOffset),
          _targetUnit(targetUnit) {}
    virtual ~BaseDebuff() = default;
    BaseDebuff(const BaseDebuff&) = delete;
    BaseDebuff& operator=(const BaseDebuff&) = delete;

    // Counts the duration down by the frame's game time.
    virtual void Tick(float deltaTime) { _duration -= deltaTime; }
    virtual void Apply() = 0;
    virtual void Remove() = 0;
    // Whether this application takes hold at all (a stun's chance).
    virtual bool CanBeApplied() { return true; }

    bool IsFinished() const { return _duration <= 0; }
    BaseUnit& TargetUnit() const { return _targetUnit; }

    // The unit's position, raised by its height when the effect sits on top.
    glm::vec3 GetEffectPosition() const;
    float GetEffectScale() const;

  protected:
    float _duration;
    bool _applySize;
    bool _applyHeightOffset;

  private:
    BaseUnit& _targetUnit;
};

}  // namespace quorvane
