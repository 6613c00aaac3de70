/*
 * Switches between two containers by a pair of toggles, and swaps the toggles for a title while
 * the hero system holds a selected hero. OnEnabled sets the whole opening state itself; after
 * that, tab changes go through ShowPages and selection signals through UpdateTabVisibility. The
 * two paths touch different nodes, so neither undoes the other.
 */
#include "ui/heroes/ui_hero_panel.h"

#include "core/analytics/vantor_analytics_events.h"
#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_system.h"

namespace quorvane {

bool UIHeroPanel::IsShowingCards() const {
    return _cardsContainer.IsActiveSelf();
}

void UIHeroPanel::OnEnabled() {
    // Dropping old connections first keeps a repeated enable from running each handler twice.
    _connections.Clear();
    _connections += _heroTab.onValueChanged.Connect([this](bool on) { OnHeroTabChanged(on); });
    _connections += _cardsTab.onValueChanged.Connect([this](bool on) { OnCardsTabChanged(on); });
    _connections += _heroSystem.OnSelectingSlot.Connect([this] { UpdateTabVisibility(); });
    _connections += _heroSystem.OnSelectingCanceled.Connect([this] { UpdateTabVisibility(); });
    // The cards page goes first, so that a selection it ended is over before the heroes show.
    _cardsContainer.SetActive(false);
    _heroContainer.SetActive(true);
    _heroTab.SetIsOn(true, false);
    _cardsTab.SetIsOn(false, false);
    UpdateTabMarkers();
    UpdateTabVisibility();
}

// Only the tab that goes on acts, so a switch that turns one off and the other on runs ShowPages
// once.
void UIHeroPanel::OnHeroTabChanged(bool isOn) {
    if (isOn)
        ShowPages();
}

void UIHeroPanel::OnCardsTabChanged(bool isOn) {
    if (!isOn)
        return;
    if (_vantorAnalyticsEvents != nullptr)
        _vantorAnalyticsEvents->TrackUiInteraction("cards", "menu_button", UIInteractionLocation::MainMenu);
    ShowPages();
}

void UIHeroPanel::ShowPages() {
    // The page that goes is hidden first: leaving the heroes ends a selection before the cards show.
    (_heroTab.IsOn() ? _cardsContainer : _heroContainer).SetActive(false);
    _heroContainer.SetActive(_heroTab.IsOn());
    _cardsContainer.SetActive(_cardsTab.IsOn());
    UpdateTabMarkers();
}

void UIHeroPanel::UpdateTabMarkers() {
    if (_heroTabAlert != nullptr)
        _heroTabAlert->SetActive(!_heroTab.IsOn());
    if (_cardsTabAlert != nullptr)
        _cardsTabAlert->SetActive(!_cardsTab.IsOn());
}

void UIHeroPanel::UpdateTabVisibility() {
    // Both signals share this handler, so the state is read from the system and not inferred from
    // which signal came.
    const bool selecting = _heroSystem.SelectedHero() != nullptr;
    _tabToggleGroup.SetActive(!selecting);
    if (_selectionTitle != nullptr)
        _selectionTitle->SetActive(selecting);
}

}  // namespace quorvane
