/*
 * Mirrors the feature's unlock state, the event's remaining time and the claim and ticket state
 * onto the button's widgets. Enabling subscribes to the systems and then runs the three refreshes
 * once, so the widgets are current without waiting for an event; after that, each event reruns the
 * one refresh it affects. The refreshes read the systems again instead of using the event's
 * arguments, so they can be repeated freely. A feature that was not found leaves the button hidden
 * and without subscriptions.
 */
#include "ui/endless/ui_endless_mode_floating_button.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/time_format.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/features/feature_unlock_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

UIEndlessModeFloatingButton::UIEndlessModeFloatingButton(Parts parts, Systems systems,
                                                         const std::string& featureGuid)
    : _parts(parts), _systems(systems), _featureItemData(systems.features.GetFeatureItem(featureGuid)) {}

void UIEndlessModeFloatingButton::Start() {
    if (_featureItemData == nullptr)
        return;
    _parts.featureIcon.SetSprite(_featureItemData->Data().Icon().name);
    _parts.featureTitle.SetText(_featureItemData->Data().Title());
}

void UIEndlessModeFloatingButton::OnEnabled() {
    // Old connections go first, so enabling twice in a row cannot make one tap report and open the
    // popup twice.
    _connections.Clear();
    // The lookup is not repeated after construction, so a null feature keeps the button hidden on
    // every later enable too.
    if (_featureItemData == nullptr) {
        _parts.button.SetActive(false);
        return;
    }
    _connections += _parts.buttonClick.OnClick().Connect([this] { OnClicked(); });
    _connections += _featureItemData->OnFeatureItemStatusChanged.Connect(
        [this](const FeatureItem&) { RefreshVisibility(); });
    EndlessModeSystem& endless = _systems.endlessModeSystem;
    _connections += endless.Cooldown.OnTimeChanged.Connect([this](TimeSpan) { RefreshTimer(); });
    _connections += endless.OnBestWaveChanged.Connect([this] { RefreshIndicators(); });
    _connections += endless.OnMilestoneClaimed.Connect([this] { RefreshIndicators(); });
    _connections +=
        _systems.endlessTicketSystem.OnAmountChanged.Connect([this](int) { RefreshIndicators(); });
    RefreshVisibility();
    RefreshTimer();
    RefreshIndicators();
}

void UIEndlessModeFloatingButton::RefreshVisibility() {
    _parts.button.SetActive(_featureItemData != nullptr && _featureItemData->IsUnlocked());
}

void UIEndlessModeFloatingButton::RefreshTimer() {
    _parts.eventTimerText.SetText(ToCooldownString(_systems.endlessModeSystem.GetTimeUntilEventEnd()));
}

void UIEndlessModeFloatingButton::RefreshIndicators() {
    const bool alert = _systems.endlessModeSystem.HasAnyUnclaimedMilestone();
    const int tickets = _systems.endlessTicketSystem.TicketAmount();
    _parts.alertMark.SetActive(alert);
    // The alert wins: with 3 tickets and an unclaimed chest only the alert shows, and once the
    // last chest is claimed the count 3 takes its place. With 0 tickets and no chest neither mark
    // shows.
    _parts.ticketsIndicator.SetActive(!alert && tickets > 0);
    _parts.ticketsAmountText.SetText(std::to_string(tickets));
}

void UIEndlessModeFloatingButton::OnClicked() {
    _systems.analytics.TrackUiInteraction(VantorAnalyticsConstants::NameEndlessMode,
                                          VantorAnalyticsConstants::TypeFloatingButton);
    _systems.navigation.OpenEndlessModePopupImmediate();
}

}  // namespace quorvane
