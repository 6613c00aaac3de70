#pragma once
// Ice shards dropped one after another onto authored landing points, each landing hitting the area round
// it; the object goes back to its pool a moment after the last landing. The shards are parts of the
// object, each with its own landing point (named by node path under the rain), falling from an offset.
// A new use cancels whatever the previous one still had scheduled.

#include "battle/abilities/objects/ability_object_component.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class Collider;
class ParticleSystem;
class TrailRenderer;

class IceRainPiece : public Component {
  public:
    void OnCreated() override;
    void Prepare();
    void Drop(const glm::vec3& landing, const glm::vec3& fallOffset, float duration,
              std::function<void()> onLanded);
    Node* Shard() const { return _shard; }

    std::string shard;            // the falling part's node path; empty: this node
    std::string shardSprite;      // the shard's picture, hidden on landing
    std::string impactParticles;  // the splinters played on landing

  private:
    Node* _shard = nullptr;
    Node* _shardSprite = nullptr;
    ParticleSystem* _impactParticles = nullptr;
    std::vector<TrailRenderer*> _trails;
    TweenHandle _fallTween;
    glm::vec3 _startLocalPosition{0.0f};
    BOOST_DESCRIBE_CLASS(IceRainPiece, (Component), (shard, shardSprite, impactParticles), (), ())
};

class IceRain : public AbilityObjectComponent {
  public:
    static constexpr int MaxColliders = 20;

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void DropPiece(int index);
    int LandedCount() const { return _landedCount; }

    std::vector<std::string> landingPoints;  // entry i: the landing point of piece i
    glm::vec3 fallOffset{0.0f, 0.0f, 5.0f};
    float fallDuration = 0.3f;
    float releaseDelay = 0.5f;

  private:
    void ScheduleCall(float delay, std::function<void()> action);
    void KillScheduledCalls();
    void OnPieceLanded(const glm::vec3& position);
    void RadiusDamage(const glm::vec3& position);

    std::vector<IceRainPiece*> _pieces;
    std::vector<Node*> _landingPoints;
    std::vector<TweenHandle> _scheduledCalls;
    std::array<Collider*, MaxColliders> _hitResults{};
    AbilityObject* _abilityObject = nullptr;
    int _landedCount = 0;
    float _hitRadius = 0;
    float _dropInterval = 0;
    BOOST_DESCRIBE_CLASS(IceRain, (AbilityObjectComponent),
                         (landingPoints, fallOffset, fallDuration, releaseDelay), (), ())
};

}  // namespace quorvane
