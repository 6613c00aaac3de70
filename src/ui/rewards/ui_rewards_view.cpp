/*
 * Rebuilds a list of reward elements and staggers their pop-in with one delayed scale tween each.
 * Construct fills the element list that ApplyDoubleReward later walks, and its completion event
 * comes either from the last tween or straight from the call.
 */
#include "ui/rewards/ui_rewards_view.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "ui/rewards/ui_reward_element.h"

namespace quorvane {

void UIRewardsView::Construct(const std::vector<ShownReward>& rewards) {
    Node& node = GetNode();
    // Counting down keeps the indexes still to come valid even if a destroyed child leaves the
    // node at once.
    for (std::size_t i = node.ChildCount(); i-- > 0;)
        node.Child(i).Destroy();
    _elements.clear();

    auto* tweens = GetScene().Service<TweenRunner>();
    const bool animated = _settings.appearAnimated && tweens != nullptr;
    for (const ShownReward& reward : rewards)
        if (reward.amount != 0)
            _elements.push_back(&_createElement(node, reward));
    // Raised inside the call, so a listener has to be connected before Construct.
    if (!animated || _elements.empty()) {
        OnAnimationComplete.Raise();
        return;
    }
    for (std::size_t k = 0; k < _elements.size(); ++k) {
        Node& element = _elements[k]->GetNode();
        element.SetLocalScale(0.0f);
        const bool last = k + 1 == _elements.size();
        // With the default settings the third element (k = 2) waits 0.1 + 0.15 * 2 = 0.4 s and is
        // full size at 0.75 s.
        auto& tween =
            tweens->Scale(element, 1.0f, ELEMENT_ANIMATION_DURATION)
                .SetDelay(_settings.initialDelay + _settings.elementAppearDelay * static_cast<float>(k))
                .SetEase(Ease::OutBack)
                .SetUnscaled()
                .SetOwner(*this)
                .OnStart([this] {
                    if (Sound* sound = GetScene().Service<Sound>(); sound && !_settings.appearSound.empty())
                        sound->PlayEffect(_settings.appearSound);
                });
        if (last)
            tween.OnComplete([this] { OnAnimationComplete.Raise(); });
    }
}

void UIRewardsView::ApplyDoubleReward() {
    for (RectTransform* rect : _elements) {
        // An element built on another component gives null here and keeps its amount.
        auto* element = rect->GetNode().GetComponent<UIRewardElement>();
        if (element != nullptr && element->Reward().kind != ShownItemKind::Experience)
            element->ApplyDoubleReward();
    }
}

}  // namespace quorvane
