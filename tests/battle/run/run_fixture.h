/*
 * Builds a world in which the real round and run-end states work against doubles for screens,
 * camera, loot, offers, board passes, castle, saves and ads. RunWorld owns it all: its members are
 * wired together as they are declared, then its constructor selects the stage, initializes the
 * systems and registers the states with the machine. The doubles differ in how they finish: the
 * camera and the board passes call back at once, while popups, the rune panel, loot and offers
 * wait until a test runs a stored callback or raises an event. A test then reads what was logged,
 * such as the states entered, the screens opened and the passes run.
 */
#pragma once
// A stage run as the battle scene composes it, short of its views and its board's buildings: the wave
// driver over a stage, the run's systems, and the states of the round and of the run's end in a machine
// of their own. The views, the camera, the loot, the level-up offers and the board's passes are fakes that
// record what they were asked and finish when the test says.

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/tracked_building_repository.h"
#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_rune_sources.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/boss_chest_upgrades_panel.h"
#include "battle/run/board_processing.h"
#include "battle/run/building_phase_preparation.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/field_loot_collection.h"
#include "battle/run/game_over_listener.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/level_up_offers.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/revive_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "battle/run/run_exit.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/snapshot/restore_gameplay_progress_system.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/speed_up/speed_up_config.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "battle/run/states/boss_chest_upgrade_state.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/states/building_processing_state.h"
#include "battle/run/states/defeat_state.h"
#include "battle/run/states/experience_collection_state.h"
#include "battle/run/states/fight_preparation_state.h"
#include "battle/run/states/fight_state.h"
#include "battle/run/states/pending_upgrade_state.h"
#include "battle/run/states/restore_state.h"
#include "battle/run/states/revive_state.h"
#include "battle/run/states/stage_surrender_state.h"
#include "battle/run/states/victory_state.h"
#include "battle/run/states/wave_mystery_card_shop_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_run_sources.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "battle/spawning/building_spawn_board.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_driver_fixture.h"
#include "battle/waves/waves_config.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "core/saves/save_load_data_service.h"
#include "core/time/time_service.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"
#include "engine/base/clock.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/tween/tween_runner.h"
#include "meta/economy/economy_fixture.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace quorvane::test {

// The rune pick panel: it records each offer and its callbacks, and raises its events when told.
class FakeRunePanel final : public IBossChestUpgradesPanel {
  public:
    Event<>& OnUpgradesSpawned() override { return spawned; }
    Event<>& OnUpgradesRevealed() override { return revealed; }
    Event<>& OnUpgradeSelected() override { return selected; }
    const std::vector<const BaseGameplayUpgrade*>& Upgrades() const override { return offer; }
    // Hands the rune to the callback stored when the panel was opened and does nothing else: the
    // panel stays open and the selected event is not raised. A test that needs either one calls
    // Close or raises the event itself.
    void SelectUpgrade(const BaseGameplayUpgrade& rune) override {
        if (onSelected)
            onSelected(rune);
    }
    void RerollUpgrades() override {}
    // The flag drops before the callback runs, so code that asks IsOpen from inside onClosed
    // already sees false. The callback is kept, so a second Close runs it again.
    void Close() override {
        open = false;
        if (onClosed)
            onClosed();
    }
    bool IsOpen() const override { return open; }

    // Plain pointers to runes that live elsewhere; the panel owns none of them.
    std::vector<const BaseGameplayUpgrade*> offer;
    std::function<void(const BaseGameplayUpgrade&)> onSelected;
    std::function<void()> onClosed;
    bool open = false;
    // Counts openings over the whole test and is not lowered by Close, so a test can tell a second
    // offer from the first.
    int opened = 0;
    Event<> spawned, revealed, selected;
};

