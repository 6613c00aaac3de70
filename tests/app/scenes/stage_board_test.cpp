// The board of a stage as the running game composes it: the first wave's Fight button waits for the
// opening hand, a full board lights its alert and offers a locked slot for a video, the castle shows its
// health once hit, a fight-start buff reaches a building of its card placed later and ends after its
// seconds, and the castle's fallback towers shoot once the player's units are gone.

#include "app/application.h"
#include "app/auto_play.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/buildings/tower_attack.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damage.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/states/building_placement_state.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_system.h"
#include "defs/buildings/effect_modules.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/input.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/inspection.h"
#include "meta/economy/skip_it_system.h"
#include "tools/autoplay/auto_play_session.h"
#include "ui/board/rewarded_slot_unlock_view.h"
#include "ui/board/ui_building_health_point_indicator.h"
#include "ui/board/ui_grid_expand_alert_notification.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

class StageBoardTest : public ::testing::Test {
  protected:
    StageBoardTest() {
        std::filesystem::remove_all(_data);
        setup.options.seed = 4;
        setup.options.headless = true;
        setup.options.dataDir = _data.string();
        setup.contentFolder = QUORVANE_TEST_CONTENT;
    }
    ~StageBoardTest() override { std::filesystem::remove_all(_data); }

    // A stage played by the auto-play strategy, which the test watches and steers.
    void PrepareAutoPlay() {
        setup.options.autoplay = "default";
        setup.options.stage = 1;
        quorvane::PrepareAutoPlay(setup, session, problem);
        ASSERT_TRUE(problem.empty()) << problem;
    }

    // Frames until the condition holds, for at most that many seconds of frame time.
    static bool Within(Application& application, double seconds, const std::function<bool()>& done) {
        double elapsed = 0;
        return application.RunUntil([&] {
            elapsed += application.Time().delta;
            return done() || elapsed > seconds;
        }) && done();
    }

    static di::Container& Scene(Application& application) { return *application.ActiveSceneContainer(); }
    static bool InStage(Application& application) {
        di::Container* scene = application.ActiveSceneContainer();
        return scene != nullptr && scene->TryResolve<GameplayStateMachine>() != nullptr;
    }

    ApplicationSetup setup;
    std::unique_ptr<AutoPlaySession> session;
    std::string problem;

  private:
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("quorvane-stage-board-" + std::to_string(getpid()));
};

std::optional<GridPosition> FirstEmptySlot(BuildingSlotGrid& grid) {
    for (BuildingSlot* slot : grid.Slots())
        if (slot->IsEmpty())
            return slot->Position();
    return std::nullopt;
}

// A new player's first stage: the Fight button stays away while the opening hand still holds cards, and
// the counter asks for them; playing the last card leaves the placement.
TEST_F(StageBoardTest, TheFirstWavesFightButtonWaitsForTheOpeningHand) {
    Application application(setup);
    ASSERT_TRUE(Within(application, 30, [&] { return application.FindNode("KnightsCard").has_value(); }));
    application.Step();
    di::Container& scene = Scene(application);
    ASSERT_TRUE(scene.Resolve<GameplayStateMachine>().IsState<BuildingPlacementState>());
    EXPECT_FALSE(application.FindNode("FightButton").has_value());
    const auto counter = application.FindNode("UIBuildingPlacementCardsCounter/Text");
    ASSERT_TRUE(counter.has_value());
    EXPECT_EQ(counter->text, "Place 3 cards to continue");

    BuildingPlacementSystem& placement = scene.Resolve<BuildingPlacementSystem>();
    BuildingPlacementHand& hand = placement.Hand();
    const GridPosition slots[] = {{1, 2}, {2, 2}, {3, 2}};
    for (int i = 0; i < 2; ++i) {
        hand.SelectUpgrade(hand.GetPendingBuildings().front());
        placement.PlaySelectedCardAt(slots[i]);
        application.Step();
        EXPECT_FALSE(application.FindNode("FightButton").has_value()) << "after card " << i + 1;
    }
    EXPECT_EQ(application.FindNode("UIBuildingPlacementCardsCounter/Text")->text, "Place 1 card to continue");
    hand.SelectUpgrade(hand.GetPendingBuildings().front());
    placement.PlaySelectedCardAt(slots[2]);
    EXPECT_TRUE(Within(application, 30, [&] {
        return !scene.Resolve<GameplayStateMachine>().IsState<BuildingPlacementState>();
    }));
}

