/*
 * Drives the level-up popup through a chain of steps, each started by the end of the one before.
 * OnShow sets the compact starting look and grows the frame in, PlayProgress runs the level bar,
 * ExpandForRewards opens room for the rewards, and ClaimRewards grants them and schedules the
 * close. ClosePopup can cut in at any step, so it stops the running tweens before its own shrink.
 * The final cleanup and the report to the level system are in OnHide, which therefore also serves
 * an early close.
 */
#include "ui/player/ui_player_level_up_popup.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/reward_system.h"
#include "meta/player/player_level_system.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/player/ui_level_up_progress_view.h"
#include "ui/player/ui_player_level_slider.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_view.h"

namespace quorvane {

UIPlayerLevelUpPopup::UIPlayerLevelUpPopup(Parts parts, Systems systems)
    : UIBasePopup(parts.closeButton), _parts(std::move(parts)), _systems(systems) {}

void UIPlayerLevelUpPopup::OnShow() {
    UIBasePopup::OnShow();
    _isClosing = false;
    PlayerLevelSystem& level = _systems.playerLevelSystem;
    // Keeps the list current if the level changes again before the rewards are shown; the
    // connection lasts until OnHide.
    _levelConnections +=
        level.OnLevelChanged.Connect([this] { _rewards = _systems.playerLevelSystem.GetRewards(); });
    if (_systems.menuHeader != nullptr)
        _systems.menuHeader->ShowResourcesOverlay(true);
    _rewards = level.GetRewards();

    _parts.rewardsTitle.SetAlpha(0);
    SetFrameHeight(_frameCompactHeight);
    _parts.confetti.SetActive(false);
    // Starts from the level and progress before the level-up, not the present ones, so the bar has
    // a change to play.
    _parts.progressView.SetInitialState(level.PreviousLevelIndex(), level.PreviousExperienceProgress());
    _parts.background.SetAlpha(0);
    _parts.frame.GetNode().SetLocalScale(kFrameFromScale);
    PlaySound(_parts.appearSound);

    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Image& background = _parts.background;
    Sequence& sequence = tweens->CreateSequence();
    // The fade and the growth start together, taking 0.15 s and 0.25 s. The callback is placed at
    // 0.25 s of the sequence's own time, when the frame reaches full size.
    sequence
        .Append(tweens->Value(0.0f, kBackgroundAlpha, _appearBackgroundDuration,
                              [&background](const float& alpha) { background.SetAlpha(alpha); }))
        .Join(tweens->Scale(_parts.frame.GetNode(), 1.0f, _appearFrameDuration).SetEase(Ease::OutBack))
        .InsertCallback(_appearFrameDuration, [this] { PlayProgress(); })
        .SetOwner(*this)
        .SetUnscaled();
    _sequence = sequence;
}

void UIPlayerLevelUpPopup::PlayProgress() {
    const PlayerLevelSystem& level = _systems.playerLevelSystem;
    const float progress =
        UIPlayerLevelSlider::Progress(level.CurrentExperience(), level.RequiredExperience());
    UILevelUpProgressView& view = _parts.progressView;
    // Old connections would run the expansion, and later the claim, more than once.
    _viewConnections.Clear();
    _viewConnections += view.OnLevelChanged.Connect([this] { _parts.confetti.SetActive(true); });
    _viewConnections += view.OnComplete.Connect([this] { ExpandForRewards(); });
    view.Play(level.PreviousLevelIndex(), level.CurrentLevelIndex(), level.PreviousExperienceProgress(),
              progress);
}

void UIPlayerLevelUpPopup::ExpandForRewards() {
    PlaySound(_parts.expandSound);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Text& title = _parts.rewardsTitle;
    Sequence& sequence = tweens->CreateSequence();
    sequence
        .Append(tweens
                    ->Value(_frameCompactHeight, _frameExpandedHeight, _frameResizeDuration,
                            [this](const float& height) { SetFrameHeight(height); })
                    .SetEase(Ease::OutQuad))
        .Append(tweens->Value(0.0f, 1.0f, _rewardsTitleFadeDuration,
                              [&title](const float& alpha) { title.SetAlpha(alpha); }))
        .AppendCallback([this] {
            // Connected before Construct, so that even a completion raised during that call is
            // heard.
            _viewConnections += _parts.rewardsView.OnAnimationComplete.Connect([this] { ClaimRewards(); });
            _parts.rewardsView.Construct(ToShownRewards(_rewards));
        })
        .SetOwner(*this)
        .SetUnscaled();
    // The appearing sequence is over by now (0.25 s, then about 1.6 s of level bar), so its handle
    // can be replaced. From here ClosePopup and OnHide cancel the expansion instead.
    _sequence = sequence;
}

// The rewards fly from their own elements; what the storage holds is granted once, by the level.
void UIPlayerLevelUpPopup::ClaimRewards() {
    // Dropping the connections keeps a second completion from claiming again.
    _viewConnections.Clear();
    const std::vector<RectTransform*>& elements = _parts.rewardsView.Elements();
    std::size_t element = 0;
    for (const auto& reward : _rewards) {
        // Skipped rewards do not advance the element index. With 50 of one item, 0 of another and
        // 5 of a third, the first and third use elements 0 and 1. This relies on ToShownRewards
        // leaving out the same rewards in the same order.
        if (reward->Amount() == 0 || reward->InventoryItemData() == nullptr)
            continue;
        if (_systems.floating != nullptr && element < elements.size())
            _systems.floating->AddTemporarySourceContainer(reward->InventoryItemData()->Guid(),
                                                           *elements[element]);
        ++element;
    }
    // Comes after the loop, because the sources must be registered before the rewards start to
    // fly.
    _systems.playerLevelSystem.ClaimRewards(RewardDisplayMode::FLOATING);
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _delayedClose = tweens->DelayedCall(
            _closeDelay, [this] { ClosePopup(); }, true, this);
}

void UIPlayerLevelUpPopup::ClosePopup() {
    // The close button and the delayed call can both arrive here; the second would restart the
    // shrink.
    if (_isClosing || !IsOpen())
        return;
    // Stays set until OnHide, through the whole closing animation.
    _isClosing = true;
    // A sequence left running would fight the shrink over scale and alpha, or go on to show and
    // claim rewards in a closing popup.
    _sequence.Kill();
    _delayedClose.Kill();
    _parts.progressView.Stop();
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        UIBasePopup::ClosePopup();
        return;
    }
    Image& background = _parts.background;
    // The popup may be closed while still fading in, so the fade starts from the alpha it has now
    // and does not jump.
    const float from = background.Alpha();
    Sequence& sequence = tweens->CreateSequence();
    // The base close waits for the end of the shrink, since closing at once would hide the
    // animation.
    sequence
        .Append(tweens->Scale(_parts.frame.GetNode(), 0.0f, _disappearFrameDuration).SetEase(Ease::InBack))
        .Join(tweens->Value(from, 0.0f, _disappearBackgroundDuration,
                            [&background](const float& alpha) { background.SetAlpha(alpha); }))
        .AppendCallback([this] { UIBasePopup::ClosePopup(); })
        .SetOwner(*this)
        .SetUnscaled();
    _sequence = sequence;
}

