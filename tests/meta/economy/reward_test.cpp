/*
 * Follows rewards from a claim to the system that receives them. ClaimReward turns bundles into
 * picks, merges equal rewards, and keeps the result pending until it is applied; the display mode
 * decides whether that happens at once or when a flight lands. Applying empties the pending list,
 * which is why a reward counts once even if a second claim, a landing or a move to the background
 * could all trigger it. The later tests cover the appliers for each kind of item and the choice of
 * rewards for a stage run.
 */
#include "economy_fixture.h"

#include "engine/base/log.h"
#include "engine/platform/uniform_random.h"
#include "meta/economy/hero_reward_applier.h"
#include "meta/economy/reward_storage.h"
#include "meta/economy/stage_run_reward_provider.h"

namespace quorvane::test {
namespace {

using RewardTest = EconomyTest;

// Gives the guid and amount pairs in order, in the same shape as the received list of a tracked
// event, so the two can be compared directly. A reward without an item cannot be passed, since its
// item is used unchecked.
std::vector<std::pair<std::string, int>> Entries(const Rewards& rewards) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& reward : rewards)
        entries.emplace_back(reward->InventoryItemData()->Guid(), reward->Amount());
    return entries;
}

TEST_F(RewardTest, StorageMergesByItemAndRarityWhereThePairFirstCame) {
    const auto* sword = content.Item("item.sword");
    auto first = std::make_shared<Reward>(sword, 3, RewardType::EQUIPMENT, RarityType::EPIC);
    int changes = 0;
    Connection connection = first->OnAmountChanged.Connect([&] { ++changes; });
    RewardStorage storage;
    storage.Add(first);
    // Same item, other rarity: this stays an entry of its own, while the 4 EPIC ones after it
    // raise the first entry from 3 to 7.
    storage.Add(std::make_shared<Reward>(sword, 2, RewardType::EQUIPMENT, RarityType::RARE));
    storage.Add(std::make_shared<Reward>(sword, 4, RewardType::EQUIPMENT, RarityType::EPIC));
    storage.Add(
        std::make_shared<Reward>(sword, 0, RewardType::EQUIPMENT, RarityType::EPIC));  // raises nothing
    // A reward with no item is dropped, so three entries remain of the six rewards added.
    storage.Add(std::make_shared<Reward>(nullptr, 5));
    storage.Add(std::make_shared<Reward>(content.Item("item.coins"), 0));  // new key: stored at 0
    const Rewards merged = storage.GetRewards();
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], first);  // the first object itself, raised by the later ones
    EXPECT_EQ(first->Amount(), 7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(merged[1]->EquipmentRarity(), RarityType::RARE);
    EXPECT_EQ(merged[2]->Amount(), 0);
    EXPECT_EQ(RewardStorage::MergeKey(*first), "item.sword_EPIC");
    EXPECT_EQ(RewardStorage::MergeKey(Reward(sword, 1, RewardType::EQUIPMENT, RarityType::NONE)),
              "item.sword_NONE");
}

TEST_F(RewardTest, AClaimMergesClonesAndLeavesTheCallersRewardsAlone) {
    // Storage raises the first object it was given. If the claim did not clone, the caller's 10
    // coins would read 15 afterwards.
    auto coins = Make("item.coins", 10);
    const Rewards granted = rewards.ClaimReward({coins, Make("item.coins", 5), Make("item.gems", 1)},
                                                RewardDisplayMode::NONE, EconomyEvent{"quest", "menu", {}});
    EXPECT_EQ(Entries(granted),
              (std::vector<std::pair<std::string, int>>{{"item.coins", 15}, {"item.gems", 1}}));
    EXPECT_EQ(coins->Amount(), 10);
    EXPECT_NE(granted[0], coins);
    EXPECT_EQ(Held("item.coins"), 15);
    ASSERT_EQ(analytics.tracked.size(), 1u);
    // One event covers the whole claim and lists the merged amounts, not the three rewards passed
    // in.
    EXPECT_EQ(analytics.tracked[0].received, Entries(granted));
    EXPECT_TRUE(rewards.PendingRewards().empty());
    EXPECT_EQ(granted.size(), 2u);  // the result is not the pending list
}

TEST_F(RewardTest, AnEmptyClaimChangesNothingAndAClaimWithoutAnEventReportsNothing) {
    EXPECT_TRUE(rewards.ClaimReward({}, RewardDisplayMode::NONE).empty());
    rewards.ClaimReward({Make("item.coins", 1)}, RewardDisplayMode::NONE);
    EXPECT_TRUE(analytics.tracked.empty());
    // An amount of 0 reads as false here.
    EXPECT_FALSE(inventory.GetItem("item.gems")->Amount());
}

