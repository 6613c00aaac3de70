#pragma once
// The generic element of a reward list: the item's icon and its amount; a tap tells of the item in the
// item message, when the element has one. Doubling it, after a
// double-reward video has paid, bounces the element, shows the double badge and counts the number up;
// it changes only what is shown, since the bonus is granted by whoever asked for it.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/shown_reward.h"

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UIItemMessage;

class UIRewardElement : public Component {
  public:
    static constexpr float kDoubleSeconds = 0.5f;
    static constexpr float kDoubleScale = 1.1f;

    UIRewardElement(Image& icon, Text& amount, Node* doubleBadge = nullptr, Image* background = nullptr,
                    UIButtonClick* button = nullptr, UIItemMessage* itemMessage = nullptr)
        : _icon(icon),
          _amount(amount),
          _doubleBadge(doubleBadge),
          _background(background),
          _button(button),
          _itemMessage(itemMessage) {}

    void Construct(const ShownReward& reward);
    const ShownReward& Reward() const { return _reward; }
    RectTransform& IconRectTransform() const;
    void HideBackground();
    // Icon, background and amount draw whole past the clip of a scroll view, as when they pop in.
    void DisableMaskable();
    void ApplyDoubleReward();

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Image& _icon;
    Text& _amount;
    Node* _doubleBadge;
    Image* _background;
    UIButtonClick* _button;
    UIItemMessage* _itemMessage;
    ShownReward _reward;
    TweenHandle _bounce, _count;
    Connection _clicked;
};

}  // namespace quorvane
