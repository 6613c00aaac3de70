/*
 * Keeps the patrol's widgets in step with the patrol and quick patrol systems: a live widget
 * connects to their events when it is enabled or shown, draws the current state once, and redraws
 * as events arrive. Its connections end on disable or hide, so the draw at the next start catches
 * up with what changed in between. A claim goes from the popup to the patrol system and comes back
 * through the reward overlay's event, which closes the popup. A quick patrol goes from its button
 * to its system and comes back through a callback that unlocks the button.
 */
#include "ui/patrol/ui_patrol_rewards.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/text_colors.h"
#include "core/formats/time_format.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/patrol/quick_patrol_system.h"
#include "meta/player/player_level_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/reward_container_layout.h"
#include "ui/rewards/reward_overlay.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_factory.h"

#include <fmt/format.h>

namespace quorvane {

std::string FormatPatrolTime(TimeSpan duration) {
    // Taken from the total ticks, so the count doesn't wrap at a day: 1 day, 3 hours and 5 minutes
    // give "27:05:00".
    const std::int64_t hours = duration.Ticks() / TimeSpan::TicksPerHour;
    return fmt::format("{:02}:{:02}:{:02}", hours, duration.Minutes(), duration.Seconds());
}

void UIPatrolRewardsAlert::OnEnabled() {
    _statusChanged = _patrolRewardsSystem.OnRewardStatusChanged.Connect(
        [this](bool available) { _alertMark.SetActive(available); });
    // The event reports changes alone, so the present state is read here; without this the mark
    // would keep its old look until the next change.
    _alertMark.SetActive(_patrolRewardsSystem.IsRewardAvailable());
}

UIPatrolRewardsButton::UIPatrolRewardsButton(Parts parts, FeatureItem* featureItem,
                                             VantorAnalyticsEvents* analytics,
                                             UIMenuSceneNavigation& navigation)
    : UIFeatureFloatingButton(parts, featureItem, analytics,
                              std::string(VantorAnalyticsConstants::NamePatrol),
                              [&navigation] { navigation.OpenPatrolRewardPopupImmediate(); }) {}

void UIRewardPerHourElement::Construct(const Reward& reward) {
    _itemIcon.SetSprite(reward.Icon().name);
    _itemValue.SetText(fmt::format("+{}", reward.Amount()));
}

void UIQuickPatrolButton::OnEnabled() {
    // A second enable with no disable between would otherwise connect again, and one tap would run
    // OnClick twice. The redraw and the impression stay outside the guard.
    if (!_isSubscribed) {
        _isSubscribed = true;
        _connections += _parts.buttonClick.OnClick().Connect([this] { OnClick(); });
        _connections += _quickPatrolSystem.OnStatusChanged.Connect([this] { Refresh(); });
        _connections += _quickPatrolSystem.OnCooldownTimeChanged.Connect(
            [this](TimeSpan left) { _parts.cooldownText.SetText(ToCooldownString(left)); });
    }
    Refresh();
    if (_vantorAnalyticsEvents != nullptr)
        _vantorAnalyticsEvents->TrackMonetisationImpression(VantorAnalyticsConstants::PlacementQuickPatrol);
}

void UIQuickPatrolButton::OnDisabled() {
    _connections.Clear();
    _isSubscribed = false;
}

// Reads the whole state anew, so it can be called at any time. Unlimited use outranks skip-it,
// which outranks the rewarded video; the marks, the message and the label follow that ranking.
void UIQuickPatrolButton::Refresh() {
    QuickPatrolSystem& quick = _quickPatrolSystem;
    const bool unlimited = quick.IsUnlimited();
    const bool skipIt = quick.IsSkipItAvailable();
    const bool video = quick.IsRewardedAdsReady();
    const bool energyShort = !quick.HasEnoughEnergy();

    _parts.energyIcon.SetSprite(quick.EnergyIcon());
    const std::string cost = fmt::format("x{}", quick.EnergyCost());
    _parts.energyCostText.SetText(energyShort ? ToRedColor(cost) : cost);

    _parts.rewardedVideoMark.SetActive(!unlimited && !skipIt);
    _parts.skipItMark.SetActive(!unlimited && skipIt);

    // Unlimited use ignores cooldowns. Otherwise the countdown takes the button's place once no
    // slot is free, and its text is set here too, so it doesn't wait for the next cooldown event.
    const bool allBusy = !unlimited && quick.AllSlotsOnCooldown();
    _parts.cooldownContainer.SetActive(allBusy);
    _parts.buttonObject.SetActive(!allBusy);
    if (allBusy)
        _parts.cooldownText.SetText(ToCooldownString(quick.MinCooldownTime()));

    if (_parts.availableCountContainer != nullptr) {
        _parts.availableCountContainer->SetActive(!unlimited && !allBusy);
        if (_parts.availableCountText != nullptr)
            _parts.availableCountText->SetText(
                fmt::format("Left: {}/{}", quick.AvailableSlotsCount(), quick.UsesLimit()));
    }

    _parts.buttonClick.SetActionable(quick.IsAvailable());
    std::string message;
    // A missing video is named before missing energy: with neither, the message is "Loading...",
    // and with a video but too little energy it is "Not enough Energy".
    if (!unlimited && !skipIt)
        message = video ? (energyShort ? "Not enough Energy" : "") : "Loading...";
    _parts.buttonClick.SetMessage(std::move(message));
    _parts.priceText.SetText(unlimited || skipIt || video ? "Quick Patrol" : "Loading...");
    if (_parts.background != nullptr)
        _parts.background->SetSprite(quick.IsAvailable() ? _parts.activeSprite : _parts.inactiveSprite);
}

void UIQuickPatrolButton::OnClick() {
    // Locked before the purchase starts, so a second tap can't start another while the first is
    // unanswered. The callback unlocks it whatever the result, as its bool is ignored.
    _parts.buttonClick.SetInteractable(false);
    if (_vantorAnalyticsEvents != nullptr) {
        const std::string_view type = _quickPatrolSystem.IsUnlimited() ? VantorAnalyticsConstants::TypeFree
                                      : _quickPatrolSystem.IsSkipItAvailable()
                                          ? VantorAnalyticsConstants::TypeSkipIt
                                          : VantorAnalyticsConstants::TypeRv;
        _vantorAnalyticsEvents->TrackMonetisationClick(VantorAnalyticsConstants::PlacementQuickPatrol, type);
    }
    _quickPatrolSystem.Purchase([this, alive = std::weak_ptr<bool>(_alive)](bool) {
        // Has to come first: once the component is destroyed, no member may be touched.
        if (alive.expired())
            return;
        _parts.buttonClick.SetInteractable(true);
        Refresh();
    });
}

void UIQuickPatrolAvailableCount::OnEnabled() {
    _statusChanged = _quickPatrolSystem.OnStatusChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIQuickPatrolAvailableCount::Refresh() {
    const int free = _quickPatrolSystem.AvailableSlotsCount();
    _container.SetActive(!_quickPatrolSystem.IsUnlimited() && free > 0);
    _countText.SetText(fmt::format("{}", free));
}

void UIPatrolRewardsPopup::OnShow() {
    UIBasePopup::OnShow();
    // Set once, as an empty reward list is the one case in which RefreshResults makes this button
    // non-actionable.
    _parts.claimButton.SetMessage("No rewards");
    _connections += _parts.claimButton.OnClick().Connect([this] { Claim(); });
    _connections += _systems.rewardOverlay.OnRewardClaimed().Connect([this] { OnOverlayClaimed(); });
    _connections += _systems.patrol.OnTimeChanged.Connect([this] { OnTimeChanged(); });
    if (_systems.playerLevel != nullptr)
        _connections += _systems.playerLevel->OnLevelUpCompleted.Connect([this] {
            RefreshRates();
            RefreshResults();
        });
    RefreshRates();
    RefreshResults();
    RefreshTime();
    // The format comes from the parts and is parsed at run time, so a malformed one throws here.
    // The default with 2 hours gives "Collect 2h rewards via Quick Patrol".
    _parts.quickPatrolHint.SetText(
        fmt::format(fmt::runtime(_parts.quickPatrolHintFormat), _systems.quickPatrol.Hours()));
}

void UIPatrolRewardsPopup::OnHide() {
    _connections.Clear();
    UIBasePopup::OnHide();
}

void UIPatrolRewardsPopup::RefreshTime() {
    _parts.passTimeValue.SetText(FormatPatrolTime(_systems.patrol.TotalPatrolDuration()));
}

void UIPatrolRewardsPopup::OnTimeChanged() {
    RefreshTime();
    const int minute =
        static_cast<int>(_systems.patrol.TotalPatrolDuration().Ticks() / TimeSpan::TicksPerMinute);
    // The clock text changes with every event, but the reward elements are rebuilt just when the
    // whole minute differs: 00:04:59 to 00:05:00 goes from 4 to 5. A drop in the duration counts
    // as a difference too.
    if (minute != _lastTimePassMinute) {
        RefreshResults();
        _lastTimePassMinute = minute;
    }
}

void UIPatrolRewardsPopup::RefreshRates() {
    Node& container = _parts.rewardsPerHourContainer.GetNode();
    container.ForEachChild([](Node& child) { child.Destroy(); });
    const Rewards rates = _systems.patrol.GetRewardsPerHour();
    // With three rates and a maximum of 2, the first two are drawn, in the system's order.
    const int count = std::min(static_cast<int>(rates.size()), _parts.maxRewardsPerHour);
    for (int i = 0; i < count; ++i)
        _parts.uiRewardPerHourElement(container, i).Construct(*rates[i]);
}

void UIPatrolRewardsPopup::RefreshResults() {
    _rewardElements.clear();
    _parts.rewardsResultContainer.GetNode().ForEachChild([](Node& child) { child.Destroy(); });
    std::vector<RectTransform*> elements;
    for (const std::shared_ptr<Reward>& reward : _systems.patrol.GetRewards()) {
        RectTransform& element = _systems.rewardsFactory.CreateElement(
            ToShownReward(*reward), _parts.rewardsResultContainer.GetNode());
        // On the panel's paper, as the calendar's days show theirs.
        if (auto* generic = element.GetNode().GetComponent<UIRewardElement>())
            generic->HideBackground();
        _rewardElements.push_back(&element.GetNode());
        elements.push_back(&element);
    }
    FillRewardContainer(_parts.rewardsResultContainer, elements);
    const bool empty = _rewardElements.empty();
    _parts.emptyMark.SetActive(empty);
    _parts.claimButton.SetActionable(!empty);
    _parts.claimButtonImage.SetSprite(empty ? _parts.claimButtonInactiveSprite
                                            : _parts.claimButtonActiveSprite);
}

void UIPatrolRewardsPopup::Claim() {
    // Done before the claim, while the icons on show still exist; a rebuild of the results
    // destroys them. Nodes without a UIRewardElement are passed over.
    if (_systems.floating != nullptr)
        for (Node* element : _rewardElements)
            if (auto* reward = element->GetComponent<UIRewardElement>())
                _systems.floating->AddTemporarySourceContainer(reward->Reward().itemGuid,
                                                               reward->IconRectTransform());
    // Raised before the claim, so an overlay that answers within the call already finds it set.
    _closeOnOverlayClaimed = true;
    _systems.patrol.ClaimRewards(RewardDisplayMode::OVERLAY);
}

void UIPatrolRewardsPopup::OnOverlayClaimed() {
    const bool close = _closeOnOverlayClaimed;
    // Reset before ClosePopup, so a further overlay event can't close the popup a second time.
    _closeOnOverlayClaimed = false;
    if (close)
        ClosePopup();
}

}  // namespace quorvane
