/*
 * Checks when an enemy type is introduced to the player with a popup. Starting a wave makes the
 * hint system look through its enemies, show the first hinted type not yet seen and add its guid
 * to the seen list. That list is shared with the test, which reads it afterwards or fills it
 * beforehand to mimic earlier runs.
 */
#include "battle/run/hints/enemy_hint_system.h"
#include "battle/run/hints/enemy_hint_config.h"
#include "battle/waves/wave_driver_fixture.h"
#include "defs/units/unit_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// Keeps the guids in the order shown, so a test sees both which hints appeared and how many.
struct RecordedPopups : IEnemyHintPopupPresenter {
    void ShowEnemyHintPopup(const EnemyHintEntry& entry) override {
        shown.push_back(entry.UnitData()->Guid());
    }
    std::vector<std::string> shown;
};

// The game's hints over waves of the test's own.
struct HintRun {
    explicit HintRun(const std::vector<std::vector<TestStage::Group>>& waves) : stage(waves) {
        driver.Select(stage);
        EXPECT_TRUE(driver.waves->Initialize());
        // Built last, once the waves it listens to are initialised, hence the pointer instead of a
        // plain member.
        hints = std::make_unique<EnemyHintSystem>(Config(), *driver.waves, popups, seen);
    }
    static const EnemyHintConfig& Config() {
        return *GameContent().Find<EnemyHintConfig>("enemy_hints.main");
    }
    void Wave(int index) {
        driver.waves->OverrideWaveIndex(index);
        driver.waves->StartWave();
    }

    WaveDriver driver;
    TestStage stage;
    RecordedPopups popups;
    EnemyHintRuntimeData seen;
    // Declared last and so destroyed first, while the waves, popups and seen list it was given
    // still exist.
    std::unique_ptr<EnemyHintSystem> hints;
};

TEST(EnemyHints, TheConfigFindsTheFirstEntryOfAType) {
    const EnemyHintConfig& config = HintRun::Config();
    const EnemyHintEntry* bomber = config.TryGetEntry("enemy.goblin_bomber");
    ASSERT_NE(bomber, nullptr);
    EXPECT_EQ(bomber->UnitData()->Guid(), "enemy.goblin_bomber");
    EXPECT_FALSE(bomber->HintDescription().empty());
    EXPECT_EQ(config.TryGetEntry("enemy.goblin"), nullptr);
    EXPECT_EQ(config.TryGetEntry(""), nullptr);
}

TEST(EnemyHints, OneHintAWaveForTheFirstUnseenHintedTypeInCellOrder) {
    // Plain goblins have no hint; the bomber's cell comes before the shaman's.
    HintRun run({{{"enemy.goblin", 2, 0}, {"enemy.orc_shaman", 1, 6}, {"enemy.goblin_bomber", 1, 3}},
                 {{"enemy.goblin_bomber", 1, 0}, {"enemy.orc_shaman", 1, 2}},
                 {{"enemy.goblin_bomber", 1, 0}, {"enemy.orc_shaman", 1, 2}, {"enemy.goblin", 3, 4}}});
    run.Wave(0);
    EXPECT_EQ(run.popups.shown, (std::vector<std::string>{"enemy.goblin_bomber"}));
    // The bomber comes first again but has been seen, so the search moves on to the shaman.
    run.Wave(1);
    EXPECT_EQ(run.popups.shown, (std::vector<std::string>{"enemy.goblin_bomber", "enemy.orc_shaman"}));
    // Everything hinted here has been seen.
    run.Wave(2);
    EXPECT_EQ(run.popups.shown.size(), 2u);
    EXPECT_EQ(run.seen.SeenEnemyHintGuids,
              (std::vector<std::string>{"enemy.goblin_bomber", "enemy.orc_shaman"}));
}

TEST(EnemyHints, ATypeSeenBeforeNeverShowsAgain) {
    HintRun run({{{"enemy.goblin_bomber", 1, 0}, {"enemy.troll", 1, 1}}});
    // Filled after the hint system was built, which works because it consults this same object
    // when a wave starts.
    run.seen.SeenEnemyHintGuids = {"enemy.goblin_bomber", "enemy.troll"};
    run.Wave(0);
    EXPECT_TRUE(run.popups.shown.empty());
    // Seen types are not entered a second time.
    EXPECT_EQ(run.seen.SeenEnemyHintGuids.size(), 2u);
}

}  // namespace
}  // namespace quorvane::test