// Repeats the stops of ClosePopup, because a popup hidden by another route has not been through
// them.
void UIPlayerLevelUpPopup::OnHide() {
    _levelConnections.Clear();
    _viewConnections.Clear();
    _sequence.Kill();
    _delayedClose.Kill();
    _parts.progressView.Stop();
    Node& rewards = _parts.rewardsView.GetNode();
    // Goes from the last child to the first, so that removing one does not shift those still to be
    // visited.
    for (std::size_t i = rewards.ChildCount(); i-- > 0;)
        rewards.Child(i).Destroy();
    if (_systems.menuHeader != nullptr)
        _systems.menuHeader->ShowResourcesOverlay(false);
    UIBasePopup::OnHide();
    _isClosing = false;
    // Left to the end, when connections, tweens and reward elements are gone, so that a next
    // level-up finds this popup already reset.
    _systems.playerLevelSystem.CompleteLevelUp();
}

void UIPlayerLevelUpPopup::PlaySound(const std::string& sound) {
    if (sound.empty())
        return;
    if (Sound* player = GetScene().Service<Sound>())
        player->PlayEffect(sound);
}

void UIPlayerLevelUpPopup::SetFrameHeight(float height) {
    // Only the height is animated; the width keeps its present value.
    _parts.frame.SetSizeDelta({_parts.frame.SizeDelta().x, height});
}

}  // namespace quorvane
