#pragma once
// The health bar with its number over a building: enabled by the building in a fight (always for the
// castle), and even then shown only once a building with health of its own has lost some. It draws on the
// scene's building overlay layer, pinned over its node.

#include "battle/buildings/building_views.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/kit/kit.h"

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

class UIBuildingHealthPointIndicator : public Component, public IBuildingHealthIndicator {
  public:
    UIBuildingHealthPointIndicator() = default;
    // Where the bar's centre stands over the node, in world units, and its size in canvas units.
    UIBuildingHealthPointIndicator(glm::vec3 offset, glm::vec2 size) : _offset(offset), _size(size) {}
    ~UIBuildingHealthPointIndicator() override;

    void Initialize(BaseBuilding& building) override;
    void SetEnabled(bool enabled) override;

    void OnCreated() override;
    void OnEnabled() override { UpdateHp(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    bool IsBarVisible() const;
    float BarValue() const { return _barValue; }
    const std::string& HpText() const;

  private:
    void UpdateHp();

    glm::vec3 _offset{0, 0, 1.6f};
    glm::vec2 _size{190, 44};
    Node* _root = nullptr;
    std::unique_ptr<kit::BarParts> _slider;
    BaseBuilding* _building = nullptr;
    bool _isEnabled = false;
    float _barValue = 0;
    Connection _healthChanged;
    BOOST_DESCRIBE_CLASS(UIBuildingHealthPointIndicator, (Component), (), (), (_offset, _size))
};

}  // namespace quorvane
