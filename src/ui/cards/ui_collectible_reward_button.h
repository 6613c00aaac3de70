#pragma once
// The claim of a card's one-time unlock reward on its popup: the reward's icon and "+amount". A tap hides
// the button, floats the amount up and away, and then hands the claim to the popup.

#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>

namespace quorvane {

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UIButtonClick;

class UICollectibleRewardButton : public Component {
  public:
    struct Parts {
        UIButtonClick& buttonClick;
        Image& rewardIcon;
        Text& amountText;
        RectTransform& floatingRectTransform;
        CanvasGroup& floatingContainer;
        Image& floatingIcon;
        Text& floatingText;
    };
    static constexpr float kFloatDistance = 100;
    static constexpr float kFloatDuration = 0.8f;
    static constexpr float kFadeOutDuration = 0.3f;

    explicit UICollectibleRewardButton(Parts parts) : _parts(parts) {}

    void Construct(const RewardData& reward, std::function<void()> onClaimed);
    void Hide();

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Claim();

    Parts _parts;
    RewardData _reward;
    std::function<void()> _onClaimed;
    Connection _clicked;
    TweenHandle _animationSequence;
};

}  // namespace quorvane
