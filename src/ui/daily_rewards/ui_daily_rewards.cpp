/*
 * Turns the system's week, day and cooldown into what the menu shows, and turns taps on the popup
 * back into claims. A slot builds its reward elements from the week and its own index, then takes
 * its look from the day and the cooldown. The popup shows either the countdown or the claim
 * buttons. A claim goes to the system, and the popup closes on the overlay's claimed event or, for
 * a hero, straight after the claim. Handlers are connected first and the view refreshed after, so
 * changes made while a view was off are picked up.
 */
#include "ui/daily_rewards/ui_daily_rewards.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/time_format.h"
#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/features/feature_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/reward_container_layout.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_factory.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

// OnDisabled drops the connection, so the mark is brought up to date here. The handler ignores its
// flag because Refresh also depends on the feature being unlocked.
void UIDailyRewardsAlert::OnEnabled() {
    _statusChanged = _dailyRewardsSystem.Cooldown().OnStatusChanged.Connect([this](bool) { Refresh(); });
    Refresh();
}

void UIDailyRewardsAlert::Refresh() {
    _alertMark.SetActive(_dailyRewardsSystem.IsFeatureUnlocked() &&
                         !_dailyRewardsSystem.Cooldown().IsActive());
}

UIDailyRewardsButton::UIDailyRewardsButton(Parts parts, FeatureItem* featureItem,
                                           VantorAnalyticsEvents* analytics,
                                           UIMenuSceneNavigation& navigation)
    : UIFeatureFloatingButton(parts, featureItem, analytics,
                              std::string(VantorAnalyticsConstants::NameDailyReward),
                              [&navigation] { navigation.OpenDailyRewardPopupImmediate(); }) {}

void UIDailyRewardSlot::OnEnabled() {
    // A new week changes which rewards belong to the slot, so the elements are rebuilt; a cooldown
    // change alters the slot's look alone and leaves them in place.
    _connections += _system.OnWeekChanged.Connect([this] {
        BuildRewards();
        RefreshState(_system.Cooldown().IsActive());
    });
    _connections +=
        _system.Cooldown().OnStatusChanged.Connect([this](bool isActive) { RefreshState(isActive); });
    BuildRewards();
    RefreshState(_system.Cooldown().IsActive());
}

void UIDailyRewardSlot::OnDisabled() {
    _connections.Clear();
    ClearRewards();
}

void UIDailyRewardSlot::ClearRewards() {
    for (Node* element : _rewardElements)
        element->Destroy();
    _rewardElements.clear();
}

// Clears first, so a rebuild can't leave last week's elements beside the new ones. The local list
// hands the rectangles to the layout, while `_rewardElements` keeps the nodes for ClearRewards.
void UIDailyRewardSlot::BuildRewards() {
    ClearRewards();
    std::vector<RectTransform*> elements;
    for (const std::shared_ptr<Reward>& reward :
         _system.GetRewardsByWeekDay(_system.CurrentWeek(), _parts.slotIndex)) {
        RectTransform& element =
            _rewardsFactory.CreateElement(ToShownReward(*reward), _parts.rewardContainer.GetNode());
        if (_parts.hideBackground)
            if (auto* generic = element.GetNode().GetComponent<UIRewardElement>())
                generic->HideBackground();
        _rewardElements.push_back(&element.GetNode());
        elements.push_back(&element);
    }
    FillRewardContainer(_parts.rewardContainer, elements);
}

