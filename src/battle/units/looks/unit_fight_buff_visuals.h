#pragma once
// The sign over a unit that a fight-start buff of its building is running: the first running buff's icon
// pops up (a little past full size and back), holds, and shrinks away, while dust rises round the unit
// until the last buff ends. It follows the building record the unit is given at spawn and loses it at
// release, so a pooled unit never shows an earlier building's buff.
//
// The icon and the dust are nodes under the unit; a template that does not author them gets its
// children "BuffIcon" and "BuffDust", when it has them.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

namespace quorvane {

class BaseUnit;
class FightStartBuffTracker;
class ParticleSystem;
class SpriteRenderer;

class UnitFightBuffVisuals : public Component {
  public:
    static constexpr float POP_OVERSHOOT_SCALE = 1.2f;
    static constexpr float POP_UP_DURATION = 0.2f;
    static constexpr float POP_DOWN_DURATION = 0.15f;
    static constexpr float HIDE_DURATION = 0.15f;

    UnitFightBuffVisuals() = default;
    UnitFightBuffVisuals(SpriteRenderer* iconRenderer, ParticleSystem* dustParticles)
        : _iconRenderer(iconRenderer), _dustParticles(dustParticles) {}

    void OnCreated() override;
    void OnDestroyed() override;

    float IconHoldDuration() const;
    bool IsIconVisible() const;
    bool IsBuffActive() const { return _isBuffActive; }

  private:
    void OnBuildingRuntimeChanged();
    void Refresh();
    void ShowIcon();
    void HideIcon();

    SpriteRenderer* _iconRenderer = nullptr;
    float _iconDuration = 2;
    ParticleSystem* _dustParticles = nullptr;
    BaseUnit* _unit = nullptr;
    FightStartBuffTracker* _tracker = nullptr;
    Node* _iconTransform = nullptr;
    glm::vec3 _defaultScale{1};
    bool _isBuffActive = false;
    TweenHandle _iconTween;
    Connection _buildingRuntimeChanged;
    Connection _activeBuffsChanged;
    BOOST_DESCRIBE_CLASS(UnitFightBuffVisuals, (Component), (), (), (_iconDuration))
};

}  // namespace quorvane
