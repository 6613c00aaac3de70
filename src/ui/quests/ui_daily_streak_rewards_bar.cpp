/*
 * Shows the event's point total as a counting label and a chain of sliders, each leading to a
 * milestone node that can be claimed. Initialize ties the bar to the quest system, whose events
 * redraw the nodes and, when points change, animate the label. A click travels from a node to the
 * bar, which checks it and passes the claim to the system.
 */
#include "ui/quests/ui_daily_streak_rewards_bar.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_floating.h"

#include <cmath>
#include <string>

namespace quorvane {

// The index is read at the moment of the click, so the handler follows whatever milestone Refresh
// assigned last.
void UIDailyStreakRewardNode::OnEnabled() {
    _clicked = _parts.claimButtonClick.OnClick().Connect([this] { OnClaimClicked(_milestoneIndex); });
}

void UIDailyStreakRewardNode::Refresh(int milestoneIndex, int requiredPoints, const Rewards& rewards,
                                      bool isClaimed, bool isClaimable) {
    _milestoneIndex = milestoneIndex;
    _parts.pointsLabel.SetText(std::to_string(requiredPoints));
    Node& container = _parts.rewardContainer.GetNode();
    for (int i = static_cast<int>(container.ChildCount()) - 1; i >= 0; --i)
        container.Child(static_cast<std::size_t>(i)).Destroy();
    // The old icon was just destroyed with the container's children; clearing the pointer keeps
    // GetIconSize from reading it when no new icon is made.
    _rewardIcon = nullptr;
    // One reward shows, even for a milestone that grants several.
    if (!rewards.empty() && _createReward)
        _rewardIcon = _createReward(_parts.rewardContainer, *rewards.front());
    _parts.claimedState.SetActive(isClaimed);
    _parts.claimableState.SetActive(isClaimable);
}

// Returns -1 when the node has no icon, and OnNodeClicked passes that on unchanged.
float UIDailyStreakRewardNode::GetIconSize() const {
    return _rewardIcon != nullptr ? _rewardIcon->Size().x : -1.0f;
}

UIDailyStreakRewardsBar::UIDailyStreakRewardsBar(Parts parts,
                                                 UIDailyStreakRewardNode::CreateReward createReward,
                                                 UIRewardFloating& floating)
    : _parts(std::move(parts)), _createReward(std::move(createReward)), _floating(floating) {}

void UIDailyStreakRewardsBar::OnEnabled() {
    for (UIDailyStreakRewardNode* node : _parts.rewardNodes)
        _nodeConnections += node->OnClaimClicked.Connect([this](int index) { OnNodeClicked(index); });
}

void UIDailyStreakRewardsBar::OnDisabled() {
    _nodeConnections.Clear();
    StopTweens();
}

// Old system connections are dropped first, so repeated calls do not double the handlers. The
// total is set without counting up, and the nodes receive the reward factory before RefreshNodes
// needs it to build icons.
void UIDailyStreakRewardsBar::Initialize(DailyStreakQuestSystem& system) {
    _systemConnections.Clear();
    _system = &system;
    SetDisplayedPoints(system.TotalPoints());
    for (UIDailyStreakRewardNode* node : _parts.rewardNodes)
        node->Initialize(_createReward);
    _systemConnections += system.OnPointsChanged.Connect([this] { OnPointsChanged(); });
    _systemConnections += system.OnMilestoneClaimed.Connect([this] { RefreshNodes(); });
    RefreshNodes();
}

// Only the label counts up; the sliders and claim states take the new total at once.
void UIDailyStreakRewardsBar::OnPointsChanged() {
    AnimateTo(_system->TotalPoints());
    RefreshNodes();
}

void UIDailyStreakRewardsBar::SetDisplayedPoints(int points) {
    _displayedPoints = points;
    _parts.pointsText.SetText(std::to_string(points));
}

// Counts from the number on screen, not the previous total: if a count from 10 to 50 is
// interrupted at 34 by a new total of 60, it continues from 34 to 60. Without a tween runner the
// label jumps to the total.
void UIDailyStreakRewardsBar::AnimateTo(int points) {
    StopTweens();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        SetDisplayedPoints(points);
        return;
    }
    _countTween =
        tweens
            ->Value<float>(
                static_cast<float>(_displayedPoints), static_cast<float>(points), _countDuration,
                [this](const float& value) { SetDisplayedPoints(static_cast<int>(std::lround(value))); })
            .SetEase(Ease::OutCubic)
            .SetOwner(*this)
            .SetUnscaled();
    _punchTween =
        tweens->PunchScale(_parts.pointsText.GetNode(), glm::vec3(_punchScale), _punchDuration, 6, 0.5f)
            .SetOwner(*this)
            .SetUnscaled();
}