// One object plays the navigation, the card hand and the placement panel: CardHandHolder() and
// PlacementPanel() both return it. Whatever a state does to the hand or the panel therefore lands
// in the same flags that the test reads here.
class FakeNavigation final : public IGameplaySceneNavigation,
                             public ICardHandHolder,
                             public IBuildingPlacementPanel {
  public:
    void OpenVictoryPopup(int stageIndex) override {
        opened.push_back("victory " + std::to_string(stageIndex));
    }
    void OpenDefeatPopup(int stageIndex) override {
        opened.push_back("defeat " + std::to_string(stageIndex));
    }
    // The record mark is a suffix: wave 12 logs "endless 12", and with a new record "endless 12
    // record".
    void OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) override {
        opened.push_back("endless " + std::to_string(waveReached) + (isNewRecord ? " record" : ""));
    }
    // Neither callback runs here. The popup counts as unanswered until the test calls
    // reviveAccepted or reviveDeclined, and opening it again replaces both.
    void OpenRevivePopup(Callback onRevive, Callback onDecline) override {
        opened.push_back("revive");
        reviveAccepted = std::move(onRevive);
        reviveDeclined = std::move(onDecline);
    }
    // Works as the revive popup does: the test answers by calling restoreContinue or restoreQuit.
    void OpenRestoreGameplayPopup(Callback onContinue, Callback onQuit) override {
        opened.push_back("restore");
        restoreContinue = std::move(onContinue);
        restoreQuit = std::move(onQuit);
    }
    void OpenSettingsPopup() override {}
    void OpenSpeedUpPurchasePopup() override {}
    // The callback is dropped, so code that waits for this panel to close would not go on.
    void OpenUpgradesPanel(Callback) override {}
    // Fills the rune panel instead of the opened log, so a test looks for this call in
    // runePanel.opened. The spawned and revealed events are left for the test to raise, which lets
    // it check what happens between the steps of the reveal.
    void OpenBossChestUpgradesPanel(std::vector<const BaseGameplayUpgrade*> upgrades,
                                    std::function<void(const BaseGameplayUpgrade&)> onUpgradeSelected,
                                    Callback onClosed) override {
        runePanel.offer = std::move(upgrades);
        runePanel.onSelected = std::move(onUpgradeSelected);
        runePanel.onClosed = std::move(onClosed);
        runePanel.open = true;
        ++runePanel.opened;
    }
    void OpenRockPaperScissorsPanel() override {}
    // The shop stays open, as far as its caller can tell, until the test calls shopClosed.
    void OpenMysteryCardShopPanel(Callback onClosed) override {
        opened.push_back("mystery shop");
        shopClosed = std::move(onClosed);
    }
    void ShowAlert(const AlertData& alert) override { opened.push_back("alert " + alert.Message()); }
    void ShowRoundAnnouncement(int roundNumber) override {
        opened.push_back("round " + std::to_string(roundNumber));
    }
    void ShowCardHandHolder(bool visible) override { handShown = visible; }
    void ShowBuildingPlacementPanel(bool visible) override { panelShown = visible; }
    void HideEnemyHintPopup() override {}
    void ShowConfettiOverlay() override { opened.push_back("confetti"); }
    ICardHandHolder& CardHandHolder() override { return *this; }
    IBuildingPlacementPanel& PlacementPanel() override { return *this; }
    IBossChestUpgradesPanel& BossChestUpgradesPanel() override { return runePanel; }

    void SetInteractable(bool interactable) override { handInteractable = interactable; }
    Event<>& OnLastCardSelling() override { return lastCardSelling; }
    Event<>& OnFightButtonClicked() override { return fightButton; }

    // One log in call order for popups, the mystery shop, alerts, round announcements and
    // confetti, so a test can check their order against each other. Settings, speed-up purchase
    // and both upgrade panels leave no entry.
    std::vector<std::string> opened;
    FakeRunePanel runePanel;
    bool handShown = false, panelShown = false, handInteractable = false;
    // Empty until the matching popup or shop has been opened, so a test must reach that point
    // before it calls one.
    Callback restoreContinue, restoreQuit, reviveAccepted, reviveDeclined, shopClosed;
    Event<> lastCardSelling, fightButton;
};

