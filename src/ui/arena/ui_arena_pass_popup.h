#pragma once
// The rating pass as one vertical track, lowest milestone at the top: every milestone with free rewards
// is a row with its rating on the track, its free rewards with their claim button, and the paid rewards
// that are only shown; a tier's row carries the tier's icon and name beside it. The track fills from
// milestone to milestone as the highest rating grows, each row owning half the distance to its neighbours.
// The popup opens on the first reward waiting to be claimed, else the first still to be reached.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <vector>

namespace quorvane {

class ArenaPassMilestone;
class ArenaPassSystem;
class ArenaSystem;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;

// Two fills that fill from the top down: the upper half from the midpoint towards the previous
// milestone down to this row's rating, the lower half from it down to the midpoint towards the next.
class UIArenaPassBarSegment : public Component {
  public:
    UIArenaPassBarSegment(RectTransform& upperFill, RectTransform& lowerFill)
        : _upperFill(upperFill), _lowerFill(lowerFill) {}
    void Refresh(float previousRating, float rating, float nextRating, float highestRating);
    // The part of each half that is filled, 0 to 1.
    static float UpperProgress(float previousRating, float rating, float highestRating);
    static float LowerProgress(float rating, float nextRating, float highestRating);

  private:
    RectTransform& _upperFill;
    RectTransform& _lowerFill;
};

class UIArenaPassMilestoneRow : public Component {
  public:
    static constexpr float REWARD_ELEMENT_SIZE = 130;  // wide enough to read the amount
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_DURATION = 0.6f;

    struct Parts {
        Node& freeSlot;
        UIButtonClick& claimButton;
        RectTransform& freeRewardsContainer;
        CanvasGroup& freeRewardsCanvasGroup;
        Node& claimableHighlight;
        Node& claimedMark;
        Node& lockedMark;
        Node& alertMark;
        Node& paidSlot;
        RectTransform& paidRewardsContainer;
        UIArenaPassBarSegment& barSegment;
        Image& ratingNode;
        Text& ratingText;
        Color reachedNodeColor = Color{1, 1, 1, 1};
        Color lockedNodeColor = Color{0.5f, 0.5f, 0.5f, 1};
    };
    using CreateReward = std::function<RectTransform&(Node& parent, const class Reward& reward)>;

    explicit UIArenaPassMilestoneRow(Parts parts) : _parts(std::move(parts)) {}

    void Construct(ArenaPassMilestone& milestone, const CreateReward& createReward);
    int Rating() const;
    ArenaPassMilestone* Milestone() const { return _milestone; }
    void Refresh(int previousRating, int nextRating, int highestRating);
    bool IsPulsing() const { return _isPulsing; }

    Event<ArenaPassMilestone&> OnClaimClicked;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void StartPulse();
    void StopPulse();

    Parts _parts;
    ArenaPassMilestone* _milestone = nullptr;
    bool _isPulsing = false;
    TweenHandle _pulse;
    Connection _claimClicked;
};

class UIArenaPassPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        RectTransform& viewport;
        RectTransform& content;
        Image& tierIcon;
        Text& tierNameText;
        Text& ratingText;
        // Makes one row under the content; a tier's row gets the tier's icon and name.
        std::function<UIArenaPassMilestoneRow&(Node& content, const ArenaPassMilestone& milestone)> createRow;
        UIArenaPassMilestoneRow::CreateReward createReward;
        std::function<bool()> isRewardOverlayShown;
    };
    static constexpr float ROW_HEIGHT = 300;

    UIArenaPassPopup(Parts parts, ArenaPassSystem& arenaPassSystem, ArenaSystem& arenaSystem);

    const std::vector<UIArenaPassMilestoneRow*>& Rows() const { return _rows; }
    // The row the popup opens on; null without rows.
    UIArenaPassMilestoneRow* FocusedRow() const;
    float ScrollOffset() const;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Build();
    void Refresh();
    void ScrollToFocusedRow();
    void OnClaimClicked(ArenaPassMilestone& milestone);

    Parts _parts;
    ArenaPassSystem& _arenaPassSystem;
    ArenaSystem& _arenaSystem;
    bool _isBuilt = false;
    std::vector<UIArenaPassMilestoneRow*> _rows;
    Connections _connections;
};

}  // namespace quorvane
