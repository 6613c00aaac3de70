#pragma once
// One star per level a building has reached, under it on the board; each new star pops in. A building
// whose card has no second level shows none. It draws on the scene's building overlay layer.

#include "battle/buildings/building_views.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class UIBuildingLevelIndicator : public Component, public IBuildingLevelIndicator {
  public:
    static constexpr float POP_OVERSHOOT_SCALE = 1.2f;
    static constexpr float POP_UP_DURATION = 0.2f;
    static constexpr float POP_DOWN_DURATION = 0.15f;
    // Building cards reach at most level index 2.
    static constexpr int PIP_COUNT = 3;

    UIBuildingLevelIndicator() = default;
    explicit UIBuildingLevelIndicator(glm::vec3 offset) : _offset(offset) {}

    void Initialize(BaseBuilding& building) override;
    void SetVisible(bool visible) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Pip i stands for level index i.
    const std::vector<Node*>& LevelIndicators() const { return _levelIndicators; }

  private:
    void UpdateLevelIndicators();

    glm::vec3 _offset{0, 0, -0.2f};
    Node* _root = nullptr;
    std::vector<Node*> _levelIndicators;
    std::vector<TweenHandle> _pops;
    BaseBuilding* _building = nullptr;
    int _previousLevelIndex = -1;
    bool _isVisible = true;
    Connection _levelChanged;
    BOOST_DESCRIBE_CLASS(UIBuildingLevelIndicator, (Component), (), (), (_offset))
};

}  // namespace quorvane
