#pragma once
// The generic element of a reward list: the item's icon and its amount. Doubling it, after a
// double-reward video has paid, bounces the element, shows the double badge and counts the number up;
// it changes only what is shown, since the bonus is granted by whoever asked for it.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/shown_reward.h"

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;

class UIRewardElement : public Component {
  public:
    static constexpr float kDoubleSeconds = 0.5f;
    static constexpr float kDoubleScale = 1.1f;

    UIRewardElement(Image& icon, Text& amount, Node* doubleBadge = nullptr, Image* background = nullptr)
        : _icon(icon), _amount(amount), _doubleBadge(doubleBadge), _background(background) {}

    void Construct(const ShownReward& reward);
    const ShownReward& Reward() const { return _reward; }
    RectTransform& IconRectTransform() const;
    void HideBackground();
    // Icon, background and amount draw whole past the clip of a scroll view, as when they pop in.
    void DisableMaskable();
    void ApplyDoubleReward();

  private:
    Image& _icon;
    Text& _amount;
    Node* _doubleBadge;
    Image* _background;
    ShownReward _reward;
    TweenHandle _bounce, _count;
};

}  // namespace quorvane
