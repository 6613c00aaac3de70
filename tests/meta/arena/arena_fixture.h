#pragma once
// The arena's systems over the test tiers and pass of fixtures/, beside the economy's world, whose grant
// path pays the pass (the inventory takes items by guid, so the arena's own copies of coins and gems land
// in it).
//
// The test configuration: Low from 0 (win 30, lose 20, pass coins 100), Mid from 1200 (win 40, lose 25,
// pass gems 10) and High from 1600 (win 50, lose 30, paid rewards only); pass milestones at 1100 (coins),
// 1200 (gems) and 1400 (paid only); 3 tickets, one back every 30 minutes. "arena.rounding" has a streak
// multiplier of 1.5 from the first win, for the rounding of the gain.

#include "defs/arena/arena_config.h"
#include "defs/arena/arena_kinds.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/economy/economy_fixture.h"

#include <filesystem>

namespace quorvane::test {

inline std::filesystem::path ArenaFixtures() {
    return std::filesystem::path(QUORVANE_TEST_CONTENT).parent_path() / "tests/meta/arena/fixtures";
}

struct ArenaContent {
    ArenaContent() : database(kinds) {
        RegisterItemsKinds(kinds);
        RegisterArenaKinds(kinds);
        loaded = database.Load(ArenaFixtures());
    }
    const ArenaConfig& Config(std::string_view guid = "arena.test") const {
        return *database.Find<ArenaConfig>(guid);
    }

    KindRegistry kinds;
    ContentDatabase database;
    bool loaded = false;
};

class ArenaTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_TRUE(arenaContent.loaded);
        for (const auto& error : arenaContent.database.Errors())
            ADD_FAILURE() << error.ToString();
    }

    ArenaContent arenaContent;
    const ArenaConfig& config = arenaContent.Config();
    ArenaSystem arena{config};
    ArenaPassSystem pass{arena, config, rewards};
    ArenaTicketSystem tickets{config, clock};
};

}  // namespace quorvane::test
