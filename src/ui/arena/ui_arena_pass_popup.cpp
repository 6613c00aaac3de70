/*
 * Draws the milestone track and keeps it in step with the pass system. The first show builds the
 * rows and later shows reuse them; each show then connects the events, refreshes and scrolls. A
 * claim travels from the row's button through the row's event to the popup, which passes it to the
 * pass system. The claim handler redraws nothing itself: rows change when the pass system raises
 * its state event. A row knows only its own milestone, so the popup hands it the ratings on either
 * side.
 */
#include "ui/arena/ui_arena_pass_popup.h"

#include "defs/arena/arena_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "ui/kit/ui_button_click.h"

#include <algorithm>
#include <string>

namespace quorvane {
namespace {

// A fill with progress f spans the top f of its area.
void SetFill(RectTransform& fill, float progress) {
    // Progress 0.25 puts the lower anchor at 0.75; the clamp keeps the anchors inside the area for
    // progress outside 0 to 1.
    fill.SetAnchors({0, 1 - std::clamp(progress, 0.0f, 1.0f)}, {1, 1});
}

}  // namespace

// Between milestones 100 and 200 the midpoint is 150, so a highest rating of 175 gives (175 - 150)
// / (200 - 150) = 0.5.
float UIArenaPassBarSegment::UpperProgress(float previousRating, float rating, float highestRating) {
    const float a = (previousRating + rating) * 0.5f;
    // The first row gets its own rating as the previous one, which puts the midpoint on the rating
    // and would divide by zero below. Such a half is either full or empty.
    if (a >= rating)
        return rating <= highestRating ? 1.0f : 0.0f;
    return std::clamp((highestRating - a) / (rating - a), 0.0f, 1.0f);
}

// Carries on where the upper half ends: for 200 with 300 next the midpoint is 250, and a highest
// rating of 225 fills half.
float UIArenaPassBarSegment::LowerProgress(float rating, float nextRating, float highestRating) {
    const float b = (rating + nextRating) * 0.5f;
    // The last row, whose next rating is its own, lands here for the same reason as the first row
    // does in UpperProgress.
    if (rating >= b)
        return highestRating >= b ? 1.0f : 0.0f;
    return std::clamp((highestRating - rating) / (b - rating), 0.0f, 1.0f);
}

void UIArenaPassBarSegment::Refresh(float previousRating, float rating, float nextRating,
                                    float highestRating) {
    SetFill(_upperFill, UpperProgress(previousRating, rating, highestRating));
    SetFill(_lowerFill, LowerProgress(rating, nextRating, highestRating));
}

// Keeps the milestone's address, so the milestone must outlive the row. The containers are not
// emptied first, so this is to be called once per row.
void UIArenaPassMilestoneRow::Construct(ArenaPassMilestone& milestone, const CreateReward& createReward) {
    _milestone = &milestone;
    _parts.ratingText.SetText(std::to_string(milestone.RequiredRating()));
    // Reward elements are drawn at their own size and scaled down to the row's.
    const auto fill = [&createReward](RectTransform& container, const Rewards& rewards) {
        const float gap = 12;
        // Gaps stand only between elements, so one is taken off: three elements make 3 * 142 - 12
        // = 414.
        const float width = static_cast<float>(rewards.size()) * (REWARD_ELEMENT_SIZE + gap) - gap;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            RectTransform& element = createReward(container.GetNode(), *rewards[i]);
            // The scale is relative to the element's own width, which must not be zero: one 260
            // wide gets 0.5.
            element.GetNode().SetLocalScale(REWARD_ELEMENT_SIZE / element.SizeDelta().x);
            element.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f});
            // Offsets of the centres from the container's middle: for three elements -207 + 65 =
            // -142, then 0, then 142.
            element.SetAnchoredPosition(
                {-width / 2 + REWARD_ELEMENT_SIZE / 2 + static_cast<float>(i) * (REWARD_ELEMENT_SIZE + gap),
                 0});
        }
    };
    const Rewards free = milestone.FreeRewards();
    const Rewards paid = milestone.PaidRewards();
    _parts.freeSlot.SetActive(!free.empty());
    _parts.paidSlot.SetActive(!paid.empty());
    fill(_parts.freeRewardsContainer, free);
    fill(_parts.paidRewardsContainer, paid);
}