TEST_F(RewardTest, ABundleBecomesThatManySinglePicksMergedPerItem) {
    // The seed makes the picks repeatable, but the checks hold for any split between coins and
    // gems, since only the sum of 8 counts.
    UniformRandom random(11);
    UniformRandom::SetCurrent(&random);
    const Rewards granted = rewards.ClaimReward({Make("item.bundle", 8)}, RewardDisplayMode::NONE);
    // The current generator is a pointer to the local above and has to be cleared before that goes
    // out of scope.
    UniformRandom::SetCurrent(nullptr);
    int total = 0;
    for (const auto& reward : granted) {
        EXPECT_TRUE(reward->InventoryItemData()->Guid() == "item.coins" ||
                    reward->InventoryItemData()->Guid() == "item.gems");
        total += reward->Amount();
    }
    EXPECT_EQ(total, 8);
    EXPECT_EQ(Held("item.coins") + Held("item.gems"), 8);
}

TEST_F(RewardTest, EachDisplayModeShowsAndAppliesInItsOrder) {
    // Floating is the one named mode that waits, as the fake presenter keeps a flight in the air
    // until told to land it. The two overlay modes apply and save while the overlay is still open.
    // The value 9 matches no mode, so nothing is shown or applied.
    struct Case {
        RewardDisplayMode mode;
        std::string shown;
        bool appliedAtOnce;
        int saves;
    } cases[] = {
        {RewardDisplayMode::NONE, "", true, 0},
        {RewardDisplayMode::FLOATING, "floating", false, 0},
        {RewardDisplayMode::OVERLAY, "overlay", true, 1},
        {RewardDisplayMode::OVERLAY_SPECIAL, "overlay_special", true, 1},
        {RewardDisplayMode::FLOATING_TEXT, "floating_text", true, 0},
        {static_cast<RewardDisplayMode>(9), "", false, 0},
    };
    for (const Case& test : cases) {
        // A new inventory and reward system for each case, because a claim also applies what an
        // earlier one left pending and would spoil the next row.
        InventorySystem held;
        held.Load(content.Catalogue(), {});
        FakeRewardPresenter shown;
        RewardSystem system{held, energy, content.Energy(), analytics, shown};
        int saves = 0;
        system.SetSaveAll([&] { ++saves; });
        system.ClaimReward({Make("item.coins", 3)}, test.mode);
        EXPECT_EQ(shown.shown.empty() ? "" : shown.shown[0], test.shown) << static_cast<int>(test.mode);
        EXPECT_EQ(held.GetItem("item.coins")->Amount(), test.appliedAtOnce ? 3 : 0)
            << static_cast<int>(test.mode);
        EXPECT_EQ(saves, test.saves) << static_cast<int>(test.mode);
    }
}

TEST_F(RewardTest, ARewardIsAppliedOnceWhicheverComesFirst) {
    rewards.ClaimReward({Make("item.coins", 10)}, RewardDisplayMode::FLOATING);
    rewards.ClaimReward({Make("item.gems", 1)}, RewardDisplayMode::NONE);
    EXPECT_EQ(Held("item.coins"), 10);  // the later claim applied the flying one too
    // Landing finds the coins already applied, so the holding stays at 10 and does not become 20.
    presenter.LandAll();
    EXPECT_EQ(Held("item.coins"), 10);
}

TEST_F(RewardTest, AFlightThatLandsAfterTheGrantPathIsGoneAppliesNothing) {
    // Declared outside the inner block so that its landing callback is still there after the
    // reward system has been destroyed. The callback must then do nothing.
    FakeRewardPresenter outliving;
    {
        RewardSystem shortLived{inventory, energy, content.Energy(), analytics, outliving};
        shortLived.ClaimReward({Make("item.coins", 3)}, RewardDisplayMode::FLOATING);
    }
    outliving.LandAll();
    EXPECT_EQ(Held("item.coins"), 0);
}

TEST_F(RewardTest, GoingToTheBackgroundAppliesWhatIsInFlightBeforeTheSave) {
    Event<> background;
    // Initialize connects to the event before the save handler does, so the pending coins are
    // applied by the time that handler reads them. The start value of -1 would show a handler that
    // did not run.
    rewards.Initialize(background);
    int coinsWhenSaved = -1;
    Connection save = background.Connect([&] { coinsWhenSaved = Held("item.coins"); });
    rewards.ClaimReward({Make("item.coins", 4)}, RewardDisplayMode::FLOATING);
    background();
    EXPECT_EQ(coinsWhenSaved, 4);
    // The event is a local, while rewards belongs to the fixture and lives longer, so the link is
    // ended here.
    rewards.Dispose();
}

