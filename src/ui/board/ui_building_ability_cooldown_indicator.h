#pragma once
// The cooldown bar under a tower: it fills as the tower's main ability comes back and shows only while the
// board fights and the tower has an ability to follow. It draws on the scene's building overlay layer,
// pinned under its node.

#include "battle/buildings/kinds/ability_cooldown_indicator.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/kit/kit.h"

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class AbilityCooldown;

class UIBuildingAbilityCooldownIndicator : public Component, public IAbilityCooldownIndicator {
  public:
    UIBuildingAbilityCooldownIndicator() = default;
    ~UIBuildingAbilityCooldownIndicator() override;

    void Initialize(Ability& ability) override;
    void Initialize(AbilityCooldown& cooldown);
    void SetEnabled(bool enabled) override;

    void OnCreated() override;
    void OnEnabled() override { UpdateVisibility(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    bool IsBarVisible() const { return _isEnabled && _cooldown != nullptr; }
    float BarValue() const { return _barValue; }

  private:
    void SetValue(float value);
    void UpdateVisibility();

    glm::vec3 _offset{0, 0, -0.35f};
    glm::vec2 _size{150, 22};
    Node* _root = nullptr;
    std::unique_ptr<kit::BarParts> _slider;
    AbilityCooldown* _cooldown = nullptr;
    bool _isEnabled = false;
    float _barValue = 0;
    Connections _cooldownEvents;
    BOOST_DESCRIBE_CLASS(UIBuildingAbilityCooldownIndicator, (Component), (), (), (_offset, _size))
};

}  // namespace quorvane