void UIDailyStreakRewardsBar::StopTweens() {
    if (_countTween.IsActive())
        _countTween.Kill();
    if (_punchTween.IsActive())
        _punchTween.Kill();
    _countTween = {};
    _punchTween = {};
    // A punch killed midway would otherwise leave the label at an odd scale, and the next punch
    // would start from there.
    _parts.pointsText.GetNode().SetLocalScale(1.0f);
}

// Gives the filled share of the stretch between two milestones. From 20 to 50, a total of 35 gives
// 0.5, 10 gives 0, and 50 or more gives SLIDER_OVERFLOW_VALUE. A stretch without length is handled
// first to avoid dividing by zero.
float UIDailyStreakRewardsBar::SegmentValue(int start, int end, int total) {
    if (end - start <= 0)
        return total < end ? 0.0f : SLIDER_OVERFLOW_VALUE;
    const float x = static_cast<float>(total - start) / static_cast<float>(end - start);
    if (x >= 1.0f)
        return SLIDER_OVERFLOW_VALUE;
    return x < 0.0f ? 0.0f : x;
}

void UIDailyStreakRewardsBar::RefreshNodes() {
    if (_system == nullptr)
        return;
    const auto& milestones = _system->MilestoneRewards();
    int start = 0;
    for (std::size_t i = 0; i < _parts.rewardNodes.size(); ++i) {
        Slider* slider = i < _parts.sliders.size() ? _parts.sliders[i] : nullptr;
        UIDailyStreakRewardNode& node = *_parts.rewardNodes[i];
        // Nodes beyond the milestone list are hidden with their sliders; there may also be fewer
        // sliders than nodes.
        if (i >= milestones.size()) {
            node.GetNode().SetActive(false);
            if (slider != nullptr)
                slider->GetNode().SetActive(false);
            continue;
        }
        const int index = static_cast<int>(i);
        const int required = milestones[i].RequiredPoints();
        node.GetNode().SetActive(true);
        node.Refresh(index, required, _system->GetMilestoneRewards(index), _system->IsMilestoneClaimed(index),
                     _system->IsMilestoneClaimable(index));
        if (slider != nullptr) {
            slider->GetNode().SetActive(true);
            slider->SetValue(SegmentValue(start, required, _system->TotalPoints()), false);
        }
        // Each stretch begins where the last one ended, so milestones at 20 and 50 give 0 to 20
        // and 20 to 50. This relies on the milestones being in ascending order of points.
        start = required;
    }
}

void UIDailyStreakRewardsBar::OnNodeClicked(int milestoneIndex) {
    if (_system == nullptr || !_system->IsMilestoneClaimable(milestoneIndex))
        return;
    UIDailyStreakRewardNode& node = *_parts.rewardNodes.at(static_cast<std::size_t>(milestoneIndex));
    // Done before the claim, because OnMilestoneClaimed rebuilds the node's icon. The node's own
    // rect is the source, so it survives that rebuild.
    _floating.SetSingleSourceContainer(&RectOf(node), node.GetIconSize());
    _system->ClaimMilestone(milestoneIndex);
}

}  // namespace quorvane