class FakeCamera final : public ICameraStateController {
  public:
    // The switch completes inside the call, so whatever the caller does next runs before this
    // returns. The view is logged first; if the callback switches again, the second view still
    // comes after the first in views.
    void SwitchToState(CameraStateType state, std::function<void()> onComplete) override {
        views.push_back(state);
        if (onComplete)
            onComplete();
    }
    std::vector<CameraStateType> views;
};

// Stands for either kind of loot. RunWorld makes one object for experience and another for coins,
// each with its own counters and event, so a test can finish the two in either order.
class FakeLoot final : public IExperienceCollection, public ICoinCollection {
  public:
    // Counts the start and leaves the phase running: the test must raise collected, even when
    // there is nothing on the field.
    void StartCollectionPhase() override { ++started; }
    Event<>& OnAllCollected() override { return collected; }
    void DiscardAll() override { ++discarded; }
    int started = 0, discarded = 0;
    Event<> collected;
};

class FakeOffers final : public ILevelUpOffers {
  public:
    bool HasPendingLevelUps() const override { return pending; }
    // Keeps the callback and leaves pending as it was. A test that plays the offers out clears
    // pending itself before it calls done, or HasPendingLevelUps goes on answering true.
    void DisplayLevelUpUpgrades(std::function<void()> onComplete) override { done = std::move(onComplete); }
    Event<>& OnUpgradesSpawned() override { return spawned; }
    // Amounts add up: calls with 2 and then 3 leave added at 5. Pending turns true whatever the
    // count, zero included.
    void AddPendingUpgrades(int count) override {
        added += count;
        pending = true;
    }
    bool pending = false;
    int added = 0;
    std::function<void()> done;
    Event<> spawned;
};

// Serves both as the board's passes and as the source of stat displays, which is why RunWorld
// passes the same object twice to BuildingProcessingState.
class FakeProcessing final : public IBoardProcessing, public IStatChangeDisplays {
  public:
    void ProcessUpgrades(Done onComplete) override { Run("upgrades", std::move(onComplete)); }
    void ProcessBonuses(Done onComplete) override { Run("bonuses", std::move(onComplete)); }
    void ProcessDevours(Done onComplete) override { Run("devours", std::move(onComplete)); }
    void ProcessResources(Done onComplete) override { Run("resources", std::move(onComplete)); }
    void ProcessMirrors(Done onComplete) override { Run("mirrors", std::move(onComplete)); }
    // Empty unless a test fills displays, for instance with a FakeDisplay whose complete event it
    // then raises itself.
    std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() override { return displays; }

    // Logs the pass and then completes it in the same call. Since the entry is written first, a
    // chain in which each callback starts the next pass still appears in the order started. The
    // callback is run without a check, so callers must pass one that can be called.
    void Run(const std::string& pass, Done onComplete) {
        passes.push_back(pass);
        onComplete();
    }
    std::vector<std::string> passes;
    std::vector<IStatChangeDisplay*> displays;
};

class FakeDisplay final : public IStatChangeDisplay {
  public:
    Event<>& OnAllAnimationsComplete() override { return complete; }
    Event<> complete;
};

// Health is a plain number on a scale of 100, with no clamping. Changing it raises nothing: a test
// that sets it to 0 must still raise died to report the death.
class FakeCastle final : public IRunCastle {
  public:
    Event<>& OnDied() override { return died; }
    // A fraction despite the name: health of 25 gives 0.25.
    float CurrentHealthPercent() const override { return health / 100.0f; }
    float CurrentHealthPoints() const override { return health; }
    // Sets the health to the given points and does not add to what is there: restoring 30 at
    // health 50 leaves 30.
    void RestoreHealth(float healthPoints) override { health = healthPoints; }
    // Takes a fraction, as CurrentHealthPercent returns one: 0.5 brings the castle back with 50
    // points.
    void Revive(float healthPercent) override { health = 100.0f * healthPercent; }
    Event<> died;
    float health = 100;
};

