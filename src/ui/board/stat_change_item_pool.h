#pragma once
// The floating stat texts over buildings ("ATK: +2", "LVL UP"): pooled, five made when the scene starts
// and more on demand. A text taken out rises and fades in game time; a returned one is detached and
// switched off.

#include "core/pools/object_pool.h"
#include "core/pools/pool_element.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>

namespace quorvane {

class Node;
class Text;
class Theme;

class UIBuildingStatChangeItem : public Component, public IPoolElement {
  public:
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float MOVE_DURATION = 1.2f;

    UIBuildingStatChangeItem(Text& text, Node& home) : _text(text), _home(home) {}

    void SetStatChange(const std::string& text);
    // From the local position, up by the animation offset; the callback when the move ends.
    void RunAnimation(glm::vec3 localPosition, std::function<void()> onFinished);

    void OnPoolGet() override;
    void OnPoolRelease() override;

  private:
    Text& _text;
    Node& _home;
    // Canvas units: about one world unit at the building view.
    glm::vec3 _animationOffset{0, 150, 0};
    TweenHandle _sequence;
};

class StatChangeItemPool {
  public:
    static constexpr int INITIAL_POOL_SIZE = 5;

    // Items are made under the layer's root, switched off.
    StatChangeItemPool(Node& root, const Theme& theme);

    UIBuildingStatChangeItem* Get();
    void Release(UIBuildingStatChangeItem* item);

  private:
    UIBuildingStatChangeItem* Make();

    Node& _root;
    const Theme& _theme;
    std::unique_ptr<ObjectPool<UIBuildingStatChangeItem>> _pool;
};

}  // namespace quorvane
