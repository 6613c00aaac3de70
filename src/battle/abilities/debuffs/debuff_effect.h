#pragma once
// The pooled effect object a debuff shows on its unit while it lasts: taken when the debuff applies,
// moved along with the unit every tick, returned once when it is removed.

#include <glm/vec3.hpp>

namespace quorvane {

class Ability;
class AbilityObject;
class AbilityObjectPoolContainer;
struct NodeTemplate;

class DebuffEffect {
  public:
    // Nothing is shown without a template or its pool; the debuff still acts.
    void Show(AbilityObjectPoolContainer& pools, const NodeTemplate* effectTemplate, Ability& ability,
              const glm::vec3& position, float scale);
    void Follow(const glm::vec3& position);
    void Hide();

  private:
    AbilityObject* _effect = nullptr;
};

}  // namespace quorvane
