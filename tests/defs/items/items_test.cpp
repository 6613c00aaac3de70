/*
 * Checks items, purchases, rewards, chests and rarity looks on a small set of fixture records, and
 * the game's own content in the first test. The fixture loads those records anew for each test, so
 * an override set on a record in one test does not reach the next. Much of the code tells apart
 * what is authored in a record from what is read through it: rewards are built on each read,
 * overrides lie over the authored values, and shares are worked out from weights.
 */
#include "core/random/random_service.h"
#include "defs/items/chest_data.h"
#include "defs/items/items_kinds.h"
#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvane::test {
namespace {

// The fixtures are found from the content folder's parent, so the content folder has to lie beside
// tests. The macro must not end in a slash, since parent_path would then give the content folder
// itself.
std::filesystem::path ItemFixtures() {
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/defs/items/fixtures";
}

class ItemsTest : public ::testing::Test {
  protected:
    ItemsTest() : database(kinds) {
        RegisterItemsKinds(kinds);
        // The result is kept for SetUp, because an ASSERT cannot be used in a constructor. When it
        // fails in SetUp, the test body is not run.
        loaded = database.Load(ItemFixtures());
    }
    void SetUp() override { ASSERT_TRUE(loaded) << ToString(database.Errors()); }
    const InventoryItemData& Item(std::string_view guid) const {
        return *database.Find<InventoryItemData>(guid);
    }
    const PurchaseData& Gift() const { return *database.Find<PurchaseData>("purchase.gift"); }

    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

TEST_F(ItemsTest, TheGamesContentLoadsWithEveryReferenceResolved) {
    // A registry and a database of their own keep the game's records apart from the fixtures.
    KindRegistry gameKinds;
    RegisterItemsKinds(gameKinds);
    ContentDatabase game(gameKinds);
    EXPECT_TRUE(game.Load(QUORVANE_TEST_CONTENT)) << ToString(game.Errors());
    const auto* catalogue = game.Find<InventoryCollection>("inventory.all");
    ASSERT_NE(catalogue, nullptr);
    for (const auto& item : catalogue->InventoryItems())
        EXPECT_TRUE(item) << item.Guid();
    // The lookup by the base kind has to give the derived record; the cast yields null for a
    // missing item and for an item of another kind alike.
    EXPECT_NE(dynamic_cast<const EnergyItemData*>(game.Find<InventoryItemData>("item.energy")), nullptr);
    for (const PurchaseData* purchase : game.All<PurchaseData>()) {
        EXPECT_FALSE(purchase->PurchaseName().empty()) << purchase->Guid();
        if (purchase->IsCurrency()) {
            ASSERT_NE(purchase->PriceItemData(), nullptr) << purchase->Guid();
            EXPECT_GT(purchase->PriceItemAmount(), 0) << purchase->Guid();
        }
    }
}

TEST_F(ItemsTest, RewardsReadThroughTheirOverridesOnlyWhileTheFlagIsOn) {
    const Rewards rewards = Gift().GetRewards();
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(rewards[0]->Title(), "Coins");
    EXPECT_EQ(rewards[0]->Icon().name, "icons/coin");
    EXPECT_EQ(rewards[0]->EquipmentRarity(), RarityType::COMMON);
    EXPECT_EQ(rewards[1]->Title(), "A heap");
    EXPECT_EQ(rewards[1]->Icon().name, "icons/gift");
    EXPECT_EQ(rewards[1]->Description(), "Round and gold.");  // an empty override falls back
    EXPECT_EQ(rewards[2]->Title(), "Coins");
    // This row has its override flag off, which is why it reads as Coins above.
    EXPECT_FALSE(Gift().RewardsData()[2].OverrideTitle());
    EXPECT_EQ(Gift().RewardsData()[1].Title(), "A heap");
}

TEST_F(ItemsTest, EveryReadOfAPurchasesRewardsIsAFreshList) {
    const Rewards first = Gift().GetRewards();
    // The change goes to an object of the first list alone. The next read starts from the authored
    // row again and gives 50.
    first[0]->SetAmount(999);
    EXPECT_EQ(Gift().GetRewards()[0]->Amount(), 50);
    EXPECT_NE(Gift().GetRewards()[0], first[0]);
}

TEST_F(ItemsTest, ValidationMakesEquipmentRewardsAndOnlyThoseEquipment) {
    // A copy, because ValidateRewardType changes the row and the loaded purchase is const. The row
    // is authored as EQUIPMENT although its item is none, so validation turns it back.
    RewardData coinsAsEquipment = Gift().RewardsData()[3];
    EXPECT_EQ(coinsAsEquipment.GetRewardType(), RewardType::EQUIPMENT);
    coinsAsEquipment.ValidateRewardType();
    EXPECT_EQ(coinsAsEquipment.GetRewardType(), RewardType::INVENTORY_ITEM);
    // A reward made straight from an item knows whether it is equipment without a call to
    // ValidateRewardType.
    EXPECT_TRUE(RewardData(&Item("item.sword"), 1).ShowEquipment());
    EXPECT_FALSE(RewardData(&Item("item.coins"), 1).ShowEquipment());
}

TEST_F(ItemsTest, AClonedRewardKeepsEverythingButTheSubscribers) {
    const auto reward = Gift().GetRewards()[1];
    int raised = 0;
    Connection connection = reward->OnAmountChanged.Connect([&] { ++raised; });
    reward->SetAmount(reward->Amount());  // the same value raises nothing
    const auto clone = reward->Clone();
    clone->SetAmount(4);
    // One check for two steps: neither setting the same amount nor changing the clone may reach
    // the subscriber.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(clone->Title(), "A heap");
    EXPECT_EQ(clone->Icon().name, "icons/gift");
    reward->SetAmount(2);
    // Shows that the connection was live all along; without it the 0 above would also hold for a
    // subscriber that is never called.
    EXPECT_EQ(raised, 1);
}

TEST_F(ItemsTest, ADisplayOverrideReplacesTitleAndIconUntilCleared) {
    const InventoryItemData& coins = Item("item.coins");
    // Item gives a const reference, so an override can be laid over a const record. It stays there
    // until it is cleared, for every reader of that record.
    coins.SetDisplayOverride(std::string(), SpriteName{"icons/gem"});
    EXPECT_EQ(coins.Title(), "");  // an empty title is still an override
    EXPECT_EQ(coins.Icon().name, "icons/gem");
    coins.ClearDisplayOverride();
    EXPECT_EQ(coins.Title(), "Coins");
    EXPECT_EQ(coins.Icon().name, "icons/coin");
}

TEST_F(ItemsTest, ARarityPickWalksTheStoredShares) {
    // A cast to a reference throws if the item is of another kind, so there is no null to check.
    const auto& bundle = dynamic_cast<const UnitCardRarityBundleData&>(Item("item.card_bundle"));
    // The number is passed in, which makes the pick repeatable. The last case is the upper end:
    // 1.0 still has to land on the last row and not run past it.
    const struct {
        float u;
        RarityType rarity;
    } cases[] = {{0.65f, RarityType::COMMON},
                 {0.75f, RarityType::RARE},
                 {0.95f, RarityType::EPIC},
                 {1.0f, RarityType::EPIC}};
    for (const auto& test : cases)
        EXPECT_EQ(PickRarity(bundle.Items(), test.u), test.rarity) << test.u;

    std::vector<RarityItemWeightData> rows = bundle.Items();
    rows[0].weight = 2;
    // The weight is a plain field, so setting it leaves the stored share as it was until this
    // call. The new share is 2 / 5 = 0.4, the other weights adding up to 3.
    RecalculateWeightPercents(rows);
    EXPECT_FLOAT_EQ(rows[0].weightPercent, 0.4f);
}

// A chest's shares come from its weights, in list order; the draw walks the running shares.
TEST_F(ItemsTest, AChestWorksOutItsRarityChancesFromTheWeights) {
    const auto& rows = database.Find<ChestData>("chest.box")->RarityProbabilityItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].probability.Percent(), 0.25f);
    EXPECT_FLOAT_EQ(rows[0].probability.CumulativePercent(), 0.25f);
    EXPECT_FLOAT_EQ(rows[1].probability.Percent(), 0.75f);
    EXPECT_FLOAT_EQ(rows[1].probability.CumulativePercent(), 1.0f);
    // A row without weight adds nothing to the running share, which stays at the 1.0 that the row
    // before it reached.
    EXPECT_FLOAT_EQ(rows[2].probability.Percent(), 0.0f);
    EXPECT_FLOAT_EQ(rows[2].probability.CumulativePercent(), 1.0f);

