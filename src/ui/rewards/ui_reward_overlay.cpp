/*
 * Runs two overlays that present claimed rewards: one fills a list view, the other stages a timed
 * show of text, confetti and rewards popping in one by one. Each shows its node, raises its shown
 * event, and on the close button raises the claimed event and hides. The staged one keeps two
 * sequences, the second started by a callback of the first, and both must be stopped whenever the
 * show ends or restarts.
 */
#include "ui/rewards/ui_reward_overlay.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/reward_display_order.h"
#include "ui/rewards/ui_rewards_view.h"

namespace quorvane {

void UIRewardOverlay::ShowRewards(const std::vector<ShownReward>& rewards) {
    _rewardsView.Construct(SortByDisplayPriority(rewards, _displayPriorityItems));
    GetNode().SetActive(true);
    // A delayed scroll left from an earlier showing is dropped, so it cannot move the new list.
    _scrollToTop.Kill();
    if (_scrollView != nullptr)
        if (auto* tweens = GetScene().Service<TweenRunner>()) {
            ScrollView& scroll = *_scrollView;
            _scrollToTop = tweens->DelayedCall(
                kScrollToTopDelay,
                [&scroll] {
                    // Only the vertical position changes; 1 is the top.
                    scroll.SetNormalizedPosition({scroll.NormalizedPosition().x, 1});
                },
                false, this);
        }
    _onShown.Raise();
}

void UIRewardOverlay::OnEnabled() {
    _closeClicked = _closeButton.OnClick().Connect([this] {
        // Listeners run while the overlay is still active; it hides after they return.
        _onRewardClaimed.Raise();
        GetNode().SetActive(false);
    });
}

void UIRewardOverlaySpecial::ShowRewards(const std::vector<ShownReward>& rewards) {
    GetNode().SetActive(true);
    Appear(rewards);
    _onShown.Raise();
}

void UIRewardOverlaySpecial::OnEnabled() {
    _closeClicked = _closeButton.OnClick().Connect([this] {
        _onRewardClaimed.Raise();
        _appearSequence.Kill();
        _rewardsSequence.Kill();
        GetNode().SetActive(false);
    });
}

void UIRewardOverlaySpecial::OnDisabled() {
    _closeClicked.Disconnect();
    // Stopping both keeps a hidden overlay from playing sounds or spawning rewards later. Elements
    // already spawned stay until the next Appear.
    _appearSequence.Kill();
    _rewardsSequence.Kill();
}

void UIRewardOverlaySpecial::Play(const std::string& clip) {
    if (Sound* sound = GetScene().Service<Sound>(); sound != nullptr && !clip.empty())
        sound->PlayEffect(clip);
}

void UIRewardOverlaySpecial::Appear(const std::vector<ShownReward>& rewards) {
    // The sequences go first, because the second one scales the very elements destroyed below.
    _appearSequence.Kill();
    _rewardsSequence.Kill();
    _congratulationsText.GetNode().SetLocalScale(0.0f);
    _confetti.SetActive(false);
    for (RectTransform* element : _spawned)
        element->GetNode().Destroy();
    _spawned.clear();

    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& congratulations = _congratulationsText.GetNode();
    Sequence& sequence = tweens->CreateSequence();
    // The rewards are copied into the last callback, since it fires after the caller's list may be
    // gone. The delays are all measured from the start of the sequence, so the stages may overlap.
    sequence.InsertCallback(_timing.congratulationsDelay, [this] { Play(_congratulationsSfx); })
        .Insert(_timing.congratulationsDelay,
                tweens->Scale(congratulations, 1.0f, _timing.congratulationsDuration).SetEase(Ease::OutBack))
        .InsertCallback(_timing.confettiDelay,
                        [this] {
                            _confetti.SetActive(true);
                            Play(_confettiSfx);
                        })
        .InsertCallback(_timing.rewardsStartDelay, [this, rewards] { SpawnRewards(rewards); });
    sequence.SetUnscaled().SetOwner(*this);
    _appearSequence = sequence;
}

void UIRewardOverlaySpecial::SpawnRewards(const std::vector<ShownReward>& rewards) {
    std::vector<std::size_t> sizes;
    // One size per layout entry, in the same order, so the entry chosen by the placement indexes
    // the layout list directly.
    for (const auto& entry : _layoutEntries)
        sizes.push_back(entry.Count());
    const SpecialRewardPlacement placement = PlaceSpecialRewards(rewards.size(), sizes);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr || placement.shown == 0)
        return;
    Sequence& sequence = tweens->CreateSequence();
    for (std::size_t i = 0; i < placement.shown; ++i) {
        // Reward i belongs to place i. A place that is null is skipped together with its reward,
        // and the later ones do not shift.
        RectTransform* place = _layoutEntries[placement.entry][i];
        if (place == nullptr)
            continue;
        RectTransform& element = _createElement(*place, rewards[i]);
        // All elements are created now but stay at zero size until their turn in the sequence.
        element.GetNode().SetLocalScale(0.0f);
        _spawned.push_back(&element);
        sequence.AppendCallback([this] { Play(_rewardAppearSfx); });
        // The pause falls between elements: with three places filled there are two intervals, and
        // each element starts growing only after the one before it has finished.
        if (i > 0)
            sequence.AppendInterval(_timing.rewardAppearInterval);
        sequence.Append(
            tweens->Scale(element.GetNode(), 1.0f, _timing.rewardAppearDuration).SetEase(Ease::OutBack));
    }
    sequence.SetUnscaled().SetOwner(*this);
    _rewardsSequence = sequence;
}

}  // namespace quorvane
