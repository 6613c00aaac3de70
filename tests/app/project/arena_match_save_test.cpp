#include "app/project/project_run.h"
#include "core/saves/save_load_data_service.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/content_database.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

struct Standing {
    int rating, winStreak, tickets, fights;
    bool lastWon;
    bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
    return out << "rating " << s.rating << ", streak " << s.winStreak << ", tickets " << s.tickets
               << ", fights " << s.fights << (s.lastWon ? ", last won" : "");
}

// A whole application on the shipped content: the arena's Bronze League stakes 20 and wins 30, so a new
// player at 1000 with 3 tickets meets every case on the round numbers below.
class ArenaMatchSave : public testing::ProjectRun {
  protected:
    // From the slot written last.
    Standing Saved() const {
        nlohmann::json latest;
        for (const char* slot : {"PlayerData.json", "PlayerData.B.json"}) {
            const std::filesystem::path path = DataFolder() / "Saves" / slot;
            if (!std::filesystem::exists(path))
                continue;
            nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
            if (latest.is_null() ||
                record["SaveSlotVersion"].get<int>() > latest["SaveSlotVersion"].get<int>())
                latest = std::move(record);
        }
        return {latest["ArenaRating"], latest["ArenaWinStreak"], latest["ArenaTicketAmount"],
                latest["ArenaFightCount"], latest["ArenaLastMatchWon"]};
    }
    // Enters a match as the arena's state does: the entry, then the save.
    static void Enter(Application& app) {
        ASSERT_TRUE(Get<ArenaMatchFlow>(app).EnterMatch());
        Get<ISaveLoadDataService>(app).SaveAll();
    }
    static void Finish(Application& app, ArenaMatchOutcome outcome) {
        Get<ArenaMatchFlow>(app).FinishMatch(outcome);
        Get<ISaveLoadDataService>(app).SaveAll();
    }
};

TEST_F(ArenaMatchSave, EachEndLeavesItsStandingInTheSave) {
    {
        auto app = Start();
        Enter(*app);
        EXPECT_EQ(Saved(), (Standing{980, 0, 2, 1, false}));
        Finish(*app, ArenaMatchOutcome::Victory);
        EXPECT_EQ(Saved(), (Standing{1030, 1, 2, 1, true}));

        Enter(*app);
        Finish(*app, ArenaMatchOutcome::Draw);  // the stake back, the streak kept, not a win
        EXPECT_EQ(Saved(), (Standing{1030, 1, 1, 2, false}));

        Enter(*app);
        Finish(*app, ArenaMatchOutcome::Defeat);
        EXPECT_EQ(Saved(), (Standing{1010, 0, 0, 3, false}));
    }
    // A restart reads it back; no entry is left, so none is taken, until a granted scroll comes.
    auto app = Start();
    EXPECT_EQ(Get<ArenaSystem>(*app).Rating(), 1010);
    EXPECT_EQ(Get<ArenaSystem>(*app).FightCount(), 3);
    EXPECT_FALSE(Get<ArenaMatchFlow>(*app).EnterMatch());
    EXPECT_EQ(Get<ArenaSystem>(*app).FightCount(), 3);
    const auto* scroll = Get<ContentDatabase>(*app).Find<InventoryItemData>("item.arena_ticket");
    Get<RewardSystem>(*app).ClaimReward({std::make_shared<Reward>(scroll, 2)}, RewardDisplayMode::NONE);
    EXPECT_EQ(Get<ArenaTicketSystem>(*app).TicketAmount(), 2);
    EXPECT_EQ(Get<InventorySystem>(*app).GetItem("item.arena_ticket"), nullptr);
}

// A surrender returns to the menu without a result, and a game killed mid-match saves nothing more: both
// keep what the entry saved, and the next start goes on from it.
TEST_F(ArenaMatchSave, ASurrenderOrAKillMidMatchKeepsTheEntry) {
    {
        auto app = Start();
        Get<ArenaSystem>(*app).SetWinStreak(4);
        Enter(*app);
        Get<ISaveLoadDataService>(*app).SaveAll();  // leaving for the menu after a surrender
        EXPECT_EQ(Saved(), (Standing{980, 0, 2, 1, false}));
        Enter(*app);
    }  // killed: nothing is saved after the entry
    EXPECT_EQ(Saved(), (Standing{960, 0, 1, 2, false}));
    auto app = Start();
    EXPECT_EQ(Get<ArenaSystem>(*app).Rating(), 960);
    EXPECT_EQ(Get<ArenaTicketSystem>(*app).TicketAmount(), 1);
    EXPECT_EQ(Get<ArenaSystem>(*app).WinStreak(), 0);
}

}  // namespace
}  // namespace quorvane