    // No weight at all leaves every share at 0, so no row is ever reached and the draw gives COMMON.
    const auto* weightless = database.Find<ChestData>("chest.weightless");
    EXPECT_FLOAT_EQ(weightless->RarityProbabilityItems()[0].probability.CumulativePercent(), 0.0f);
    const RandomService random;
    // A fixed seed gives the same twenty draws on every run, so a failure can be repeated.
    RandomService::SetSeed(7);
    for (int draw = 0; draw < 20; ++draw)
        if (weightless->GetRandomRarity() != RarityType::COMMON)
            ADD_FAILURE() << "draw " << draw;
}

TEST_F(ItemsTest, RarityLooksAndTheirColourOverride) {
    const auto& config = *database.Find<RarityConfig>("rarity_config.test");
    const RarityData* epic = config.GetRarityData(RarityType::EPIC);
    ASSERT_NE(epic, nullptr);
    // A rarity that the configuration has no row for gives null, so callers have to check before
    // they read a colour.
    EXPECT_EQ(config.GetRarityData(RarityType::RARE), nullptr);
    EXPECT_TRUE(config.IsLastType(RarityType::EPIC));
    // Taken as a value before the override is set, since GetColor gives the override from then on.
    const Color authored = epic->GetColor();
    epic->SetColorOverride(Color::Hex("#ff0000"), Color::Hex("#00ff00"));
    EXPECT_EQ(epic->GetColor(), Color::Hex("#ff0000"));
    EXPECT_EQ(epic->FillColor(), Color::Hex("#00ff00"));
    epic->ClearColorOverride();
    EXPECT_EQ(epic->GetColor(), authored);
    EXPECT_EQ(ToString(RarityType::NONE), "NONE");
}

}  // namespace
}  // namespace quorvane::test
