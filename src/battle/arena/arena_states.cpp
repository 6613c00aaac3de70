/*
 * Implements the arena match's states, each of which does its work on Enter and names its own
 * successor. A round passes from card picks through placement and processing of both boards to the
 * fight, the wait after it and the coin collection, which leads to a new round or to the match's
 * end. The shared boards, battle and wave system carry the data between states; a result is handed
 * over by SetResult before the state that reads it is entered. Callbacks that may arrive late go
 * through WhileEntered or Delay, so they count only for the visit that made them.
 */
#include "battle/arena/arena_states.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_match_boards.h"
#include "battle/arena/arena_opponent_board.h"
#include "battle/arena/arena_scene_navigation.h"
#include "battle/arena/arena_stake_token_drop_system.h"
#include "battle/arena/arena_upgrades_presenter.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/castle.h"
#include "battle/run/board_processing.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/moves/assassin_jump_iterator.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_repository.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_system.h"

#include <map>
#include <vector>

namespace quorvane {
namespace {

// Runs the board's five passes one after another, each from the previous one's completion.
void RunPasses(IBoardProcessing& processing,
               const std::function<std::function<void()>(std::function<void()>)>& guard,
               std::function<void()> done) {
    // Each pass starts inside the completion of the one before: upgrades, bonuses, devours,
    // resources, mirrors, then done. A pass may complete after this function has returned, so
    // guard and done are captured by value, while processing is held by reference and must outlive
    // the chain. Every completion is wrapped by guard, so leaving the state at any point stops the
    // rest.
    processing.ProcessUpgrades(guard([&processing, guard, done] {
        processing.ProcessBonuses(guard([&processing, guard, done] {
            processing.ProcessDevours(guard([&processing, guard, done] {
                processing.ProcessResources(
                    guard([&processing, guard, done] { processing.ProcessMirrors(guard(done)); }));
            }));
        }));
    }));
}

// Every living unit of the side follows targets from now.
void StartUnits(UnitRepository& side) {
    // A copy of the list, so that a unit added or removed while states change cannot invalidate
    // the loop.
    const std::vector<BaseUnit*> units = side.Units();
    for (BaseUnit* unit : units)
        if (BaseUnitStateMachine* machine = unit->GetStateMachine(); machine && unit->IsReady())
            machine->SetState(machine->TargetFollowState());
}

}  // namespace

ArenaUpgradeSelectionState::ArenaUpgradeSelectionState(
    ICameraStateController& camera, IArenaSceneNavigation& navigation, ArenaMatchBoards& boards,
    Battle& battle, ArenaWaveSystem& arenaWaveSystem, GameplayUpgradesSystem& upgradesSystem,
    ArenaUpgradesPresenter& presenter, ArenaEnemyController& enemyController)
    : _camera(camera),
      _navigation(navigation),
      _boards(boards),
      _battle(battle),
      _arenaWaveSystem(arenaWaveSystem),
      _upgradesSystem(upgradesSystem),
      _presenter(presenter),
      _enemyController(enemyController) {}

// Brings both boards back to full strength before the picks: units are spawned up to capacity,
// those spawned during the battle are despawned, and building targets are restored. Castles are
// left as they are.
void ArenaUpgradeSelectionState::Enter() {
    _camera.SwitchToState(CameraStateType::BUILDING);
    _navigation.ShowCardHandHolder(true);
    _boards.playerBuildings.SetAllLevelIndicatorsVisible(true);
    _boards.opponent.Buildings().SetAllLevelIndicatorsVisible(true);
    _boards.playerSpawner.SpawnAllUnitsToCapacity();
    _battle.SpawnedUnits().DespawnAll();
    _boards.opponent.Spawner().SpawnAllUnitsToCapacity();
    _boards.playerTargets.RestoreAllBuildings();
    _boards.opponent.BuildingTargets().RestoreAllBuildings();
    const int upgradesCount = _arenaWaveSystem.GetCardsCount();
    // Subscribed before the cards are displayed, because a presenter that decides at once may
    // apply upgrades inside DisplayUpgrades. Each applied upgrade deals the opponent one card, so
    // three picks give it three.
    _connections += _upgradesSystem.OnUpgradeApplied.Connect(
        [this](const BaseGameplayUpgrade&, UpgradeSource) { _enemyController.ReceiveRandomCard(); });
    _presenter.DisplayUpgrades(upgradesCount,
                               WhileEntered([this] { StateMachine().Enter<ArenaBuildingPlacementState>(); }));
}

void ArenaUpgradeSelectionState::Exit() {
    // Without this, an upgrade applied in a later state would still deal a card, and the next
    // visit would add a second subscription and deal two for each pick.
    _connections.Clear();
}

ArenaBuildingPlacementState::ArenaBuildingPlacementState(ArenaMatchBoards& boards,
                                                         IArenaSceneNavigation& navigation)
    : _boards(boards), _navigation(navigation) {}

void ArenaBuildingPlacementState::Enter() {
    BuildingPlacementHand& hand = _boards.playerHand;
    // With nothing to place, the state is left before any panel is shown or event subscribed.
    if (hand.PendingBuildingsCount() == 0) {
        StateMachine().Enter<ArenaBuildingProcessingState>();
        return;
    }
    _boards.playerBuildings.SetBuildingsDisplayState(BuildingState::BUILDING_PLACEMENT);
    _boards.playerBuildings.SetAllLevelIndicatorsVisible(true);
    _navigation.ShowCardHandHolder(true);
    _navigation.CardHandHolder().SetInteractable(true);
    _navigation.ShowBuildingPlacementPanel(true);
    // Placing the last card moves on without the Fight button. With two cards pending, the first
    // removal leaves one and nothing happens; the second leaves none and enters processing.
    _connections += hand.OnBuildingRemoved.Connect([this](const BuildingCard&) {
        if (_boards.playerHand.PendingBuildingsCount() == 0 && !_isTransitionBlocked)
            StateMachine().Enter<ArenaBuildingProcessingState>();
    });
    // Once the last card's sale is announced, an emptied hand no longer leaves the state; the
    // Fight button still does.
    _connections +=
        _navigation.CardHandHolder().OnLastCardSelling().Connect([this] { _isTransitionBlocked = true; });
    _connections += _navigation.PlacementPanel().OnFightButtonClicked().Connect(
        [this] { StateMachine().Enter<ArenaBuildingProcessingState>(); });
}

void ArenaBuildingPlacementState::Exit() {
    _boards.playerHand.DeselectBuilding();
    _connections.Clear();
    _navigation.CardHandHolder().SetInteractable(false);
    _navigation.ShowCardHandHolder(false);
    _navigation.ShowBuildingPlacementPanel(false);
    // The state object is used again each round, so a block left set would stop the next visit
    // from moving on by itself.
    _isTransitionBlocked = false;
}

ArenaBuildingProcessingState::ArenaBuildingProcessingState(ArenaMatchBoards& boards,
                                                           IStatChangeDisplays& displays,
                                                           ICameraStateController& camera)
    : _boards(boards), _displays(displays), _camera(camera) {
    // The awaiter subscribes and unsubscribes through two separate functions, so both share one
    // map with a connection for each display. Erasing the entry lets go of that display's
    // connection. The shared pointer keeps the map alive as long as either function exists.
    auto connections = std::make_shared<std::map<IStatChangeDisplay*, Connection>>();
    _animationAwaiter = std::make_unique<AnimationCompletionAwaiter<IStatChangeDisplay>>(
        [connections](IStatChangeDisplay& display, const std::function<void()>& handler) {
            (*connections)[&display] = display.OnAllAnimationsComplete().Connect(handler);
        },
        [connections](IStatChangeDisplay& display) { connections->erase(&display); });
}

// Waits for the stat texts already queued, pauses, and only then runs the passes, so that their
// changes don't mix with texts from the placement.
void ArenaBuildingProcessingState::Enter() {
    _boards.playerBuildings.SetBuildingsDisplayState(BuildingState::DEFAULT);
    WaitForStatTexts([this] { Delay(BEFORE_PROCESSING_DELAY, [this] { RunPasses(); }); });
}

void ArenaBuildingProcessingState::WaitForStatTexts(std::function<void()> then) {
    _animationAwaiter->WaitForAll(_displays.DisplaysWithQueuedChanges(), WhileEntered(std::move(then)));
}

// After the last pass it waits for stat texts again, since the passes can queue new ones, then
// moves the camera. The opponent's placement starts when the camera has arrived.
void ArenaBuildingProcessingState::RunPasses() {
    quorvane::RunPasses(
        _boards.playerProcessing,
        [this](std::function<void()> call) { return WhileEntered(std::move(call)); },
        [this] {
            WaitForStatTexts([this] {
                _camera.SwitchToState(CameraStateType::FIGHT, WhileEntered([this] {
                                          StateMachine().Enter<ArenaEnemyPlacementState>();
                                      }));
            });
        });
}

// The state may be left in the middle of a wait, for instance by a surrender, so the displays
// still awaited are let go here.
void ArenaBuildingProcessingState::Exit() {
    _animationAwaiter->Cleanup();
}

ArenaEnemyPlacementState::ArenaEnemyPlacementState(ArenaEnemyController& enemyController)
    : _enemyController(enemyController) {}

// Slots are opened before anything is placed, so the new slots are there for the buildings of this
// same round.
void ArenaEnemyPlacementState::Enter() {
    _enemyController.PreparePendingBuildings();
    ExpandNext();
}

// Opens one slot per call and calls itself again after the delay. The conditions are checked anew
// each time, and a failed attempt ends the openings. After two successful openings, for example,
// the third call finds no coins and goes on to PlaceNext at once.
void ArenaEnemyPlacementState::ExpandNext() {
    if (_enemyController.AvailableCoins() > 0 && _enemyController.HasExpandableSlots() &&
        _enemyController.TryExpandRandomSlot()) {
        Delay(PLACEMENT_DELAY, [this] { ExpandNext(); });
        return;
    }
    PlaceNext();
}

// Places one building per delay until the controller reports that none was placed, then enters
// processing without a further pause.
void ArenaEnemyPlacementState::PlaceNext() {
    if (_enemyController.PlaceNextBuilding()) {
        Delay(PLACEMENT_DELAY, [this] { PlaceNext(); });
        return;
    }
    StateMachine().Enter<ArenaEnemyProcessingState>();
}

ArenaEnemyProcessingState::ArenaEnemyProcessingState(ArenaMatchBoards& boards) : _boards(boards) {}

void ArenaEnemyProcessingState::Enter() {
    Delay(BEFORE_PROCESSING_DELAY, [this] {
        quorvane::RunPasses(
            _boards.opponent.Processing(),
            [this](std::function<void()> call) { return WhileEntered(std::move(call)); },
            [this] { StateMachine().Enter<ArenaFightState>(); });
    });
}

// The level badges stay up through both sides' placement and processing, and are hidden only for
// the fight; the next upgrade selection shows them again.
void ArenaEnemyProcessingState::Exit() {
    _boards.playerBuildings.SetAllLevelIndicatorsVisible(false);
    _boards.opponent.Buildings().SetAllLevelIndicatorsVisible(false);
}

ArenaFightState::ArenaFightState(ArenaMatchBoards& boards, Battle& battle, ArenaWaveSystem& arenaWaveSystem,
                                 ArenaStakeTokenDropSystem& stakeTokens)
    : _boards(boards), _battle(battle), _arenaWaveSystem(arenaWaveSystem), _stakeTokens(stakeTokens) {}

void ArenaFightState::Enter() {
    // Cleared before the trackers are subscribed, because a side may lose its last unit during the
    // preparation and EndFight reads this flag.
    _isFightStarted = false;
    _boards.playerTargets.RestoreAllBuildings();
    for (BuildingRepository* board : {&_boards.playerBuildings, &_boards.opponent.Buildings()}) {
        board->ResetAllTowerCooldowns();
        board->SetBuildingsDisplayState(BuildingState::FIGHT);
    }
    // Either side reaching zero ends this state, not the round: the survivors go on against the
    // castle in ArenaPostFightState.
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
        _connections +=
            _boards.unitCounts.GetTracker(side)->OnUnitCountChanged.Connect([this](int unitsLeft) {
                if (unitsLeft <= 0)
                    EndFight();
            });
    _arenaWaveSystem.NotifyFightStarted();
    Delay(FIGHT_PREPARATION_DURATION, [this] {
        if (!StateMachine().IsState<ArenaFightState>())
            return;
        StartFight();
        // A side that has no units from the beginning raises no count change, so it is tested here
        // once. Otherwise the fight would wait for an event that never comes.
        if (_boards.unitCounts.GetTracker(UnitType::PLAYER)->UnitsLeft() <= 0 ||
            _boards.unitCounts.GetTracker(UnitType::ENEMY)->UnitsLeft() <= 0)
            EndFight();
    });
}

void ArenaFightState::StartFight() {
    // Set first, so that an EndFight raised while the units are being started doesn't start the
    // fight again.
    _isFightStarted = true;
    // Carriers are marked while the units are still waiting, before the first of them can move or
    // be killed.
    _stakeTokens.NotifyFightStarted();
    _battle.AssassinJumps().Activate();
    StartUnits(_battle.PlayerUnits());
    StartUnits(_battle.EnemyUnits());
}

// The late start also matters for the stake tokens. NotifyFightStarted resets the round's count;
// without it, NotifyFightEnded would publish the previous round's drops again and the opponent
// would be paid twice.
void ArenaFightState::EndFight() {
    // A side wiped out before the fight began (a death strike in the preparation): the survivors start
    // now, or they would stand where they were fielded and the round would never end.
    if (!_isFightStarted)
        StartFight();
    StateMachine().Enter<ArenaPostFightState>();
}

void ArenaFightState::Exit() {
    _battle.EndFight();
    // The trackers go on changing while the survivors fight, and must not call this state's
    // EndFight again.
    _connections.Clear();
}

ArenaPostFightState::ArenaPostFightState(ArenaMatchBoards& boards, Battle& battle,
                                         ArenaWaveSystem& arenaWaveSystem,
                                         ArenaStakeTokenDropSystem& stakeTokens)
    : _boards(boards), _battle(battle), _arenaWaveSystem(arenaWaveSystem), _stakeTokens(stakeTokens) {}

void ArenaPostFightState::Enter() {
    // Comes before any result, since it may spawn the make-up token that the collection has to
    // find, and it sets the count paid to the opponent.
    _stakeTokens.NotifyFightEnded();
    _resolved = false;
    // A castle may have fallen during the fight, before this state listens for OnDied, so both are
    // tested before subscribing.
    if (_boards.playerCastle.IsDestroyed()) {
        Resolve(ArenaMatchOutcome::Defeat);
        return;
    }
    if (_boards.opponent.Castle().IsDestroyed()) {
        Resolve(ArenaMatchOutcome::Victory);
        return;
    }
    _connections += _boards.playerCastle.OnDied().Connect([this] { Resolve(ArenaMatchOutcome::Defeat); });
    _connections +=
        _boards.opponent.Castle().OnDied().Connect([this] { Resolve(ArenaMatchOutcome::Victory); });
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
        _connections +=
            _boards.unitCounts.GetTracker(side)->OnUnitCountChanged.Connect([this](int) { CheckArmies(); });
    // The last units of both sides may already be gone, in which case no further count change
    // would arrive.
    CheckArmies();
}

// The first result stands. The subscriptions stay live during the transition delay, so a second
// castle falling in that time comes here again and is ignored; otherwise it would overwrite the
// outcome and schedule a second collection. Only Defeat and Victory may be passed, because
// anything but Defeat is collected as VICTORY; a draw is set in CheckArmies.
void ArenaPostFightState::Resolve(ArenaMatchOutcome outcome) {
    if (_resolved)
        return;
    _resolved = true;
    StateMachine().GetState<ArenaEndState>().SetResult(outcome);
    GoToCollect(outcome == ArenaMatchOutcome::Defeat ? ArenaCollectCoinsResult::DEFEAT
                                                     : ArenaCollectCoinsResult::VICTORY,
                CASTLE_DESTROYED_TRANSITION_DELAY);
}

// Settles the round only when both armies are dead and both castles stand. If a castle is down,
// the result is left to Resolve.
void ArenaPostFightState::CheckArmies() {
    if (_resolved || _boards.unitCounts.GetTracker(UnitType::PLAYER)->UnitsLeft() > 0 ||
        _boards.unitCounts.GetTracker(UnitType::ENEMY)->UnitsLeft() > 0 ||
        _boards.playerCastle.IsDestroyed() || _boards.opponent.Castle().IsDestroyed())
        return;
    _resolved = true;
    // Tested before the round advances, so the last round ends in a draw instead of counting on
    // beyond the maximum.
    if (_arenaWaveSystem.IsMaxRoundReached()) {
        StateMachine().GetState<ArenaEndState>().SetResult(ArenaMatchOutcome::Draw);
        GoToCollect(ArenaCollectCoinsResult::DRAW, TRANSITION_DELAY);
        return;
    }
    // The round number rises before the coins are collected, so the next upgrade selection already
    // asks for the new round's card count.
    _arenaWaveSystem.AdvanceRound();
    GoToCollect(ArenaCollectCoinsResult::ADVANCE_ROUND, TRANSITION_DELAY);
}

void ArenaPostFightState::GoToCollect(ArenaCollectCoinsResult result, float delay) {
    Delay(delay, [this, result] {
        // The result is set before entering, because with no coins to collect the state reads it
        // inside its own Enter.
        StateMachine().GetState<ArenaCollectCoinsState>().SetResult(result);
        StateMachine().Enter<ArenaCollectCoinsState>();
    });
}

void ArenaPostFightState::Exit() {
    _connections.Clear();
    // Ability objects are kept through the post-fight, where the survivors still fight, and
    // released only when it is left.
    _battle.AbilityObjects().ReleaseAllActiveObjects();
    _boards.playerBuildings.SetBuildingsDisplayState(BuildingState::DEFAULT);
    _boards.opponent.Buildings().SetBuildingsDisplayState(BuildingState::DEFAULT);
}

ArenaCollectCoinsState::ArenaCollectCoinsState(GameplayCoinObjectManager& coins,
                                               ArenaStakeTokenDropSystem& stakeTokens,
                                               ArenaEnemyController& enemyController)
    : _coins(coins), _stakeTokens(stakeTokens), _enemyController(enemyController) {}

void ArenaCollectCoinsState::Enter() {
    if (!_coins.HasCoinsToCollect()) {
        Complete();
        return;
    }
    // Subscribed before the collection starts, in case it finishes within the call. The handler
    // drops the connection first, so a repeated signal cannot complete twice and pay the opponent
    // again.
    _connections += _coins.OnAllCoinsCollected.Connect(WhileEntered([this] {
        _connections.Clear();
        Complete();
    }));
    _coins.StartCollectionPhase();
}

// Pays the opponent by what was dropped, make-up value included: two carriers' tokens and a
// make-up of 3 give it 5 shards. This happens before the next state is entered, so a new round's
// slot openings can use them.
void ArenaCollectCoinsState::Complete() {
    if (_stakeTokens.LastRoundTokensDropped() > 0)
        _enemyController.ReceiveShards(_stakeTokens.LastRoundTokensDropped());
    switch (_pendingResult) {
        case ArenaCollectCoinsResult::ADVANCE_ROUND:
            StateMachine().Enter<ArenaUpgradeSelectionState>();
            return;
        case ArenaCollectCoinsResult::VICTORY:
        case ArenaCollectCoinsResult::DEFEAT:
        case ArenaCollectCoinsResult::DRAW:
            StateMachine().Enter<ArenaEndState>();
            return;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new result is left unhandled.
    log::Error("[ArenaCollectCoinsState] Unknown result {}: no state follows",
               static_cast<int>(_pendingResult));
}

void ArenaCollectCoinsState::Exit() {
    _connections.Clear();
}

ArenaEndState::ArenaEndState(IArenaSceneNavigation& navigation, Services& services)
    : _navigation(navigation), _services(services) {}

void ArenaEndState::Enter() {
    if (Outcome == ArenaMatchOutcome::Victory)
        _navigation.ShowConfettiOverlay();
    TimeService::Pause();
    AudioService::StopMusic();
    // The match is settled before the tier is looked up, since the tier tested below is that of
    // the rating after this result.
    const ArenaMatchEnd end = _services.matchFlow.FinishMatch(Outcome);
    _result = end.result;
    if (Outcome == ArenaMatchOutcome::Victory && _services.interstitials != nullptr)
        _services.interstitials->RegisterArenaMatchVictory();
    if (_services.rewardsSkip == nullptr || !_services.rewardsSkip->IsMatchRewardsSkipped()) {
        // Without a tier for the rating the result reached, nothing is granted.
        if (_services.arenaSystem.CurrentTier() == nullptr)
            log::Warn("[ArenaEndState] No arena tier for rating {}: the match grants nothing",
                      _result.TotalRating);
        _services.rewards.AddReward(end.rewards);
    }
    // Outside the skip test, so rewards gathered earlier are claimed even when the match's own are
    // kept back. Claiming comes before SaveAll so that the save contains them.
    _services.rewards.ClaimRewards();
    if (_services.saves != nullptr)
        _services.saves->SaveAll();
    // Opened last, because a navigation without views may call the continue callback at once; by
    // then the result is settled and saved.
    _navigation.OpenArenaEndPanel(Outcome, _result, [this] { _services.exit.ReturnToArenaPage(); });
}

// Leaves directly for the arena page. Unlike ArenaEndState, it doesn't itself finish the match,
// claim rewards, save or open a panel.
void ArenaSurrenderState::Enter() {
    TimeService::Pause();
    AudioService::StopMusic();
    _exit.ReturnToArenaPage();
}

}  // namespace quorvane

namespace quorvane {

ArenaStateMachine::ArenaStateMachine(di::Container& container, BattleClock& clock)
    : GameplayStateMachine(container, &clock) {
    // Called from this constructor because a virtual call made in the base class's constructor
    // would not reach this class's override.
    RegisterModeStates();
}

void ArenaStateMachine::RegisterModeStates() {
    RegisterState<ArenaUpgradeSelectionState>();
    RegisterState<ArenaBuildingPlacementState>();
    RegisterState<ArenaBuildingProcessingState>();
    RegisterState<ArenaEnemyPlacementState>();
    RegisterState<ArenaEnemyProcessingState>();
    RegisterState<ArenaFightState>();
    RegisterState<ArenaPostFightState>();
    RegisterState<ArenaCollectCoinsState>();
    RegisterState<ArenaEndState>();
    RegisterState<ArenaSurrenderState>();
}

}  // namespace quorvane
