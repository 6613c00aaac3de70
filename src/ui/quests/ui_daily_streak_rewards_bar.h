#pragma once
// The daily streak popup's points bar: the event's points as a number that counts up, one node per points
// milestone with its points, its reward and its claim state, and a slider segment before each node that
// fills from the previous milestone's points to its own. A full segment reads 1.25, past the end of its
// track, so that it runs into its node.

#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class DailyStreakQuestSystem;
class Node;
class RectTransform;
class Slider;
class Text;
class UIButtonClick;
class UIRewardFloating;

class UIDailyStreakRewardNode : public Component {
  public:
    struct Parts {
        Text& pointsLabel;
        RectTransform& rewardContainer;
        UIButtonClick& claimButtonClick;
        Node& claimableState;
        Node& claimedState;
    };
    // Makes the element of one reward over the whole container; returns its icon's rectangle, if any.
    using CreateReward = std::function<RectTransform*(RectTransform& container, const Reward& reward)>;

    explicit UIDailyStreakRewardNode(Parts parts) : _parts(parts) {}

    void Initialize(CreateReward createReward) { _createReward = std::move(createReward); }
    void Refresh(int milestoneIndex, int requiredPoints, const Rewards& rewards, bool isClaimed,
                 bool isClaimable);
    // The width of the reward's icon; -1 without one.
    float GetIconSize() const;

    Event<int> OnClaimClicked;

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    Parts _parts;
    CreateReward _createReward;
    RectTransform* _rewardIcon = nullptr;
    int _milestoneIndex = 0;
    Connection _clicked;
};

class UIDailyStreakRewardsBar : public Component {
  public:
    static constexpr float SLIDER_OVERFLOW_VALUE = 1.25f;

    struct Parts {
        Text& pointsText;
        std::vector<UIDailyStreakRewardNode*> rewardNodes;
        std::vector<Slider*> sliders;
    };

    UIDailyStreakRewardsBar(Parts parts, UIDailyStreakRewardNode::CreateReward createReward,
                            UIRewardFloating& floating);

    void Initialize(DailyStreakQuestSystem& system);
    void Dispose() { _systemConnections.Clear(); }
    int DisplayedPoints() const { return _displayedPoints; }
    // The value of the segment from `start` to `end` points with `total` points earned.
    static float SegmentValue(int start, int end, int total);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnPointsChanged();
    void AnimateTo(int points);
    void StopTweens();
    void RefreshNodes();
    void OnNodeClicked(int milestoneIndex);
    void SetDisplayedPoints(int points);

    Parts _parts;
    UIDailyStreakRewardNode::CreateReward _createReward;
    UIRewardFloating& _floating;
    DailyStreakQuestSystem* _system = nullptr;
    int _displayedPoints = 0;
    float _countDuration = 0.4f;
    float _punchScale = 0.2f;
    float _punchDuration = 0.3f;
    TweenHandle _countTween;
    TweenHandle _punchTween;
    Connections _nodeConnections;
    Connections _systemConnections;
};

}  // namespace quorvane
