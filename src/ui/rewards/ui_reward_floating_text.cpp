/*
 * Queues claimed rewards and shows them one at a time as rising, fading texts drawn from a fixed
 * set of elements. ClaimReward fills the queue, and DisplayNextReward plays the front entry and
 * schedules itself while more wait. An element's active flag marks it as busy: Play sets it and
 * the end of its sequence clears it, which frees the element for Take.
 */
#include "ui/rewards/ui_reward_floating_text.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace quorvane {

void UIRewardFloatingTextElement::Play(const ShownReward& reward, glm::vec2 position) {
    // The element may be reused in mid-rise; the old sequence would otherwise keep moving it and
    // hide it early.
    _sequence.Kill();
    Node& node = GetNode();
    node.SetActive(true);
    _icon.SetSprite(reward.icon);
    _amount.SetText("+" + FormatCompact(static_cast<int>(reward.amount)));
    RectTransform& rect = *node.GetComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    node.SetLocalScale(_settings.startScale);
    _canvasGroup.SetAlpha(0);

    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    CanvasGroup& group = _canvasGroup;
    // The getter and setter run long after this call returns, so they refer to the canvas group
    // itself and not to a local copy.
    const auto fade = [&](float to, float duration) -> Tween& {
        return tweens->To<float>([&group] { return group.Alpha(); },
                                 [&group](const float& a) { group.SetAlpha(a); }, to, duration);
    };
    // With the default settings the text rises 160 units in 1 s, grows from 0.6 to full size in
    // 0.25 s, fades in over 0.15 s and starts fading out at 1 - 0.4 = 0.6 s. The lower bound of 0
    // covers a fade-out longer than the rise. Hiding comes last, once everything inserted has
    // ended.
    Sequence& sequence = tweens->CreateSequence();
    sequence
        .Insert(0, tweens
                       ->To<float>([&rect] { return rect.AnchoredPosition().y; },
                                   [&rect](const float& y) {
                                       rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                                   },
                                   position.y + _settings.floatDistance, _settings.floatDuration)
                       .SetEase(Ease::OutCubic))
        .Insert(0, tweens->Scale(node, 1.0f, _settings.scaleDuration).SetEase(Ease::OutBack))
        .Insert(0, fade(1, _settings.fadeInDuration))
        .Insert(std::max(0.0f, _settings.floatDuration - _settings.fadeOutDuration),
                fade(0, _settings.fadeOutDuration))
        .AppendCallback([this] { GetNode().SetActive(false); });
    sequence.SetUnscaled().SetOwner(*this);
    _sequence = sequence;
}

UIRewardFloatingText::UIRewardFloatingText(RectTransform& parentLayout, ElementFactory createElement,
                                           float cycleInterval)
    : _parentLayout(parentLayout), _createElement(std::move(createElement)), _cycleInterval(cycleInterval) {}

void UIRewardFloatingText::OnCreated() {
    while (_elements.size() < POOL_SIZE) {
        UIRewardFloatingTextElement& element = _createElement(_parentLayout);
        element.GetNode().SetActive(false);
        _elements.push_back(&element);
    }
}

void UIRewardFloatingText::ClaimReward(const std::vector<ShownReward>& rewards) {
    // The position is fixed when the claim is made, so entries that wait keep it even if the
    // source moves or goes away. Without a source they start at the local origin.
    glm::vec2 position{0.0f};
    if (_sourceContainer != nullptr)
        position = _parentLayout.CanvasToLocal(_sourceContainer->CanvasBounds().Center());
    _sourceContainer = nullptr;
    for (const ShownReward& reward : rewards)
        _queue.emplace_back(reward, position);
    // A pending call will reach the new entries in turn; starting here as well would run two
    // chains over one queue.
    if (!_delayedCall.IsActive())
        DisplayNextReward();
}

UIRewardFloatingTextElement& UIRewardFloatingText::Take() {
    // At the default timings one queue has at most three texts up at once, starting at 0, 0.4 and
    // 0.8 s, as the first is done after 1 s.
    for (UIRewardFloatingTextElement* element : _elements)
        if (!element->GetNode().IsActiveSelf())
            return *element;
    // All five are rising: the oldest gives way, as a full pool keeps no more.
    return *_elements.front();
}

void UIRewardFloatingText::DisplayNextReward() {
    _delayedCall = {};
    if (_queue.empty())
        return;
    // This copies the entry, so it stays valid after the pop.
    auto [reward, position] = _queue.front();
    _queue.pop_front();
    Take().Play(reward, position);
    // Nothing is scheduled for an empty queue, so the next claim shows its first text at once.
    if (_queue.empty())
        return;
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _delayedCall = tweens->DelayedCall(
            _cycleInterval, [this] { DisplayNextReward(); }, true, this);
}

}  // namespace quorvane