// The three amounts differ so that a total shows which lists went into it: victory with the talent
// bonus makes 51, defeat with it makes 6. Each call builds new Reward objects, so no two results
// share one.
class FakeEndRewards final : public IRunEndRewards {
  public:
    explicit FakeEndRewards(const InventoryItemData* item) : _item(item) {}
    Rewards GetVictoryRewards() const override { return {std::make_shared<Reward>(_item, 50)}; }
    Rewards GetDefeatRewards() const override { return {std::make_shared<Reward>(_item, 5)}; }
    Rewards GetTalentBonusRewards() const override { return {std::make_shared<Reward>(_item, 1)}; }

  private:
    // Not owned; the item has to outlive this object. RunWorld takes it from the content of its
    // economy, which is declared earlier.
    const InventoryItemData* _item;
};

class FakeSaves final : public ISaveLoadDataService {
  public:
    explicit FakeSaves(RestoreGameplayRuntimeData& snapshot) : _snapshot(snapshot) {}
    void LoadAll() override {}
    // As the run's record handler does, the snapshot is refreshed first.
    void SaveAll() override {
        // Refreshing first means that a test which reads the snapshot after a save sees the run as
        // it stood at that save.
        _snapshot.RefreshSnapshot();
        ++saves;
    }
    void ClearData() override {}
    void SuspendWrites() override {}
    int saves = 0;

  private:
    // The same snapshot that the progress system is given, so what a save refreshes is what a
    // restore in the same world works from.
    RestoreGameplayRuntimeData& _snapshot;
};

class FakeAds final : public IAdsService {
  public:
    void Initialize() override {}
    bool IsRewardedAdsReady() const override { return ready; }
    // Drops the callback, so an ad neither pays out nor fails here.
    void ShowRewardedAds(const std::string&, const AnalyticsItemList&, std::function<void(bool)>) override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    // Starts as true; a test turns it off to play a run in which no rewarded ad can be offered.
    bool ready = true;
};

// No card of the run's tests places a building: the factory refuses every kind.
class NoBuildingsFactory final : public GameplayBuildingFactory {
  public:
    using GameplayBuildingFactory::GameplayBuildingFactory;

  protected:
// Writes one throwing override per building kind, so a test that does place a building stops with
// a clear error. The runtime arrives by unique_ptr and is freed as the exception leaves. The macro
// is undefined after its last use to keep it out of files that include this header.
#define QV_REFUSED(Operation)                                                                     \
    BaseBuilding& Operation(const BaseBuildingData&, std::unique_ptr<BuildingRuntime>) override { \
        throw std::logic_error("the run's tests place no building");                              \
    }
    QV_REFUSED(CreateUnitSpawnBuilding)
    QV_REFUSED(CreateTowerBuilding)
    QV_REFUSED(CreateAbilityCastBuilding)
    QV_REFUSED(CreateUpgradeBuilding)
    QV_REFUSED(CreateMirrorBuilding)
    QV_REFUSED(CreateResourceBuilding)
    QV_REFUSED(CreateGraveyardBuilding)
#undef QV_REFUSED
};

// A run with no unit cards and no scripted rounds.
class NoUpgradeRunSources final : public IUpgradeRunSources {
  public:
    std::vector<const AddBuildingUpgrade*> UnlockedBuildingCards() const override { return {}; }
    RarityType GetUpgradeRarity(const AddBuildingUpgrade&) const override { return RarityType::COMMON; }
    void ClearIsNewGameplay(const AddBuildingUpgrade&) override {}
    // Returned by reference, so the list has to be a member. It starts empty, and a test may fill
    // rounds to script some.
    const std::vector<StageUpgradeRound>& UpgradeRounds() const override { return rounds; }
    std::vector<StageUpgradeRound> rounds;
};

