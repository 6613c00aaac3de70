#pragma once
// A chain that jumps from enemy to enemy. Each jump draws a link sprite that grows from the last unit hit
// (the caster for the first) to where the next stood when the jump began; when the head arrives the unit
// is hit, harder with every jump, and the next jump begins. The links stay a moment after their jump and
// go back to their pool oldest first; the chain's object is released when the last has gone.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/combat/damageable.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace quorvane {

class BaseUnit;
class SpriteRenderer;
struct NodeTemplate;

// The link sprite on a link object.
class ChainSegment : public AbilityObjectComponent {
  public:
    void OnCreated() override;
    void ReadyToUse(AbilityObject&) override {}
    quorvane::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }
    // The link's drawn thickness, as authored.
    float Height() const { return _height; }

  private:
    quorvane::SpriteRenderer* _spriteRenderer = nullptr;
    float _height = 0.4f;
    BOOST_DESCRIBE_CLASS(ChainSegment, (AbilityObjectComponent), (), (), (_height))
};

enum class ChainState { Travelling = 0, WaitingForExpiry = 1 };

struct TimedAbilityObject {
    quorvane::AbilityObject* AbilityObject = nullptr;
    float ReleaseTime = 0;
};

class Chain : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    float GetJumpDamageMultiplier() const;
    ChainState State() const { return _state; }
    int RemainingTargets() const { return _remainingTargets; }
    const std::vector<BaseUnit*>& HitEnemies() const { return _hitEnemies; }
    void SetLineSegment(const NodeTemplate* segment) {
        _lineSegmentPrefab.SetGuid(segment ? "segment" : "");
        _lineSegmentPrefab.SetTarget(segment);
    }

  private:
    bool TryBeginNextSegment();
    void UpdateTravel(float deltaTime);
    void UpdateSegmentLength(const glm::vec3& head);
    void OnTargetReached();
    void ReleaseExpiredObjects(std::vector<TimedAbilityObject>& objects);
    ChainSegment* GetCachedChainSegment(AbilityObject& segment);
    void SpawnHitEffect(const glm::vec3& position);
    void FinishChain();
    float Now() const;

    Ref<NodeTemplate> _lineSegmentPrefab;
    float _travelSpeed = 20;
    float _segmentLifetime = 0.35f;
    float _lengthMultiplier = 0.25f;
    int _segmentPoolSize = 8;
    AbilityObject* _abilityObject = nullptr;
    std::vector<TimedAbilityObject> _activeSegments;
    std::vector<BaseUnit*> _hitEnemies;
    std::map<AbilityObject*, ChainSegment*> _segmentCache;
    int _remainingTargets = 0;
    float _castRange = 0;
    float _jumpDamageBonus = 0;
    glm::vec3 _segmentStart{0.0f};
    glm::vec3 _segmentEnd{0.0f};
    glm::vec3 _travelPosition{0.0f};
    AbilityObject* _currentSegment = nullptr;
    ChainSegment* _currentChainSegment = nullptr;
    DamageableHandle _currentTarget;
    DamageableHandle _lastHit;
    float _positionY = 0;
    ChainState _state = ChainState::WaitingForExpiry;
    BOOST_DESCRIBE_CLASS(Chain, (AbilityObjectComponent), (), (),
                         (_lineSegmentPrefab, _travelSpeed, _segmentLifetime, _lengthMultiplier,
                          _segmentPoolSize))
};

}  // namespace quorvane
