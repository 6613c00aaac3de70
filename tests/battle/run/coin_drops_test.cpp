/*
 * Follows stake tokens through a wave: marked enemies carry them, a carrier's death drops its coin
 * on the field, the wave's end makes up what the run's minimum still lacks, and the collection
 * phase turns the coins into currency in the inventory. The drop system decides who carries and
 * how many are owed, while the coin manager holds the coin objects and reports when all are
 * collected. A small content database supplies the currency item, and a wave driver runs goblin
 * waves with token models given per test. Models must be read into the stage before it is
 * selected, and the waves initialised before the drop system.
 */
#include "battle/run/coins/gameplay_coin_object.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/run/coins/stake_token_drop_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_driver_fixture.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/content/record.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

namespace quorvane::test {
namespace {

// The run's currency as content names it: an item, the run's inventory of it and the config naming it.
struct RunCurrency : ContentFolder {
    // The kinds have to be registered before loading, since the records are read by kind. The
    // inventory and the config name the item by its guid, so all three records are loaded
    // together.
    RunCurrency() {
        RegisterItemsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        Load({{"items/run_coin.json", R"({"guid": "item.run_coin"})"},
              {"gameplay_inventory/run.json",
               R"({"guid": "gameplay_inventory.run", "inventoryItems": ["item.run_coin"]})"},
              {"gameplay_configs/run.json",
               R"({"guid": "gameplay_config.run", "gameplayCurrencyItem": "item.run_coin"})"}});
        EXPECT_TRUE(loaded);
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
    }
    // Only one config is loaded, so the first is the one meant.
    const GameplayConfig& Config() const { return *database.All<GameplayConfig>().front(); }
    const GameplayInventoryCollection& Collection() const {
        return Get<GameplayInventoryCollection>("gameplay_inventory.run");
    }
};

// Waves of goblins with the stake-token models given as JSON.
struct CoinRun {
    CoinRun(const std::vector<std::vector<TestStage::Group>>& waves, const std::string& models)
        : stage(waves),
          inventory(currency.Collection()),
          drops(driver.battle.Battle().Repositories(), Manager(), *driver.waves, driver.stages) {
        // The models are read onto the finished stage, which adds them to the waves already built
        // there. This comes before Select, so the drop system finds them when it starts.
        ReadContext context;
        EXPECT_TRUE(ReadRecord(R"({"stakeTokenSettings": {"waveDropModels": )" + models + "}}", stage.stage,
                               context));
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
        // The coins need their inventory and the config naming the currency before the first wave
        // can hand any out.
        coins->Inject(inventory, currency.Config(), nullptr);
        drops.Initialize();
        watching += coins->OnAllCoinsCollected.Connect([this] { ++collected; });
    }
    // Runs before the members are destroyed, so the drop system lets go of the waves and the coins
    // while they still exist.
    ~CoinRun() { drops.Dispose(); }

    // Creates the manager on first use, because the constructor needs it while its member list is
    // still being worked through. The scene node owns the component; coins only points to it.
    GameplayCoinObjectManager& Manager() {
        if (coins == nullptr)
            coins = &driver.battle.GetScene().CreateNode("Coins").AddComponent<GameplayCoinObjectManager>();
        return *coins;
    }
    // Returns a copy, so a test can loop over it and kill units while the live list shrinks.
    std::vector<BaseUnit*> Enemies() const { return driver.battle.Battle().EnemyUnits().Units(); }
    // Killed, and gone once its death has played out.
    void Kill(BaseUnit& unit) {
        unit.Kill();
        EXPECT_TRUE(driver.battle.StepUntil(
            [&] {
                // Only the pointer is compared, so the unit is not touched again once it has left
                // the field.
                const std::vector<BaseUnit*> left = Enemies();
                return std::find(left.begin(), left.end(), &unit) == left.end();
            },
            10.0f));
    }
    int Currency() const { return inventory.GetItem("item.run_coin")->Amount(); }
    void Collect() {
        // The count is taken before the phase starts because the signal can come from within
        // StartCollectionPhase, as it does when there are no coins. Taken afterwards, it would
        // leave the wait below without a change to see.
        const int before = collected;
        coins->StartCollectionPhase();
        EXPECT_TRUE(driver.battle.StepUntil([&] { return collected > before; }, 15.0f));
    }