// Days count from zero and the label from one. With day 2 and no cooldown, slots 0 and 1 show as
// rewarded, slot 2 reads TODAY and slot 3 reads DAY 4; during the cooldown slot 2 reads DAY 3 and
// carries the current-day mark instead.
void UIDailyRewardSlot::RefreshState(bool isCooldown) {
    const int day = _system.CurrentDay();
    const int slot = _parts.slotIndex;
    _parts.backgroundRewardedDay.SetActive(slot < day);
    _parts.markRewardedDay.SetActive(slot < day);
    _parts.markCurrentDay.SetActive(slot == day && isCooldown);
    const bool ready = slot == day && !isCooldown;
    _parts.backgroundReadyDay.SetActive(ready);
    _parts.dayValue.SetText(ready ? std::string("TODAY") : fmt::format("DAY {}", slot + 1));
    // Nothing here resets the source once the slot stops being ready; it stays until another slot
    // sets its own.
    if (ready && _floating != nullptr)
        _floating->SetSingleSourceContainer(&_parts.sourceContainer, -1);
}

UIDailyRewardsPopup::UIDailyRewardsPopup(Parts parts, DailyRewardsSystem& system,
                                         IRewardOverlay& rewardOverlay)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(parts),
      _system(system),
      _rewardOverlay(rewardOverlay) {}

void UIDailyRewardsPopup::OnShow() {
    UIBasePopup::OnShow();
    _connections += _parts.claimButton.OnClick().Connect([this] { Claim(); });
    _connections += _parts.doubleRewardButton.OnRewardedVideoCompleted.Connect(
        [this](bool success) { OnDoubleRewardCompleted(success); });
    _connections += _rewardOverlay.OnRewardClaimed().Connect([this] { ClosePopup(); });
    _connections += _system.OnWeekChanged.Connect([this] { SetupView(); });
    _connections +=
        _system.Cooldown().OnStatusChanged.Connect([this](bool isActive) { RefreshCooldownView(isActive); });
    _connections += _system.Cooldown().OnTimeChanged.Connect([this](TimeSpan) { RefreshCooldownText(); });
    SetupView();
}

void UIDailyRewardsPopup::OnHide() {
    _connections.Clear();
    UIBasePopup::OnHide();
}

void UIDailyRewardsPopup::SetupView() {
    _parts.firstWeekSpecialDay.SetActive(_system.IsFirstWeek());
    _parts.regularDay7Slot.SetActive(!_system.IsFirstWeek());
    RefreshCooldownView(_system.Cooldown().IsActive());
    RefreshCooldownText();
}

void UIDailyRewardsPopup::RefreshCooldownView(bool isCooldown) {
    _parts.cooldownContainer.SetActive(isCooldown);
    _parts.buttonsContainer.SetActive(!isCooldown);
    // During a cooldown the double button is left as it was, since its container is hidden; it
    // gets the day's rewards on the next call without one.
    if (isCooldown) {
        RefreshCooldownText();
        return;
    }
    const bool hasHero = _system.HasHeroRewardForCurrentDay();
    _parts.doubleRewardButtonObject.SetActive(!hasHero);
    if (!hasHero)
        _parts.doubleRewardButton.SetReward(ToShownRewards(_system.GetRewardsByDay(_system.CurrentDay())));
}

void UIDailyRewardsPopup::RefreshCooldownText() {
    _parts.cooldownText.SetText(ToCooldownString(_system.Cooldown().Time()));
}

void UIDailyRewardsPopup::Claim() {
    // Hidden before the claim, so that handlers run by the claim have the last word on what is
    // shown.
    _parts.buttonsContainer.SetActive(false);
    // Asked before the claim, so the answer concerns the day being claimed.
    const bool hasHero = _system.HasHeroRewardForCurrentDay();
    _system.ClaimRewardInternal(RewardDisplayMode::OVERLAY, 1);
    // A hero is granted without an overlay, so nothing else would close the popup.
    if (hasHero)
        ClosePopup();
}

// A failed video leaves the buttons up for another try or a plain claim. There is no hero case, as
// RefreshCooldownView hides this button on a hero's day, so the closing is left to the overlay's
// event.
void UIDailyRewardsPopup::OnDoubleRewardCompleted(bool success) {
    if (!success)
        return;
    _parts.buttonsContainer.SetActive(false);
    _system.ClaimRewardInternal(RewardDisplayMode::OVERLAY, 2);
}

}  // namespace quorvane
