/*
 * Checks how many slots of a filled wheel win, where they stand and what they pay out. WheelWorld
 * loads a wheel config with the given weights, initializes an upgrades world with two cards or
 * none, and records the upgrades applied in the wheel's name. RefreshItems does the whole round at
 * once: it fills the slots, marks the winners and applies them. The tests therefore read the slots
 * and wins straight after it.
 */
#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_kinds.h"
#include "battle/run/upgrades/upgrades_world.h"

#include <gmock/gmock.h>

#include <map>

namespace quorvane::test {
namespace {

using ::testing::Each;

// A wheel over two upgrades in the pool, with the weights given.
struct WheelWorld {
    // BuildingCardFiles gives a list of files per card, and the first two of each are spliced into
    // one list for both cards. Without the pool nothing is unlocked, which leaves the wheel only
    // coins to show.
    explicit WheelWorld(const std::string& weights, bool withPool = true)
        : upgrades({BuildingCardFiles("a", "UnitSpawnBuildingData")[0],
                    BuildingCardFiles("a", "UnitSpawnBuildingData")[1],
                    BuildingCardFiles("b", "UnitSpawnBuildingData")[0],
                    BuildingCardFiles("b", "UnitSpawnBuildingData")[1]}) {
        RegisterFortuneWheelKinds(configs.kinds);
        configs.Load({{"minigames/fortune_wheel/main.json",
                       R"({"guid": "wheel", "selectedAmountWeights": )" + weights + "}"}});
        if (withPool)
            upgrades.Unlock({"a", "b"});
        upgrades.system->Initialize();
        applied = upgrades.system->OnUpgradeAppliedObserved.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
                // Upgrades applied from other sources are left out, so wins holds just what the
                // wheel handed out.
                if (source == UpgradeSource::FortuneWheel)
                    wins.push_back(upgrade.Guid());
            });
        system =
            std::make_unique<FortuneWheelSystem>(*upgrades.system, configs.Get<FortuneWheelConfig>("wheel"));
    }
    // The slots come out in ascending order, which lets a test compare them with a run or measure
    // their spread.
    std::vector<int> WinnerSlots() const {
        std::vector<int> slots;
        for (std::size_t i = 0; i < system->AllItems().size(); ++i)
            if (system->AllItems()[i].IsSelected)
                slots.push_back(static_cast<int>(i));
        return slots;
    }

    UpgradesWorld upgrades;
    ContentFolder configs;
    std::unique_ptr<FortuneWheelSystem> system;
    std::vector<std::string> wins;
    Connection applied;
};

TEST(FortuneWheelConfig, TheWeightsDecideHowManyWinAndAnEmptyListGivesNone) {
    // The weight at index i stands for i + 1 winners, so this list gives one winner with a chance
    // of 1 in 6 and five winners with 5 in 6.
    WheelWorld world("[1, 0, 0, 0, 5]");
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[world.configs.Get<FortuneWheelConfig>("wheel").GetSelectedAmount()];
    // The size is checked first, because reading a missing count with [] would add an entry to the
    // map.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[1] / 3000.0, 1.0 / 6, 0.03);
    EXPECT_NEAR(counts[5] / 3000.0, 5.0 / 6, 0.03);
    WheelWorld empty("[]");
    EXPECT_EQ(empty.configs.Get<FortuneWheelConfig>("wheel").GetSelectedAmount(), 0);
}

TEST(FortuneWheelSystem, FewWinnersAreScatteredAndAppliedAsTheWheelIsFilled) {
    WheelWorld world("[0, 0, 1]");
    bool adjacentEveryTime = true;
    for (int fill = 0; fill < 20; ++fill) {
        // The listener only appends, so each fill needs an empty list for its three wins to be
        // counted.
        world.wins.clear();
        world.system->RefreshItems(16);
        ASSERT_EQ(world.system->AllItems().size(), 16u);
        ASSERT_EQ(world.system->SelectedItems().size(), 3u);
        EXPECT_EQ(world.wins.size(), 3u) << "applied before anything is shown";
        EXPECT_EQ(world.system->SelectedRunStart(), -1);
        const std::vector<int> slots = world.WinnerSlots();
        // Three ascending slots are neighbours exactly when the last is two past the first, as in
        // 4, 5, 6. One fill may land that way by chance, so only twenty in a row would fail the
        // test.
        adjacentEveryTime = adjacentEveryTime && slots[2] - slots[0] == 2;
    }
    EXPECT_FALSE(adjacentEveryTime);
}

TEST(FortuneWheelSystem, ManyWinnersStandInOneRunClearOfTheLastSlotsAndTooManyStartAtTheFirst) {
    struct Case {
        std::string weights;
        int winners, lastStart;
    };
    for (const Case& c :
         std::vector<Case>{{"[0, 0, 0, 0, 1]", 5, 6}, {"[0, 0, 0, 0, 0, 0, 0, 0, 1]", 9, 0}}) {
        // Five winners starting at slot 6 at the latest end at slot 10 and leave 11 to 15 clear.
        // For nine winners the two bounds meet at 0, so they take slots 0 to 8.
        WheelWorld world(c.weights);
        for (int fill = 0; fill < 30; ++fill) {
            world.system->RefreshItems(16);
            const int start = world.system->SelectedRunStart();
            EXPECT_GE(start, 0);
            EXPECT_LE(start, c.lastStart) << c.winners << " winners";
            std::vector<int> run;
            for (int i = 0; i < c.winners; ++i)
                run.push_back(start + i);
            EXPECT_EQ(world.WinnerSlots(), run);
        }
    }
}

TEST(FortuneWheelSystem, AnEmptyPoolFillsTheWheelWithCoinsAndMoreWinnersThanSlotsAllWin) {
    WheelWorld world("[0, 0, 0, 0, 0, 0, 0, 0, 1]", false);
    world.system->RefreshItems(6);
    ASSERT_EQ(world.system->AllItems().size(), 6u);
    // The weights ask for nine winners, but six slots can hold only six.
    EXPECT_EQ(world.system->SelectedItems().size(), 6u);
    EXPECT_THAT(world.wins, Each(std::string("coins")));
}

}  // namespace
}  // namespace quorvane::test
