#pragma once
// Beams that strike once or from above. A satellite beam is a long box of light from the sky that hits
// everything inside it on a rhythm for the ability's duration, widened by beam-width upgrades against the
// width its look was drawn for, then fades out and releases its object. A sprite blast stretches one sprite
// from the spawn point to the target, hits the target once at the start, then swells, stays and thins away;
// it hides its own node at the end and leaves the release to a sibling.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/abilities/targets/ability_target_location.h"
#include "engine/base/event.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class Animator;
class Collider;
class Node;
class SpriteRenderer;

class SatelliteBeam : public AbilityObjectComponent {
  public:
    static constexpr int MAX_OVERLAP_ENEMIES = 64;
    static constexpr const char* DISAPPEAR = "Disappear";

    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;
    void OnDisabled() override;

    float BeamWidth() const { return _beamWidth; }
    bool IsDisappearing() const { return _isDisappearing; }

  private:
    void Damage();
    void StartDisappearing();
    void OnAbilityDeactivated();

    std::string _disappearVfxName = "Disappear";
    std::string _starsName = "Stars";
    std::vector<std::string> _widthScaleTargetNames{"Beam"};
    float _beamLength = 50;
    float _disappearDuration = 1;
    Animator* _animator = nullptr;
    Node* _disappearVfx = nullptr;
    Node* _stars = nullptr;
    std::vector<Node*> _widthScaleTargets;
    std::vector<glm::vec3> _widthScaleTargetBaseScales;
    AbilityObject* _abilityObject = nullptr;
    std::array<Collider*, MAX_OVERLAP_ENEMIES> _overlapEnemies{};
    float _beamWidth = 0;
    float _remainingDuration = 0;
    float _tickInterval = 0;
    float _currentTickTime = 0;
    bool _isDisappearing = false;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(SatelliteBeam, (AbilityObjectComponent), (), (),
                         (_disappearVfxName, _starsName, _widthScaleTargetNames, _beamLength,
                          _disappearDuration))
};

class SpriteBeamBlast : public AbilityObjectComponent {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    // Replays the blast between the debug points, with no damage.
    void DebugPlay();
    bool IsActive() const { return _isActive; }
    float Zoom() const { return _zoom; }
    float Length() const { return _length; }

  private:
    void Begin(const glm::vec3& start, const glm::vec3& end);
    void ApplyZoom(float zoom);
    float CalculateZoom() const;

    float _zoomInDuration = 0.2f;
    float _stayDuration = 0.5f;
    float _zoomOutDuration = 0.3f;
    float _beamThickness = 1;
    float _lengthMultiplier = 1;
    bool _useDebugPositions = false;
    glm::vec3 _debugStartPosition{0.0f};
    glm::vec3 _debugEndPosition{0.0f, 0.0f, 4.0f};
    SpriteRenderer* _spriteRenderer = nullptr;
    AbilityObject* _abilityObject = nullptr;
    std::optional<AbilityTargetLocation> _targetLocation;
    Node* _beamTransform = nullptr;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    float _length = 0;
    float _zoom = 0;
    float _elapsedTime = 0;
    float _visualDuration = 0;
    bool _isActive = false;
    BOOST_DESCRIBE_CLASS(SpriteBeamBlast, (AbilityObjectComponent), (), (),
                         (_zoomInDuration, _stayDuration, _zoomOutDuration, _beamThickness, _lengthMultiplier,
                          _useDebugPositions, _debugStartPosition, _debugEndPosition))
};

}  // namespace quorvane
