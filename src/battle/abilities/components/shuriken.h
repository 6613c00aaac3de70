#pragma once
// A throwing star: flies straight, cuts through a number of enemies, each once per throw, and bounces off
// the edges of what the camera sees; the third bounce, or the last cut, ends it. A corner flips both
// directions and counts once.

#include "battle/abilities/components/contact_component.h"
#include "battle/combat/damageable.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

struct WorldBounds;

class Shuriken : public ContactComponent {
  public:
    static constexpr int MAX_WALL_BOUNCES = 3;

    void ReadyToUse(AbilityObject& abilityObject) override;
    void FixedUpdate(float fixedDeltaTime) override;
    int RemainingPenetrations() const { return _remainingPenetrations; }
    int RemainingBounces() const { return _remainingBounces; }
    const glm::vec3& Direction() const { return _direction; }
    // Folds next back into the box and turns the direction; true when that counts as a bounce.
    static bool Bounce(const WorldBounds& box, glm::vec3& next, glm::vec3& direction);

    float speed = 9;

  protected:
    void OnContact(IDamageable& target) override;

  private:
    // Compared only, never reached through.
    std::vector<const IDamageable*> _hitTargets;
    glm::vec3 _direction{0.0f};
    int _remainingPenetrations = 0;
    int _remainingBounces = 0;
    BOOST_DESCRIBE_CLASS(Shuriken, (ContactComponent), (speed), (), ())
};

}  // namespace quorvane
