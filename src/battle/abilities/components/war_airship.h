#pragma once
// The war airship: it rises into view, crosses the field in +z with a gentle sway and, while it is over the
// launch band, fires rockets to either side in turn at the ability's live rate. Each rocket plays back a
// precomputed flight from its launcher to a point a little beside the ship and explodes there with the
// ability's damage. A deactivated ability stops the rockets; the ship flies on until it has left the screen.

#include "battle/abilities/objects/ability_object_component.h"
#include "battle/airship/war_airship_rocket_flight.h"
#include "engine/base/event.h"
#include "engine/content/ref.h"
#include "engine/tween/tween_handle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>

namespace quorvane {

class Node;
class SpriteRenderer;
class StatValue;
class TrailRenderer;
class WarAirshipRocket;
struct NodeTemplate;
struct WorldBounds;

class WarAirship : public AbilityObjectComponent {
  public:
    static constexpr float NEAREST_CELL_NEAR_EDGE = 1.0f;
    static constexpr float NEAREST_CELL_FAR_EDGE = 3.0f;
    static constexpr float IMPACT_FORWARD_JITTER = 0.5f;

    void OnCreated() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    bool IsFlying() const { return _isFlying; }
    bool IsLaunching() const { return _isLaunching; }
    int LaunchCount() const { return _launchCount; }
    float CurrentSpeed() const { return _currentSpeed; }
    void SetRocket(const NodeTemplate* rocket) {
        _rocketPrefab.SetGuid(rocket ? "rocket" : "");
        _rocketPrefab.SetTarget(rocket);
    }

  private:
    void Fly(float deltaTime);
    void LaunchTick(float deltaTime);
    void StopLaunching();
    void Launch(const glm::vec3& launchPosition, float sideSign, const glm::vec3& dueShipPosition);
    glm::vec3 ImpactPoint(const glm::vec3& dueShipPosition, float sideSign) const;
    void Finish();

    Ref<NodeTemplate> _rocketPrefab;
    std::string _bodyName = "Body";
    std::string _leftLauncherName = "LeftLauncher";
    std::string _rightLauncherName = "RightLauncher";
    int _rocketPoolSize = 16;
    float _moveSpeed = 2.5f;
    float _takeOffDuration = 0.3f;
    float _appearDuration = 0.35f;
    float _launchDelay = 1;
    float _exitPadding = 3;
    float _launchStartZ = -11;
    float _launchEndZ = 8;
    float _swayAngle = 3;
    float _swayFrequency = 0.5f;
    Node* _body = nullptr;
    Node* _leftLauncher = nullptr;
    Node* _rightLauncher = nullptr;
    std::map<AbilityObject*, WarAirshipRocket*> _rocketCache;
    const WorldBounds* _screenBounds = nullptr;
    AbilityObject* _abilityObject = nullptr;
    StatValue* _rocketsPerSecond = nullptr;
    glm::vec3 _bodyScale{1.0f};
    float _launchCooldown = 0;
    float _flightTime = 0;
    float _currentSpeed = 0;
    int _launchCount = 0;
    bool _isFlying = false;
    bool _isLaunching = false;
    bool _isLaunchingLeft = false;
    Connection _deactivated;
    TweenHandle _appear;
    BOOST_DESCRIBE_CLASS(WarAirship, (AbilityObjectComponent), (), (),
                         (_rocketPrefab, _bodyName, _leftLauncherName, _rightLauncherName, _rocketPoolSize,
                          _moveSpeed, _takeOffDuration, _appearDuration, _launchDelay, _exitPadding,
                          _launchStartZ, _launchEndZ, _swayAngle, _swayFrequency))
};

// The behaviour of a rocket object: not made ready with its object, only launched by its ship.
class WarAirshipRocket : public Component {
  public:
    void OnCreated() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

    void Launch(AbilityObject& abilityObject, const glm::vec3& launchPosition, const glm::vec3& impactPoint,
                const glm::vec3& forward, float sideSign, const glm::vec3& shipVelocity);
    bool IsFlying() const { return _isFlying; }
    float FlightDuration() const { return _flightDuration; }
    const glm::vec3& ImpactPoint() const { return _impactPoint; }

  private:
    void Explode();

    TrailRenderer* _trail = nullptr;
    SpriteRenderer* _sprite = nullptr;
    AbilityObject* _abilityObject = nullptr;
    WarAirshipRocketFlight _flight{};
    WarAirshipRocketFlight::Path _path;
    glm::vec3 _launchPosition{0.0f};
    glm::vec3 _impactPoint{0.0f};
    float _halfLength = 0;
    float _flightDuration = 0;
    float _lifetime = 0;
    bool _isFlying = false;
    BOOST_DESCRIBE_CLASS(WarAirshipRocket, (Component), (), (), ())
};

}  // namespace quorvane
