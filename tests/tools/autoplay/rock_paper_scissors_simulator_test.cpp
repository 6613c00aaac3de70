// Auto-play's hand game: a frame after the run inventory changes it plays every round the currency pays
// for, crediting each outcome, and then spends the expand items on slots next to the open ones.
#include "tools/autoplay/rock_paper_scissors_simulator.h"
#include "battle/board/board_kinds.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "core/random/random_service.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/platform/uniform_random.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Every round is a draw, which gives the entry back, until the script runs out: then every round loses.
class SimulatorContent : public ContentFolder {
  public:
    SimulatorContent() {
        RegisterItemsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        RegisterBoardKinds(kinds);
        RegisterRockPaperScissorsKinds(kinds);
        Load({
            {"items/gold.json", R"({"guid": "gold"})"},
            {"items/card.json", R"({"guid": "card"})"},
            {"items/expand.json", R"({"guid": "expand"})"},
            {"gameplay_inventory/run.json",
             R"({"guid": "run", "inventoryItems": ["gold", "card", "expand"]})"},
            {"grid_expand_configs/grid.json", R"({"guid": "grid", "expandItemData": "expand"})"},
            {"gameplay_configs/main.json",
             R"({"guid": "gameplay", "gameplayCurrencyItem": "gold", "playGameCost": 1, "mysteryShopCardItem": "card"})"},
            {"minigames/rock_paper_scissors/rps.json", R"({"guid": "rps", "winWeight": 0, "drawWeight": 0,
                "loseWeight": 1, "outcomeRewards": [{"outcomeType": "MapExpandItem", "rewardItem": "expand"}]})"},
        });
    }
};

class RockPaperScissorsSimulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(content.loaded) << ToString(content.database.Errors());
        simulator.Initialize();
    }
    void TearDown() override { simulator.Dispose(); }
    int Held(const std::string& guid) const { return inventory.GetItem(guid)->Amount(); }
    void Frame() { tweens.Step(1.0f / 60, 1.0f / 60); }

    UniformRandom engine{3};
    RandomService random{&engine};
    SimulatorContent content;
    GameplayInventorySystem inventory{content.Get<GameplayInventoryCollection>("run")};
    BuildingSlotGrid grid{&inventory};
    GridExpandSystem expand{content.Get<GridExpandConfig>("grid"), inventory, grid};
    std::vector<PredefinedRpsPlay> script{{RPSResultType::Win, RPSOutcomeType::MapExpandItem},
                                          {RPSResultType::Draw, RPSOutcomeType::CurrencyRefund}};
    RockPaperScissorsSystem rules{inventory, expand, content.Get<GameplayConfig>("gameplay"),
                                  content.Get<RockPaperScissorsConfig>("rps"),
                                  RockPaperScissorsSystem::Run{[this] { return &script; }, [] { return 0; }}};
    TweenRunner tweens;
    RockPaperScissorsSimulator simulator{rules, expand, inventory, grid, tweens};
};

TEST_F(RockPaperScissorsSimulatorTest, PlaysEveryPaidRoundAFrameLaterAndSpendsTheExpandItemsItWon) {
    const int locked = grid.LockedSlotsCount();
    inventory.AddAmount("gold", 3);
    EXPECT_EQ(rules.PlayIndex(), 0) << "nothing runs inside the change";
    Frame();
    Frame();
    // A win of an expand item, a draw that refunds, then losses until the gold is gone.
    EXPECT_EQ(rules.PlayIndex(), 4);
    EXPECT_EQ(Held("gold"), 0);
    EXPECT_EQ(Held("expand"), 0);
    EXPECT_EQ(grid.LockedSlotsCount(), locked - 1);

    // Expand items alone are spent too, each next to an open slot.
    inventory.AddAmount("expand", 2);
    Frame();
    Frame();
    EXPECT_EQ(Held("expand"), 0);
    EXPECT_EQ(grid.LockedSlotsCount(), locked - 3);
    EXPECT_EQ(rules.PlayIndex(), 4);
}

}  // namespace
}  // namespace quorvane::test