int UIArenaPassMilestoneRow::Rating() const {
    return _milestone != nullptr ? _milestone->RequiredRating() : 0;
}

void UIArenaPassMilestoneRow::OnEnabled() {
    _claimClicked = _parts.claimButton.OnClick().Connect([this] {
        if (_milestone != nullptr)
            OnClaimClicked(*_milestone);
    });
}

// Enabling alone does not bring the pulse back; the next Refresh that finds the reward claimable
// does.
void UIArenaPassMilestoneRow::OnDisabled() {
    _claimClicked.Disconnect();
    StopPulse();
}

void UIArenaPassMilestoneRow::Refresh(int previousRating, int nextRating, int highestRating) {
    if (_milestone == nullptr)
        return;
    // The button, marks and pulse follow the free reward's state alone, while the rating node and
    // the bar follow the highest rating.
    const bool claimable = _milestone->FreeState == StageChestState::UNLOCKED;
    _parts.claimButton.SetInteractable(claimable);
    // A reward still to be reached shows its padlock in place of the button.
    _parts.claimButton.GetNode().SetActive(claimable);
    _parts.lockedMark.SetActive(_milestone->FreeState == StageChestState::LOCKED);
    _parts.claimableHighlight.SetActive(claimable);
    _parts.alertMark.SetActive(claimable);
    // While claimable, a touch on the rewards reaches the claim button under them.
    _parts.freeRewardsCanvasGroup.SetBlocksRaycasts(!claimable);
    if (claimable)
        StartPulse();
    else
        StopPulse();
    _parts.claimedMark.SetActive(_milestone->FreeState == StageChestState::CLAIMED);
    const int rating = Rating();
    _parts.ratingNode.SetColor(highestRating >= rating ? _parts.reachedNodeColor : _parts.lockedNodeColor);
    _parts.barSegment.Refresh(static_cast<float>(previousRating), static_cast<float>(rating),
                              static_cast<float>(nextRating), static_cast<float>(highestRating));
}

void UIArenaPassMilestoneRow::StartPulse() {
    // Refresh comes here each time it finds the reward claimable, so a running pulse is left alone
    // instead of starting over.
    if (_isPulsing)
        return;
    _isPulsing = true;
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _pulse = tweens->Scale(_parts.freeRewardsContainer.GetNode(), PULSE_SCALE, PULSE_DURATION)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetOwner(*this)
                     .SetUnscaled();
}

void UIArenaPassMilestoneRow::StopPulse() {
    _isPulsing = false;
    _pulse.Kill();
    // The pulse can be cut off anywhere between 1 and 1.05, so the scale is put back by hand.
    _parts.freeRewardsContainer.GetNode().SetLocalScale(1.0f);
}

// The base is initialised before the members, so it reads its two parts before the struct is moved
// from.
UIArenaPassPopup::UIArenaPassPopup(Parts parts, ArenaPassSystem& arenaPassSystem, ArenaSystem& arenaSystem)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(std::move(parts)),
      _arenaPassSystem(arenaPassSystem),
      _arenaSystem(arenaSystem) {}

void UIArenaPassPopup::Build() {
    _isBuilt = true;
    for (ArenaPassMilestone* milestone : _arenaPassSystem.Milestones()) {
        // Milestones without free rewards get no row, so a row's index is not its milestone's
        // index in the pass system.
        if (!milestone->HasFreeRewards())
            continue;
        UIArenaPassMilestoneRow& row = _parts.createRow(_parts.content.GetNode(), *milestone);
        // The count before push_back is this row's index, and y falls downwards: the third row
        // sits at -600, and three rows make the content 900 tall.
        const float y = -ROW_HEIGHT * static_cast<float>(_rows.size());
        RectOf(row)
            .SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({0, ROW_HEIGHT})
            .SetAnchoredPosition({0, y});
        row.Construct(*milestone, _parts.createReward);
        _rows.push_back(&row);
    }
    _parts.content.SetSizeDelta(
        {_parts.content.SizeDelta().x, ROW_HEIGHT * static_cast<float>(_rows.size())});
}