TEST_F(RewardTest, EachKindGoesToTheSystemThatOwnsIt) {
    // Fills to 30 first, so the 5 granted below show that a reward may pass the maximum.
    energy.Initialize();
    std::vector<std::string> applied;
    // An applier is chosen by the type of the item's data and gets the merged reward once, so an
    // applier that needs one piece per unit loops over the amount itself.
    rewards.AddApplier<BaseEquipmentItemData>([&](const Reward& reward) {
        for (int i = 0; i < reward.Amount(); ++i)
            applied.push_back(std::string("equipment ") + std::string(ToString(reward.EquipmentRarity())));
    });
    rewards.AddApplier<ExperienceItemData>(
        [&](const Reward& reward) { applied.push_back("xp " + std::to_string(reward.Amount())); });
    const auto* sword = content.Item("item.sword");
    rewards.ClaimReward({std::make_shared<Reward>(sword, 2, RewardType::EQUIPMENT, RarityType::EPIC),
                         Make("item.xp", 40), Make("item.energy", 5), Make("item.coins", 1)},
                        RewardDisplayMode::NONE);
    EXPECT_EQ(applied, (std::vector<std::string>{"equipment EPIC", "equipment EPIC", "xp 40"}));
    EXPECT_EQ(energy.EnergyAmount(), 35);  // above the maximum
    EXPECT_EQ(Held("item.coins"), 1);
}

TEST_F(RewardTest, ARewardsInventoryItemIsDetachedFromTheInventory) {
    const RewardData authored(content.Item("item.coins"), 40);
    // The caller owns this item. Setting it to 7 alters neither the authored 40 nor the inventory,
    // which stays at 0.
    const std::unique_ptr<InventoryItem> item = GetInventoryItem(authored);
    item->SetAmount(7);
    EXPECT_EQ(GetInventoryItem(*ToReward(authored))->Amount(), 40);
    EXPECT_EQ(item->InventoryItemData(), content.Item("item.coins"));
    EXPECT_EQ(Held("item.coins"), 0);
}

// Knows a single hero and records the unlocks asked for.
class FakeHeroes final : public HeroUnlocks {
  public:
    bool HasHero(std::string_view guid) const override { return guid == "item.hero_knight"; }
    void AddPendingUnlock(std::string_view guid) override { pending.emplace_back(guid); }
    std::vector<std::string> pending;
};

TEST_F(RewardTest, AnUnknownHeroIsLoggedAndSkipped) {
    FakeHeroes heroes;
    AddHeroRewardApplier(rewards, heroes);
    log::Capture capture;
    // The unknown hero comes first to show that the claim goes on after it. The knight's amount of
    // 3 still gives a single pending unlock.
    rewards.ClaimReward({Make("item.hero_ghost", 1), Make("item.hero_knight", 3)}, RewardDisplayMode::NONE);
    EXPECT_EQ(heroes.pending, std::vector<std::string>{"item.hero_knight"});
    EXPECT_NE(capture.Text().find("item.hero_ghost"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// A stage with a fixed index of 4, whose mode and reward lists a test can change between calls.
struct FakeStage final : SelectedStage {
    int SelectedStageIndex() const override { return 4; }
    bool IsNormalMode() const override { return normal; }
    const std::vector<RewardData>& VictoryRewards() const override { return victory; }
    const std::vector<RewardData>& DefeatRewards() const override { return defeat; }
    bool normal = true;
    std::vector<RewardData> victory, defeat;
};

struct FakeCohort final : StageRewardCohort {
    bool IsCohortA() const override { return cohortA; }
    Rewards GetNormalStageRunRewards(const Rewards& rewards, int stageIndex, bool isVictory) const override {
        asked.push_back(std::to_string(stageIndex) + (isVictory ? " victory" : " defeat"));
        Rewards replaced = rewards;
        // The extra reward has no item and serves only as a mark: a list one longer than the
        // stage's own must have come through the cohort.
        replaced.push_back(std::make_shared<Reward>(nullptr, 1));
        return replaced;
    }
    bool cohortA = false;
    // Mutable because the interface method that records the call is const.
    mutable std::vector<std::string> asked;
};

TEST_F(RewardTest, OnlyCohortAOnANormalStageGetsTheCohortsRunRewards) {
    FakeStage stage;
    stage.victory = {RewardData(content.Item("item.coins"), 50)};
    stage.defeat = {RewardData(content.Item("item.coins"), 5)};
    FakeCohort cohort;
    // Built before the flags change, so the provider has to read the stage and the cohort anew at
    // each request.
    StageRunRewardProvider provider(stage, cohort);
    EXPECT_EQ(provider.GetVictoryRewards().size(), 1u);
    EXPECT_EQ(provider.GetDefeatRewards()[0]->Amount(), 5);
    cohort.cohortA = true;
    stage.normal = false;
    EXPECT_EQ(provider.GetVictoryRewards().size(), 1u);
    stage.normal = true;
    EXPECT_EQ(provider.GetVictoryRewards().size(), 2u);
    EXPECT_EQ(provider.GetDefeatRewards().size(), 2u);
    // Two entries for five requests: the cohort is not consulted at all when it is not cohort A or
    // the stage is not a normal one.
    EXPECT_EQ(cohort.asked, (std::vector<std::string>{"4 victory", "4 defeat"}));
}

}  // namespace
}  // namespace quorvane::test
