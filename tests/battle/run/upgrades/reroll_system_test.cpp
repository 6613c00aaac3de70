/*
 * Checks how many free and rewarded rerolls a run is granted and how using them changes the
 * counts. The grant goes into the run's own inventory at Initialize and depends on two things that
 * outlast the run: whether the player has used the one-time free reroll, and how many perk items
 * the meta inventory holds. An endless run leaves the rewarded count alone.
 */
#include "battle/run/upgrades/reroll_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/reroll_runtime_data.h"
#include "core/analytics/player_progress.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "meta/economy/inventory_save.h"
#include "meta/economy/inventory_system.h"
#include "upgrades_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Only the endless flag changes between tests; the cycle, attempt and wave are fixed.
class FakeEndlessRun final : public IEndlessRunProgress {
  public:
    bool IsEndlessRun() const override { return endless; }
    int CycleNumber() const override { return 1; }
    int RunAttempt() const override { return 1; }
    int WaveReached() const override { return 0; }
    bool endless = false;
};

// The perk sits in the meta inventory, apart from the two reroll items, so its amount carries over
// when StartRun makes a new run inventory.
DefinitionFiles RerollItems() {
    return {
        {"items/free.json", R"({"guid": "free"})"},
        {"items/rv.json", R"({"guid": "rv"})"},
        {"items/perk.json", R"({"guid": "perk"})"},
        {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["free", "rv"]})"},
        {"inventory/meta.json", R"({"guid": "meta", "inventoryItems": ["perk"]})"},
        {"reroll_configs/main.json",
         R"({"guid": "rerolls", "freeRerollItem": "free", "rvRerollItem": "rv", "freeRerollsPerkItem": "perk"})"}};
}

// One battle scene's rerolls after another, over one player's save.
class Rerolls : public ::testing::Test {
  protected:
    Rerolls() : definitions(RerollItems()) {
        // Reports each content error as a failure of its own, so that a broken definition does not
        // show up merely as a wrong reroll count.
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
        meta.Load(definitions.Get<InventoryCollection>("meta"), {});
    }
    // A new battle scene: a fresh in-run inventory, granted at its start.
    void StartRun() {
        run = std::make_unique<GameplayInventorySystem>(definitions.Get<GameplayInventoryCollection>("run"));
        rerolls = std::make_unique<RerollSystem>(definitions.Get<RerollConfig>("rerolls"), *run, meta, player,
                                                 endless);
        rerolls->Initialize();
    }

    UpgradeDefinitions definitions;
    InventorySystem meta;
    RerollRuntimeData player;
    FakeEndlessRun endless;
    std::unique_ptr<GameplayInventorySystem> run;
    std::unique_ptr<RerollSystem> rerolls;
};

TEST_F(Rerolls, ANewPlayerGetsOneFreeRerollOnceAndFiveRewardedOnesFromThenOn) {
    StartRun();
    // The one-time free reroll takes the place of a rewarded one: 1 + 4 on the first run, 0 + 5
    // once it has been used.
    EXPECT_EQ(rerolls->FreeRerollsRemaining(), 1);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 4);
    rerolls->UseFreeReroll();
    EXPECT_FALSE(rerolls->HasFreeRerolls());
    EXPECT_TRUE(player.HasUsedFreeReroll());
    StartRun();
    EXPECT_EQ(rerolls->FreeRerollsRemaining(), 0);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 5);
    // One use more than the five granted: the count has to stop at zero.
    for (int i = 0; i < 6; ++i)
        rerolls->UseRvReroll();
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 0);
    EXPECT_FALSE(rerolls->HasRerollsAvailable());
    EXPECT_FALSE(rerolls->HasRvRerolls());
}

TEST_F(Rerolls, ThePerkItemGrantsItsAmountOfFreeRerollsEveryRun) {
    // Perk rerolls come on top and replace nothing. With the one-time reroll already used, two
    // perks give 2 free and 5 rewarded, 7 in all.
    meta.AddAmount("perk", 2);
    player.MarkFreeRerollUsed();
    StartRun();
    EXPECT_EQ(rerolls->FreeRerollsRemaining(), 2);
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 5);
    EXPECT_EQ(rerolls->RerollsRemaining(), 7);
}

TEST_F(Rerolls, AnEndlessRunNeverRunsOutOfRewardedRerolls) {
    endless.endless = true;
    StartRun();
    rerolls->UseFreeReroll();
    for (int i = 0; i < 10; ++i)
        rerolls->UseRvReroll();
    // Ten uses leave the four granted at the start untouched, because an endless run does not
    // spend them.
    EXPECT_EQ(rerolls->RvRerollsRemaining(), 4);
    EXPECT_TRUE(rerolls->HasRvRerolls());
    EXPECT_TRUE(rerolls->HasRerollsAvailable());
    EXPECT_TRUE(rerolls->HasUnlimitedRvRerolls());
}

TEST_F(Rerolls, ARunWhoseInventoryLacksTheItemsHasNoRerolls) {
    // An empty collection leaves the grant without items to raise, and using a reroll that isn't
    // there must not push the total below zero.
    run = std::make_unique<GameplayInventorySystem>(GameplayInventoryCollection{});
    rerolls =
        std::make_unique<RerollSystem>(definitions.Get<RerollConfig>("rerolls"), *run, meta, player, endless);
    rerolls->Initialize();
    rerolls->UseFreeReroll();
    EXPECT_EQ(rerolls->RerollsRemaining(), 0);
    EXPECT_FALSE(rerolls->HasRerollsAvailable());
}

}  // namespace
}  // namespace quorvane::test
