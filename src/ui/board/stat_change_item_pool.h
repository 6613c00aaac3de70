#pragma once
// The floating stat texts over buildings ("ATK: +2", "LVL UP"): pooled, five made when the scene starts
// and more on demand. A text taken out rises in game time, and is lifted a line higher each time a newer
// text of its building appears under it, so that a slowing text never sinks into the next; a returned
// one is detached and switched off.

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
    static constexpr float LIFT_DURATION = 0.15f;

    UIBuildingStatChangeItem(Text& text, Node& home);

    void SetStatChange(const std::string& text);
    // From the local position, up by the animation offset; the callback when the move ends.
    void RunAnimation(glm::vec3 localPosition, std::function<void()> onFinished);
    // Raises the text by the distance, in canvas units, on top of its rise.
    void Lift(float distance);
    Text& StatText() const { return _text; }

    void OnPoolGet() override;
    void OnPoolRelease() override;

  private:
    void ResetLift();

    Text& _text;
    Node& _home;
    // Canvas units: a little over half a cell, so that a text over the top row stays below the header.
    glm::vec3 _animationOffset{0, 125, 0};
    glm::vec3 _textPosition;
    float _lift = 0;
    TweenHandle _sequence, _liftTween;
};

class StatChangeItemPool {
  public:
    static constexpr int INITIAL_POOL_SIZE = 5;
    // A text's box is about one board cell wide, in canvas units; a long text shrinks to fit it, down to
    // the smallest size still readable on a phone.
    static constexpr float ITEM_WIDTH = 176;
    static constexpr float MIN_TEXT_SIZE = 20;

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