// The runes of the game's own collection, and none new.
class GameRuneSources final : public IBossChestRuneSources {
  public:
    const BossChestUpgradeCollection* ActiveCollection() const override { return collection; }
    std::vector<const BaseGameplayUpgrade*> UnlockedRunes() const override { return {}; }
    const std::vector<StageBossChestUpgradeRound>& ChestRounds() const override { return rounds; }
    bool IsNewRune(const BaseGameplayUpgrade&) const override { return false; }
    void ClearNewRune(const BaseGameplayUpgrade&) override {}
    // Null until a test sets it: RunWorld does not point it at a collection, so tests that draw
    // runes must do so first.
    const BossChestUpgradeCollection* collection = nullptr;
    std::vector<StageBossChestUpgradeRound> rounds;
};

// A board without unit-spawn or mirror buildings.
class EmptySpawnBoard final : public IBuildingSpawnBoard {
  public:
    std::vector<IUnitSpawnBuilding*> UnitSpawnBuildings() override { return {}; }
    std::vector<IMirrorBuilding*> MirrorBuildings() override { return {}; }
};

class FakeExit final : public IRunExit {
  public:
    void EnterMenu() override { ++menus; }
    int menus = 0;
};

// The machine of the tests, which registers the states the run's world makes.
class RunMachine final : public GameplayStateMachine {
  public:
    // Runs on the clock passed in. RunWorld gives it the battle's own, so the machine and the
    // fight share one time.
    RunMachine(di::Container& container, BattleClock& clock) : GameplayStateMachine(container, &clock) {}
    // TKey is the type a state is registered under and TImpl the type it really has, deduced from
    // the argument. They are the same for most states, but StageSurrenderState is registered under
    // SurrenderState.
    template <class TKey, class TImpl = TKey>
    TImpl& Add(std::unique_ptr<TImpl> state) {
        // Taken before the move, because the pointer is empty afterwards. The reference stays good
        // since the move changes the owner and not the object's address.
        TImpl& added = *state;
        RegisterState(typeid(TKey), std::move(state));
        return added;
    }
    // Left empty because the states need objects that RunWorld owns; its constructor registers
    // them through Add.
    void RegisterModeStates() override {}
};

// The lookup gives a const config, and the cast turns it into the mutable reference handed to the
// mystery shop state. It refers to the found object itself and not a copy, so a write through it
// changes the content that was looked up.
inline GameplayConfig& GameplayConfigOfGame() {
    return const_cast<GameplayConfig&>(*GameContent().Find<GameplayConfig>("gameplay_config.main"));
}

