/*
 * Plays the player's side of an arena match without input. The navigation raises its events as
 * panels open, and the player answers them: an opened upgrades panel leads to picks and a delayed
 * close, and entering the placement state leads to a delayed turn that places the hand and may
 * press Fight. Both delays run on the tween runner, so it must keep advancing for the match to
 * move on.
 */
#include "tools/autoplay/arena_auto_play.h"

#include "battle/arena/arena_states.h"
#include "battle/arena/arena_upgrades_presenter.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_resolver.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "core/random/random_service.h"
#include "engine/tween/tween_runner.h"
#include "tools/autoplay/building_placement_simulator.h"

namespace quorvane {

void ArenaAutoPlayNavigation::OpenArenaEndPanel(ArenaMatchOutcome outcome,
                                                const ArenaMatchResult& matchResult,
                                                std::function<void()> onContinue) {
    _continue = std::move(onContinue);
    if (_onEnded)
        _onEnded(outcome, matchResult);
}

void ArenaAutoPlayNavigation::OpenUpgradesPanel(std::function<void()> onClosed) {
    // The callback and the flag are set before the event, because its listeners run inside this
    // call and may rely on both.
    _onPanelClosed = std::move(onClosed);
    _isPanelOpen = true;
    _upgradesSpawned();
}

void ArenaAutoPlayNavigation::CloseUpgradesPanel() {
    if (!_isPanelOpen)
        return;
    // The flag and the callback are cleared before the call, so a callback that opens the panel
    // again keeps its new state, and a second close does nothing.
    _isPanelOpen = false;
    std::function<void()> closed = std::move(_onPanelClosed);
    _onPanelClosed = nullptr;
    if (closed)
        closed();
}

ArenaAutoPlayer::ArenaAutoPlayer(const Collaborators& collaborators) : _c(collaborators) {
    // Built only with a placement config; PlaceHand takes a missing simulator as the sign to place
    // at random.
    if (_c.placementConfig != nullptr)
        _simulator = std::make_unique<BuildingPlacementSimulator>(_c.placement, _c.gridExpand,
                                                                  _c.stateMachine, *_c.placementConfig);
    _connections += _c.navigation.OnUpgradesSpawned().Connect([this] { SelectUpgrades(); });
    _connections += _c.stateMachine.OnStateEntered.Connect([this](BaseGameplayState&) { OnStateEntered(); });
}

ArenaAutoPlayer::~ArenaAutoPlayer() {
    // Both delayed calls capture this, so neither may fire once the player is gone.
    _closePanel.Kill();
    _fight.Kill();
}

void ArenaAutoPlayer::SelectUpgrades() {
    // The offer is fetched anew on each pass, as handling a pick can change it. An empty offer
    // ends the loop even if the presenter still has upgrades pending.
    while (_c.presenter.HasMorePendingUpgrades() && !_c.upgradesSystem.ActiveUpgradesSelection().empty()) {
        const auto& offer = _c.upgradesSystem.ActiveUpgradesSelection();
        const int index = RandomService::GetInt(0, static_cast<int>(offer.size()), RandomChannels::Upgrade);
        _c.upgradesSystem.ApplyUpgrade(offer[static_cast<std::size_t>(index)].Upgrade(),
                                       UpgradeSource::Default);
        _c.presenter.OnUpgradeApplied();
    }
    // This method runs inside OpenUpgradesPanel's event. Closing through the runner lets that call
    // return before the panel's closed callback runs.
    _closePanel = _c.tweens.DelayedCall(
        0, [this] { _c.navigation.CloseUpgradesPanel(); }, true);
}

void ArenaAutoPlayer::OnStateEntered() {
    if (!_c.stateMachine.IsState<ArenaBuildingPlacementState>())
        return;
    // Played a frame later: the placement state has subscribed by then, and moves on by itself once the
    // hand's last card is played.
    _fight = _c.tweens.DelayedCall(
        0,
        [this] {
            // The match may have left the placement state during the delay.
            if (!_c.stateMachine.IsState<ArenaBuildingPlacementState>())
                return;
            PlaceHand();
            // Checked again, since placing the last card can end the state; Fight is pressed only
            // while it still holds.
            if (_c.stateMachine.IsState<ArenaBuildingPlacementState>())
                _c.navigation.PressFight();
        },
        true);
}

void ArenaAutoPlayer::PlaceHand() {
    if (_simulator != nullptr) {
        _simulator->PlaceAllPending();
        return;
    }
    BuildingPlacementHand& hand = _c.placement.Hand();
    for (const auto& card : hand.GetPendingBuildings()) {
        // A card just played can end the placement state, so this is asked before each card.
        if (!_c.stateMachine.IsState<ArenaBuildingPlacementState>())
            return;
        hand.SelectUpgrade(card);
        // The free slots are gathered again for each card, because the one before may have taken a
        // slot.
        const auto position = BuildingPlacementResolver::GetRandomFromList(
            BuildingPlacementResolver::GetAvailablePlacementSlots(_c.placement.SlotGrid()));
        // With no free slot the card is deselected, so it does not stay selected when the next one
        // is tried.
        if (position)
            _c.placement.PlaySelectedCardAt(*position);
        else
            hand.DeselectBuilding();
    }
}

}  // namespace quorvane