    // The inventory is built from this content's collection, so the currency comes before it in
    // the order of members.
    RunCurrency currency;
    WaveDriver driver;
    TestStage stage;
    // Has to stay above drops: Manager() fills this pointer while drops is being constructed, and
    // if it were declared later its initialiser would set it back to null.
    GameplayCoinObjectManager* coins = nullptr;
    GameplayInventorySystem inventory;
    StakeTokenDropSystem drops;
    int collected = 0;
    Connections watching;
};

// With a drop chance of 0, tokens come only from the minimum of 3, which makes the counts below
// independent of luck.
constexpr const char* kMinimumThree =
    R"({"dropChance": 0, "minTokenAmount": 1, "maxTokenAmount": 1, "minimumTotalTokens": 3, "maximumTotalTokens": 5})";

TEST(StakeTokenDrops, AMinimumMarksCarriersAndTheWaveEndMakesUpTheRest) {
    CoinRun run({{{"enemy.goblin", 10, 0}}, {{"enemy.goblin", 2, 0}}},
                std::string("[") + kMinimumThree + ", " + kMinimumThree + "]");
    run.driver.waves->StartWave();
    EXPECT_EQ(run.drops.WaveTokenTarget(), 3);
    // The list is kept as a copy, so the carriers can still be named by index after some of them
    // have died.
    const std::vector<BaseUnit*> carriers = run.coins->GetCoinCarriers();
    ASSERT_EQ(carriers.size(), 3u);
    const GameplayCoinObject& carried = *run.coins->ActiveCoinObjects()[0];
    EXPECT_TRUE(carried.IsCarried());
    EXPECT_EQ(carried.Carrier(), carriers[0]);
    // The coin takes its place by the carrier only when the battle steps, so its position is read
    // after one step.
    run.driver.battle.Step();
    EXPECT_GT(carried.GetNode().WorldPosition().z, carriers[0]->GetNode().WorldPosition().z + 2.0f);
    // Carried coins are not yet the wave's.
    EXPECT_FALSE(run.coins->HasCoinsToCollect());

    // Carried: smaller, above the crowd, without its shadow; it lands with them again.
    GameplayCoinObject& first = *run.coins->ActiveCoinObjects()[0];
    // Half a second lets the coin reach its carried size, 0.4 * 0.75 = 0.3.
    run.driver.battle.StepFor(0.5f);
    const Node& shadow = first.GetNode().Child(0);
    EXPECT_FALSE(shadow.IsActiveSelf());
    EXPECT_NEAR(first.GetNode().LocalScale().x, 0.4f * 0.75f, 1e-4f);
    run.Kill(*carriers[0]);
    run.driver.battle.StepFor(0.5f);
    EXPECT_TRUE(shadow.IsActiveSelf());
    EXPECT_FALSE(first.IsCarried());
    EXPECT_NEAR(first.GetNode().LocalScale().x, 0.4f, 1e-4f);
    EXPECT_NEAR(first.GetNode().WorldPosition().y, 0.0f, 1e-4f);
    run.Kill(*carriers[1]);
    // Two carriers have died and the third still holds its coin, which does not count as dropped.
    EXPECT_EQ(run.drops.TotalTokensDropped(), 2);
    EXPECT_EQ(run.coins->SpawnedCoins(), 2);
    // The last enemy to leave marks where the make-up coin lands; this one leaves alive, so its coin is lost.
    const glm::vec3 lastAt = carriers[2]->GetNode().WorldPosition();
    carriers[2]->ReturnToPool();
    EXPECT_EQ(run.coins->CarriedCoinCount(), 0);
    // Two of the minimum of three have dropped, so the wave's end adds a single coin of value 1.
    run.driver.waves->CompleteCurrentWave();
    EXPECT_EQ(run.drops.TotalTokensDropped(), 3);
    ASSERT_EQ(run.coins->ActiveCoinObjects().size(), 3u);
    const GameplayCoinObject& madeUp = *run.coins->ActiveCoinObjects().back();
    EXPECT_EQ(madeUp.CoinValue(), 1);
    // The made-up coin may be scattered by up to half a unit along each axis from where the last
    // enemy left.
    EXPECT_LE(std::abs(madeUp.GetNode().WorldPosition().x - lastAt.x), 0.5f);
    EXPECT_LE(std::abs(madeUp.GetNode().WorldPosition().z - lastAt.z), 0.5f);

    run.Collect();
    EXPECT_EQ(run.Currency(), 3);
    EXPECT_TRUE(run.coins->ActiveCoinObjects().empty());
    EXPECT_FALSE(run.coins->HasCoinsToCollect());
}

TEST(StakeTokenDrops, TheLastWaveHasNoCarriersButStillMakesUpItsMinimum) {
    CoinRun run({{{"enemy.goblin", 3, 0}}, {{"enemy.goblin", 3, 0}}},
                std::string("[") + kMinimumThree + ", " + kMinimumThree + "]");
    // Wave indices count from 0, so 1 is the second and last wave of this stage.
    run.driver.waves->OverrideWaveIndex(1);
    run.driver.waves->StartWave();
    EXPECT_FALSE(run.drops.ShouldDropThisWave());
    EXPECT_EQ(run.coins->CarriedCoinCount(), 0);
    for (BaseUnit* enemy : run.Enemies())
        run.Kill(*enemy);
    run.driver.waves->CompleteCurrentWave();
    ASSERT_EQ(run.coins->ActiveCoinObjects().size(), 1u);
    // Nothing dropped during the wave, so the whole minimum of 3 is owed; it comes as one coin
    // worth 3, not as three coins.
    EXPECT_EQ(run.coins->ActiveCoinObjects()[0]->CoinValue(), 3);
    run.Collect();
    EXPECT_EQ(run.Currency(), 3);
}

TEST(StakeTokenDrops, LateEnemiesCarryWhileTheWaveWantsMoreAndTheMaximumHolds) {
    // One goblin where the wave wants two carriers and the run allows two coins.
    CoinRun run(
        {{{"enemy.goblin", 1, 0}}, {{"enemy.goblin", 1, 0}}},
        R"([{"dropChance": 1, "minTokenAmount": 2, "maxTokenAmount": 2, "minimumTotalTokens": 0, "maximumTotalTokens": 2}])");
    run.driver.waves->StartWave();
    EXPECT_EQ(run.drops.WaveTokenTarget(), 2);
    // Two coins are wanted but only one goblin is there to carry, which leaves room for those who
    // join later.
    ASSERT_EQ(run.coins->CarriedCoinCount(), 1);
    run.Kill(*run.coins->GetCoinCarriers()[0]);
    EXPECT_EQ(run.drops.TotalTokensDropped(), 1);

    // Alone on the field, a newcomer is sure to carry (2 missing over 1 enemy); then the odds fall.
    BaseUnit& first = run.driver.battle.Spawn("enemy.goblin", {0, 0, 8});
    EXPECT_TRUE(run.coins->IsCarryingCoin(first));
    BaseUnit* second = nullptr;
    // Whether a newcomer carries is now a matter of chance, so goblins join until one does, up to
    // 30 of them.
    for (int i = 0; i < 30 && second == nullptr; ++i) {
        BaseUnit& joined = run.driver.battle.Spawn("enemy.goblin", {static_cast<float>(i % 5), 0, 9});
        if (run.coins->IsCarryingCoin(joined))
            second = &joined;
    }
    ASSERT_NE(second, nullptr);
    // Together with the coin already dropped this is one more than the maximum of 2. The limit is
    // applied when a coin drops, not when it is given to a carrier.
    EXPECT_EQ(run.coins->CarriedCoinCount(), 2);
    // Enough carried: nobody else receives one.
    EXPECT_FALSE(run.coins->IsCarryingCoin(run.driver.battle.Spawn("enemy.goblin", {3, 0, 9})));

    run.Kill(first);
    EXPECT_EQ(run.drops.TotalTokensDropped(), 2);
    // The run has handed out its maximum: the second carrier's coin is lost, not dropped.
    run.Kill(*second);
    EXPECT_EQ(run.drops.TotalTokensDropped(), 2);
    EXPECT_EQ(run.coins->SpawnedCoins(), 2);
    EXPECT_EQ(run.coins->CarriedCoinCount(), 0);
}

TEST(StakeTokenDrops, WithoutModelsNothingIsHandedOutAndCollectionEndsAtOnce) {
    CoinRun run({{{"enemy.goblin", 4, 0}}, {{"enemy.goblin", 4, 0}}}, "[]");
    run.driver.waves->StartWave();
    EXPECT_EQ(run.coins->CarriedCoinCount(), 0);
    run.driver.waves->CompleteCurrentWave();
    EXPECT_TRUE(run.coins->ActiveCoinObjects().empty());
    // Started directly and without stepping the battle: with nothing to collect, the signal has to
    // come before the call returns.
    run.coins->StartCollectionPhase();
    EXPECT_EQ(run.collected, 1);
    EXPECT_EQ(run.Currency(), 0);
}

TEST(StakeTokenDrops, TheNextWaveDiscardsCoinsStillCarried) {
    // There are three waves, so index 1 is not the last one and may have carriers.
    CoinRun run({{{"enemy.goblin", 4, 0}}, {{"enemy.goblin", 4, 0}}, {{"enemy.goblin", 4, 0}}},
                std::string("[") + kMinimumThree + ", " + kMinimumThree + "]");
    run.driver.waves->StartWave();
    ASSERT_EQ(run.coins->CarriedCoinCount(), 3);
    // A debug skip starts the next wave with the carriers still standing: their coins go back, and the
    // run still owes its minimum, so three carriers are marked afresh among everyone on the field.
    run.driver.waves->OverrideWaveIndex(1);
    run.driver.waves->StartWave();
    EXPECT_EQ(run.drops.TotalTokensDropped(), 0);
    EXPECT_EQ(run.coins->CarriedCoinCount(), 3);
    // Three and not six: the first wave's coins left the active list before the new ones were
    // handed out.
    EXPECT_EQ(run.coins->ActiveCoinObjects().size(), 3u);
}

}  // namespace
}  // namespace quorvane::test
