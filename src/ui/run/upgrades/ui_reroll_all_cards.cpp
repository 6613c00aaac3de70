/*
 * Offers the reroll button for the opening hand while RerollAllCardsSystem reports it available,
 * and hands a paid press to GameplayUpgradesSystem.
 */
#include "ui/run/upgrades/ui_reroll_all_cards.h"

#include "battle/board/reroll_all_cards_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"

namespace quorvane {

void UIRerollAllCards::Inject(RerollAllCardsSystem& rerollAllCardsSystem,
                              GameplayUpgradesSystem& gameplayUpgradesSystem) {
    _rerollAllCardsSystem = &rerollAllCardsSystem;
    _gameplayUpgradesSystem = &gameplayUpgradesSystem;
}

void UIRerollAllCards::OnEnabled() {
    // The base goes first because it raises _isViewShown; without that, the refresh at the end
    // would hide the button even when a reroll is available.
    BaseUIUpgradesReroll::OnEnabled();
    if (_rerollAllCardsSystem != nullptr)
        _availability =
            _rerollAllCardsSystem->OnAvailabilityChanged.Connect([this] { UpdateButtonVisibility(); });
    UpdateButtonVisibility();
}

void UIRerollAllCards::OnDisabled() {
    _availability.Disconnect();
    BaseUIUpgradesReroll::OnDisabled();
}

bool UIRerollAllCards::CanShowButton() const {
    return _rerollAllCardsSystem != nullptr && _rerollAllCardsSystem->IsAvailable();
}

void UIRerollAllCards::PerformReroll() {
    if (_gameplayUpgradesSystem != nullptr)
        _gameplayUpgradesSystem->RerollOpeningHand();
}

}  // namespace quorvane