// Members are built in the order they are declared and destroyed in reverse, and many of them take
// references to earlier ones. A new member must therefore stand below everything its initializer
// uses; moving one up can hand out a reference to an object that does not exist yet.
struct RunWorld {
    explicit RunWorld(const TestStage& stage) {
        driver.Select(stage);
        // EXPECT_TRUE marks the test as failed but does not stop it, so the rest of the setup
        // still runs after a stage that cannot be initialized. Look at this failure first when
        // others follow it.
        EXPECT_TRUE(driver.waves->Initialize());
        time.AttachEngine(loop, tweens);
        progress.Initialize();
        speedUp.Initialize();
        listener.Initialize();
        revive.Initialize();
        unitSpawner.SetBuildingSlotGrid(&spawnBoard);
        // typeid on a reference gives the state's real type and not its registration key. A
        // surrender is thus recorded as StageSurrenderState, and Entered<SurrenderState>() would
        // answer false.
        connections += machine.OnStateEntered.Connect(
            [this](BaseGameplayState& state) { entered.push_back(std::type_index(typeid(state))); });
        // From here on the machine owns each state, while the state works on the members of this
        // world. Nothing is entered by the constructor itself; a test chooses the state it starts
        // from.
        machine.Add<FightPreparationState>(std::make_unique<FightPreparationState>(
            *driver.waves, *driver.fight, navigation, *GameContent().Find<WavesConfig>("waves_config.main")));
        machine.Add<FightState>(std::make_unique<FightState>(
            driver.battle.Battle(), missionSteps, *driver.waves, *driver.fight, buildings, navigation));
        machine.Add<ExperienceCollectionState>(
            std::make_unique<ExperienceCollectionState>(experience, coins));
        machine.Add<BossChestUpgradeState>(std::make_unique<BossChestUpgradeState>(
            chests, bossChest, upgrades, navigation, preparation, processing, debug));
        machine.Add<WaveMysteryCardShopState>(std::make_unique<WaveMysteryCardShopState>(
            driver.stages, *driver.waves, inventory, GameplayConfigOfGame(), navigation));
        machine.Add<PendingUpgradeState>(std::make_unique<PendingUpgradeState>(offers, preparation));
        machine.Add<BuildingPlacementState>(
            std::make_unique<BuildingPlacementState>(progress, buildings, hand, navigation));
        // The two processing arguments are the same object in its two roles, first the board
        // passes and then the stat displays.
        machine.Add<BuildingProcessingState>(
            std::make_unique<BuildingProcessingState>(buildings, processing, processing, camera, debug));
        machine.Add<RestoreState>(std::make_unique<RestoreState>(progress, camera, navigation));
        machine.Add<VictoryState>(
            std::make_unique<VictoryState>(driver.stages, navigation, rewards, endRewards, castle));
        machine.Add<DefeatState>(std::make_unique<DefeatState>(driver.stages, *driver.waves, navigation,
                                                               rewards, endRewards, castle, saves));
        machine.Add<ReviveState>(std::make_unique<ReviveState>(revive, navigation));
        machine.Add<SurrenderState>(
            std::make_unique<StageSurrenderState>(saves, driver.stages, *driver.waves, exit, castle));
    }
    // This body runs before any member is destroyed, so the time service is reset and the progress
    // system disposed while the loop, the tweens and the run's systems still exist.
    ~RunWorld() {
        TimeService::Reset();
        progress.Dispose();
    }

    // Game time, as the battle's frames pass it.
    void Step(float seconds) { driver.battle.StepFor(seconds); }
    // Tells whether the state was entered at any time since the world was built, not whether it is
    // the current one. To ask about a later stretch of the run, clear entered first.
    template <class T>
    bool Entered() const {
        return std::find(entered.begin(), entered.end(), std::type_index(typeid(T))) != entered.end();
    }
    // Works on a copy of the enemy list, so the loop holds even if a death changes the repository.
    // An enemy that appears during the kills is not in the copy and stays alive.
    void KillEnemies() {
        const std::vector<BaseUnit*> enemies = driver.battle.Battle().EnemyUnits().Units();
        for (BaseUnit* enemy : enemies)
            enemy->Kill();
    }

    // Comes first because much of what follows is built from its battle, waves, fight, stages and
    // grid, and so it is also destroyed last.
    WaveDriver driver;
    EconomyWorld economy;
    // Starts at 0 and is shared by the loop and the time service, so both read the same device
    // time.
    VirtualDeviceClock deviceClock{0};
    di::Container project;
    Loop loop{deviceClock, project};
    FixedTimeZone zone;
    TweenRunner tweens;
    TimeService time{deviceClock, zone};

    FakeNavigation navigation;
    FakeCamera camera;
    // Two separate objects: raising collected on one leaves the other still collecting.
    FakeLoot experience, coins;
    FakeOffers offers;
    FakeProcessing processing;
    FakeCastle castle;
    FakeEndRewards endRewards{economy.content.Item("item.coins")};
    RestoreGameplayRuntimeData snapshot;
    FakeSaves saves{snapshot};
    FakeExit exit;
    GameplayDebugSettings debug;

    testing::RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    testing::FakeLevel level;
    testing::FakeStages stageProgress;
    testing::FakeEndless endless;
    VantorAnalyticsEvents vantor{sdk, location, level, stageProgress, endless};
    RunMissionSteps missionSteps{vantor, driver.stages, *driver.waves};

