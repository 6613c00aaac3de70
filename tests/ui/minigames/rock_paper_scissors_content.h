#pragma once
// The hand game's rules over hand-made content for view tests: gold, cards and expand items in the run's
// inventory, a board to expand, and tables in which every random round wins and pays triple currency.

#include "battle/board/board_kinds.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_folder.h"

namespace quorvane::testing {

// The run's items and the hand game's tables: every random round wins and pays triple currency.
class PanelContent : public test::ContentFolder {
  public:
    PanelContent() {
        RegisterItemsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        RegisterBoardKinds(kinds);
        RegisterRockPaperScissorsKinds(kinds);
        Load({
            {"items/gold.json", R"({"guid": "gold", "icon": "icons/gold"})"},
            {"items/card.json", R"({"guid": "card", "icon": "icons/cards"})"},
            {"items/expand.json", R"({"guid": "expand", "icon": "icons/expand"})"},
            {"gameplay_inventory/run.json",
             R"({"guid": "run", "inventoryItems": ["gold", "card", "expand"]})"},
            {"grid_expand_configs/grid.json", R"({"guid": "grid", "expandItemData": "expand"})"},
            {"gameplay_configs/main.json",
             R"({"guid": "gameplay", "gameplayCurrencyItem": "gold", "playGameCost": 1, "mysteryShopCardItem": "card"})"},
            {"minigames/rock_paper_scissors/rps.json", R"({"guid": "rps", "winWeight": 1, "drawWeight": 0,
                "loseWeight": 0, "outcomeWeights": [{"outcomeType": "TripleResource", "weight": {"weight": 1}}],
                "outcomeRewards": [
                    {"outcomeType": "TripleResource", "rewardItem": "gold", "rewardAmount": 3},
                    {"outcomeType": "MapExpandItem", "rewardItem": "expand"},
                    {"outcomeType": "GameplayCards", "rewardItem": "card"}]})"},
        });
    }
};

}  // namespace quorvane::testing