template <class T>
T* FirstInScene(const quorvane::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (T* found = scene.Root(i).GetComponentInChildren<T>())
            return found;
    return nullptr;
}

void TapWindowAt(Application& application, glm::vec2 position) {
    application.GetPlatform().DeliverPointer(PointerEvent{0, PointerPhase::Down, position});
    application.Step();
    application.GetPlatform().DeliverPointer(PointerEvent{0, PointerPhase::Up, position});
    application.Step();
}

glm::vec2 CentreOf(const VisibleNode& node) {
    return {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
}

// Every open slot holds a ballista and the hand keeps Knights, which fit nowhere: a locked slot next to the
// board is offered for a video, which opens it without an expand item; on a full board the alert on the
// card purchase button lights while run coins are held.
TEST_F(StageBoardTest, AFullBoardOffersALockedSlotForAVideo) {
    Application application(setup);
    ASSERT_TRUE(Within(application, 30, [&] { return application.FindNode("KnightsCard").has_value(); }));
    // The curtain of the scene's start takes presses until it has faded.
    Within(application, 3, [] { return false; });
    di::Container& scene = Scene(application);
    BuildingPlacementSystem& placement = scene.Resolve<BuildingPlacementSystem>();
    BuildingPlacementHand& hand = placement.Hand();
    const GameplayUpgradeCollection& upgrades = scene.Resolve<GameplayUpgradeCollection>();
    const auto* ballista = dynamic_cast<const AddBuildingUpgrade*>(upgrades.GetData("card.ballista"));
    const auto* knights = dynamic_cast<const AddBuildingUpgrade*>(upgrades.GetData("card.knight_barracks"));
    ASSERT_TRUE(ballista != nullptr && knights != nullptr);
    // The Knights come first: a hand that empties ends the placement.
    const std::vector<BuildingCard> opening = hand.GetPendingBuildings();
    hand.AddPendingBuilding(*knights);
    for (const BuildingCard& card : opening)
        hand.RemovePendingBuilding(card);
    while (const std::optional<GridPosition> slot = FirstEmptySlot(placement.SlotGrid())) {
        hand.SelectUpgrade(hand.AddPendingBuilding(*ballista));
        placement.PlaySelectedCardAt(*slot);
    }
    if (auto* skipIt = scene.TryResolve<SkipItSystem>())
        skipIt->SetAmount(0);
    application.Step();
    application.Step();

    ASSERT_FALSE(placement.SlotGrid().HasEmptySlots());
    ASSERT_EQ(placement.Repository().Buildings().size(), 9u);
    auto* offer = FirstInScene<RewardedSlotUnlockView>(application.ActiveScene());
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsShowing());
    const auto caption = application.FindNode("RewardedSlotUnlock/Caption");
    ASSERT_TRUE(caption.has_value());
    EXPECT_EQ(caption->text, RewardedSlotUnlockView::ADS_TITLE);
    const GridPosition offered = offer->ChosenPosition();
    BuildingSlot& slot = placement.SlotGrid().GetSlot(offered);
    ASSERT_TRUE(slot.IsLocked());

    // A press held as the offer appears is no tap, so the finger comes down a frame later.
    application.Step();
    TapWindowAt(application, CentreOf(*caption));
    ASSERT_TRUE(
        Within(application, 5, [&] { return application.FindNode("FakeAds/Panel/Reward").has_value(); }));
    TapWindowAt(application, CentreOf(*application.FindNode("FakeAds/Panel/Reward")));
    ASSERT_TRUE(Within(application, 5, [&] { return !slot.IsLocked(); }));
    EXPECT_TRUE(slot.IsEmpty());
    application.Step();
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_FALSE(application.FindNode("RewardedSlotUnlock/Caption").has_value());

    // Full again: the alert lights once run coins are held (which also brings the hand game's lesson).
    hand.SelectUpgrade(hand.AddPendingBuilding(*ballista));
    placement.PlaySelectedCardAt(offered);
    application.Step();
    auto* alert = FirstInScene<UIGridExpandAlertNotification>(application.ActiveScene());
    ASSERT_NE(alert, nullptr);
    Node* badge = alert->GetNode().Find("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->IsActiveInHierarchy());
    const InventoryItemData* coins = scene.Resolve<GameplayConfig>().GameplayCurrencyItem();
    ASSERT_NE(coins, nullptr);
    scene.Resolve<GameplayInventorySystem>().AddAmount(coins->Guid(), 5);
    EXPECT_TRUE(badge->IsActiveInHierarchy());
}

// The castle is made before the interface, and still carries its health bar, shown once it is hurt.
TEST_F(StageBoardTest, TheCastleShowsItsHealthOnceHit) {
    Application application(setup);
    ASSERT_TRUE(Within(application, 30, [&] { return application.FindNode("KnightsCard").has_value(); }));
    Castle& castle = Scene(application).Resolve<Castle>();
    ASSERT_NE(castle.GetNode().GetComponentInChildren<UIBuildingHealthPointIndicator>(), nullptr);
    EXPECT_FALSE(application.FindNode("UIBuildingHealthPointIndicator/HealthSlider/Value").has_value());
    Damage hit(100, 100, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
    castle.TakeDamage(hit);
    application.Step();
    const auto bar = application.FindNode("UIBuildingHealthPointIndicator/HealthSlider/Value");
    ASSERT_TRUE(bar.has_value());
    EXPECT_FALSE(bar->text.empty());
}

// A building gains War Drums' fury; another of its card placed afterwards gets it too, and in the fight
// the fury runs for its five seconds only, while the wave goes on.
TEST_F(StageBoardTest, AFightStartBuffReachesALaterBuildingOfItsCardAndEndsOnTime) {
    PrepareAutoPlay();
    Application application(setup);
    // The fourth wave, a mini-boss's, lasts longer than the fury.
    auto fourthPlacement = [&] {
        return InStage(application) && Scene(application).Resolve<WaveSystem>().WaveIndex() >= 3 &&
               Scene(application).Resolve<WaveSystem>().WaveState() == WaveState::PENDING &&
               !Scene(application).Resolve<BuildingRepository>().Buildings().empty();
    };
    ASSERT_TRUE(application.RunUntil([&] {
        session->AddGameTime(application.Time().delta);
        return fourthPlacement() || session->HasEnded() || session->GameSeconds() > 300;
    }));
    ASSERT_TRUE(fourthPlacement());
    di::Container& scene = Scene(application);
    const auto* drums = scene.Resolve<ContentDatabase>().Find<ModularBuildingUpgrade>("upgrade.war_drums");
    ASSERT_NE(drums, nullptr);
    const auto* fury = dynamic_cast<const FightStartBuffBuildingUpgradeModule*>(drums->Modules().at(0).get());
    ASSERT_NE(fury, nullptr);

    BaseBuilding& first = *scene.Resolve<BuildingRepository>().Buildings().front();
    ApplyModule(*fury, first.Runtime());
    const AddBuildingUpgrade* card = nullptr;
    for (const auto& upgrade : scene.Resolve<GameplayUpgradeCollection>().Collection())
        if (const auto* add = dynamic_cast<const AddBuildingUpgrade*>(upgrade.Get());
            add != nullptr && add->BaseBuildingData() == &first.BuildingData())
            card = add;
    ASSERT_NE(card, nullptr) << first.BuildingData().Guid();
    BuildingPlacementSystem& placement = scene.Resolve<BuildingPlacementSystem>();
    const std::optional<GridPosition> slot = FirstEmptySlot(placement.SlotGrid());
    ASSERT_TRUE(slot.has_value());
    placement.Hand().SelectUpgrade(placement.Hand().AddPendingBuilding(*card));
    placement.PlaySelectedCardAt(*slot);
    BaseBuilding* later = placement.SlotGrid().GetSlot(*slot).Building();
    ASSERT_NE(later, nullptr);
    ASSERT_NE(later, &first);
    FightStartBuffTracker& tracker = later->Runtime().FightStartBuffTracker();
    EXPECT_TRUE(tracker.Contains(*fury));

    const BattleClock& clock = scene.Resolve<BattleClock>();
    WaveSystem& waves = scene.Resolve<WaveSystem>();
    float startedAt = -1, endedAt = -1;
    bool fightingAtEnd = false;
    Connections watching;
    watching += tracker.OnBuffStarted.Connect([&](const FightStartBuffBuildingUpgradeModule&) {
        if (startedAt < 0)
            startedAt = clock.Now();
    });
    watching += tracker.OnActiveBuffsChanged.Connect([&] {
        if (startedAt >= 0 && endedAt < 0 && !tracker.IsAnyBuffActive()) {
            endedAt = clock.Now();
            fightingAtEnd = waves.WaveState() == WaveState::ACTIVE;
        }
    });
    ASSERT_TRUE(application.RunUntil([&] {
        session->AddGameTime(application.Time().delta);
        return endedAt >= 0 || session->HasEnded() || session->GameSeconds() > 300;
    }));
    ASSERT_GE(startedAt, 0);
    ASSERT_GE(endedAt, 0);
    EXPECT_NEAR(endedAt - startedAt, fury->Duration(), 0.05f);
    EXPECT_TRUE(fightingAtEnd);
}

// Every unit of the player falls in a fight: the towers beside the castle switch to their attacking forms
// and shoot at the enemies coming on; the next wave sets them back to idle.
TEST_F(StageBoardTest, TheFallbackTowersShootOnceThePlayersUnitsAreGone) {
    PrepareAutoPlay();
    Application application(setup);
    ASSERT_TRUE(Within(application, 120, [&] {
        if (!InStage(application))
            return false;
        di::Container& scene = Scene(application);
        return scene.Resolve<WaveSystem>().WaveState() == WaveState::ACTIVE &&
               !scene.Resolve<Battle>().PlayerUnits().Units().empty();
    }));
    di::Container& scene = Scene(application);
    Battle& battle = scene.Resolve<Battle>();
    WaveSystem& waves = scene.Resolve<WaveSystem>();
    TowerActivator* activator = scene.Resolve<Castle>().GetNode().GetComponentInChildren<TowerActivator>();
    ASSERT_NE(activator, nullptr);
    EXPECT_FALSE(activator->IsTowersActivated());
    const int wave = waves.WaveIndex();

    auto shotsInFlight = [&] {
        std::vector<TowerAttackObject*> shots;
        battle.Root().GetComponentsInChildren(shots);
        int flying = 0;
        for (TowerAttackObject* shot : shots)
            flying += shot->IsReadyToUse() ? 1 : 0;
        return flying;
    };
    bool activated = false;
    int mostInFlight = 0;
    ASSERT_TRUE(application.RunUntil([&] {
        // The player's army falls as soon as it stands, until the towers have shot.
        for (BaseUnit* unit : std::vector(battle.PlayerUnits().Units()))
            unit->Kill();
        activated = activated || activator->IsTowersActivated();
        mostInFlight = std::max(mostInFlight, shotsInFlight());
        session->AddGameTime(application.Time().delta);
        return mostInFlight > 0 || waves.WaveIndex() != wave || session->HasEnded() ||
               session->GameSeconds() > 300;
    }));
    EXPECT_TRUE(activated);
    EXPECT_GT(mostInFlight, 0);

    bool idleAtNextWave = false, nextWave = false;
    Connection started = waves.OnWaveStarted.Connect([&] {
        nextWave = true;
        idleAtNextWave = !activator->IsTowersActivated();
    });
    ASSERT_TRUE(application.RunUntil([&] {
        session->AddGameTime(application.Time().delta);
        return nextWave || session->HasEnded() || session->GameSeconds() > 600;
    }));
    if (nextWave) {
        EXPECT_TRUE(idleAtNextWave);
    }
}

}  // namespace
}  // namespace quorvane