    BuildingRepository buildings;
    BuildingTargetRepository targets{buildings};
    TrackedBuildingRepository tracked{buildings};
    BuildingDamageTracker damage{tracked, driver.battle.Battle().EnemyUnits(),
                                 driver.battle.Battle().PlayerUnits()};
    BuildingSlotGrid slotGrid;
    BuildingPlacementHand hand;
    EmptySpawnBoard spawnBoard;
    BuildingUnitSpawner unitSpawner{driver.grid, &driver.battle.Battle().UnitPools()};
    BuildingPhasePreparation preparation{
        camera, navigation, unitSpawner, driver.battle.Battle().SpawnedUnits(), targets, buildings};
    // Called by the initializer of factory just below, so it runs while the world is half built.
    // It may use only members declared above it: the driver, the slot grid and the building
    // repository.
    BuildingFactoryServices FactoryServices() {
        BuildingFactoryServices services;
        services.scene = &driver.battle.GetScene();
        services.buildingSlotGrid = &slotGrid;
        services.buildingRepository = &buildings;
        return services;
    }
    NoBuildingsFactory factory{FactoryServices(), nullptr};
    // Left empty, in keeping with a factory that refuses to build.
    BuildingDataCollection buildingCards;
    BuildingPlacementSystem placement{slotGrid, buildings, factory, hand, buildingCards, nullptr, nullptr};
    GameplayInventoryCollection inventoryItems{
        *GameContent().Find<GameplayInventoryCollection>("gameplay_inventory.run")};
    GameplayInventorySystem inventory{inventoryItems};
    GameplayLevelSystem levels{driver.stages, *driver.waves};
    GameplayUpgradeCollection upgradeCollection;
    NoUpgradeRunSources upgradeSources;
    GameplayUpgradesSystem upgrades{*GameContent().Find<UpgradesConfig>("upgrades_config.main"),
                                    upgradeCollection, upgradeSources};
    GameRuneSources runeSources;
    BossChestUpgradeSystem bossChest{runeSources, upgrades};
    // A reference, because the scene's node owns the component. The scene belongs to driver, which
    // outlives the members declared after it.
    BossChestManager& chests =
        driver.battle.GetScene().CreateNode("BossChests").AddComponent<BossChestManager>(*driver.waves);
    SpeedUpPurchaseSystem speedUpPurchase{*GameContent().Find<SpeedUpConfig>("speed_up_config.main"),
                                          economy.inventory};
    SpeedUpGameplaySystem speedUp{*GameContent().Find<SpeedUpConfig>("speed_up_config.main"), speedUpPurchase,
                                  driver.stages};
    GameplayRewardSystem rewards{economy.rewards};
    // Given the same objects the states and the other systems use, so progress it restores shows
    // up in them directly. The braced group gathers the board's parts: the grid, placement, hand,
    // buildings, targets and damage.
    RestoreGameplayProgressSystem progress{driver.stages,
                                           *driver.waves,
                                           levels,
                                           snapshot,
                                           {slotGrid, placement, hand, buildings, targets, damage},
                                           inventory,
                                           castle,
                                           upgradeCollection,
                                           speedUpPurchase,
                                           speedUp,
                                           rewards,
                                           economy.inventory};

    FakeAds ads;
    // The braced group is what lies on the field: enemies, both kinds of loot and the chests. The
    // loot and the offers are doubles, so a test can read in discarded and added what a revive did
    // to them.
    ReviveSystem revive{*driver.waves, *driver.fight,
                        castle,        {driver.battle.Battle().EnemyUnits(), experience, coins, chests},
                        offers,        missionSteps,
                        ads,           economy.skipIt};

    // The machine's own container, separate from the project container that the loop uses.
    di::Container container;
    RunMachine machine{container, driver.battle.Battle().Clock()};
    StageGameOverListener listener{castle, debug, machine};
    // Holds states in the order entered, with repeats, so a test can check a whole path as well as
    // a single visit.
    std::vector<std::type_index> entered;
    // Declared last and so destroyed first, ahead of the machine whose event it is connected to
    // and the list its handler writes to.
    Connections connections;
};

}  // namespace quorvane::test