void UIArenaPassPopup::OnShow() {
    UIBasePopup::OnShow();
    if (!_isBuilt)
        Build();
    // Connected on every show and cleared in OnHide, because the rows outlive a show; without the
    // clearing, a reopened popup would handle one claim twice.
    _connections += _arenaPassSystem.OnStateChanged.Connect([this] { Refresh(); });
    for (UIArenaPassMilestoneRow* row : _rows)
        _connections +=
            row->OnClaimClicked.Connect([this](ArenaPassMilestone& milestone) { OnClaimClicked(milestone); });
    Refresh();
    ScrollToFocusedRow();
}

void UIArenaPassPopup::OnHide() {
    _connections.Clear();
    UIBasePopup::OnHide();
}

void UIArenaPassPopup::Refresh() {
    if (const ArenaTierData* tier = _arenaSystem.CurrentTier()) {
        _parts.tierIcon.SetSprite(tier->Icon().name);
        _parts.tierNameText.SetText(tier->Name());
    } else {
        _parts.tierNameText.SetText("Unranked");
    }
    _parts.ratingText.SetText(std::to_string(_arenaSystem.Rating()));
    const int highest = _arenaPassSystem.HighestRating();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        // At either end a row stands in for its missing neighbour. Ratings 100, 200 and 300 give
        // the rows the pairs (100, 200), (100, 300) and (200, 300).
        const int previous = _rows[i == 0 ? 0 : i - 1]->Rating();
        const int next = _rows[i + 1 < _rows.size() ? i + 1 : i]->Rating();
        _rows[i]->Refresh(previous, next, highest);
    }
}

// When no row is unlocked or locked, as when everything is claimed, the last row is taken.
UIArenaPassMilestoneRow* UIArenaPassPopup::FocusedRow() const {
    const auto withState = [this](StageChestState state) -> UIArenaPassMilestoneRow* {
        // Milestone() is not null here, since Build constructs each row before adding it to the
        // list.
        for (UIArenaPassMilestoneRow* row : _rows)
            if (row->Milestone()->FreeState == state)
                return row;
        return nullptr;
    };
    if (UIArenaPassMilestoneRow* row = withState(StageChestState::UNLOCKED))
        return row;
    if (UIArenaPassMilestoneRow* row = withState(StageChestState::LOCKED))
        return row;
    return _rows.empty() ? nullptr : _rows.back();
}

// The content's offset from the top that centres the focused row, within what the content can scroll.
float UIArenaPassPopup::ScrollOffset() const {
    const UIArenaPassMilestoneRow* row = FocusedRow();
    const float viewport = _parts.viewport.Size().y;
    const float overflow = _parts.content.SizeDelta().y - viewport;
    if (row == nullptr || overflow <= 0)
        return 0;
    // The row at -600 has its centre at 750; in a viewport 1000 high that gives an offset of 250,
    // and the clamp stops the first and last rows from scrolling past the ends.
    const float rowCentre = -RectOf(*row).AnchoredPosition().y + ROW_HEIGHT / 2;
    return std::clamp(rowCentre - viewport / 2, 0.0f, overflow);
}

void UIArenaPassPopup::ScrollToFocusedRow() {
    // Laid out now: a popup hidden until this moment has no size yet.
    RebuildLayout(_parts.viewport.GetNode());
    const float overflow = _parts.content.SizeDelta().y - _parts.viewport.Size().y;
    if (overflow <= 0)
        return;
    // The normalized position is 1 at the top and 0 at the bottom, so the offset is inverted: 250
    // of an overflow of 2000 gives 0.875. The check above keeps the divisor positive.
    if (auto* scroll = _parts.viewport.GetNode().GetComponent<ScrollView>())
        scroll->SetNormalizedPosition({0, 1 - ScrollOffset() / overflow});
}

void UIArenaPassPopup::OnClaimClicked(ArenaPassMilestone& milestone) {
    // The callback is optional, and calling an empty std::function would throw, so it is tested
    // first. A claim made while the overlay shows is dropped, not queued.
    if (_parts.isRewardOverlayShown && _parts.isRewardOverlayShown())
        return;
    _arenaPassSystem.ClaimFreeReward(milestone);
}

}  // namespace quorvane
