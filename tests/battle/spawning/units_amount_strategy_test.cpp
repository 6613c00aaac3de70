#include "battle/spawning/default_units_amount.h"
#include "battle/spawning/random_units_amount.h"
#include "battle/waves/wave_content.h"
#include "core/random/random_service.h"
#include "defs/units/unit_data.h"
#include "defs/units/unit_stats.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane::test {
namespace {

// A building's shared unit as far as its count goes: the stats, capped by the definition's maximum as the
// shared-unit factory caps them, and the strategy the definition picks.
class UnitsAmount : public ::testing::Test {
  protected:
    UnitsAmount()
        : content({{"units/knight.json", R"({"guid": "unit.knight", "unitType": "PLAYER", "maxUnitsAmount": 5,
                        "stats": {"UNITS_AMOUNT": 3}})"},
                   {"units/viking.json", R"({"guid": "unit.viking", "unitType": "PLAYER",
                        "unitsAmountType": "RANDOM", "minUnitsAmount": 2, "maxUnitsAmount": 4,
                        "stats": {"UNITS_AMOUNT": 1}})"}}) {
        EXPECT_TRUE(content.loaded) << ToString(content.database.Errors());
        random.Initialize();
        RandomService::SetChannelSeed(RandomChannels::Building, 11);
    }

    std::unique_ptr<UnitsAmountStrategy> Make(const char* guid) {
        const UnitData& unit = content.Get<UnitData>(guid);
        stats.SetMaxUnitsAmount(unit.MaxUnitsAmount());
        stats.SetBaseStat(UnitStatType::UNITS_AMOUNT, unit.GetStat(UnitStatType::UNITS_AMOUNT));
        return UnitsAmountStrategy::Create(stats, unit);
    }
    float Amount() { return stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(); }

    WaveContent content;
    RandomService random;
    UnitStats stats;
};

TEST_F(UnitsAmount, ADefaultCountGrowsByUpgradesUpToTheMaximum) {
    auto strategy = Make("unit.knight");
    ASSERT_NE(dynamic_cast<DefaultUnitsAmount*>(strategy.get()), nullptr);
    strategy->OnPlaced(false);
    strategy->OnFightStarted();
    strategy->PrepareForSpawn();
    EXPECT_EQ(Amount(), 3);
    EXPECT_EQ(strategy->GetDisplayValue(), "3");
    EXPECT_TRUE(strategy->CanIncrease());

    stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1.5f);
    EXPECT_EQ(strategy->GetDisplayValue(), "4.5");
    EXPECT_TRUE(strategy->CanIncrease());
    stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1);
    EXPECT_EQ(Amount(), 5);  // capped
    EXPECT_FALSE(strategy->CanIncrease());
}

TEST_F(UnitsAmount, ARandomCountShowsItsRangeWithTheBonusAndFieldsOnlyThatRange) {
    auto strategy = Make("unit.viking");
    dynamic_cast<RandomUnitsAmount&>(*strategy).SetBonusUnitsAmount(1);
    EXPECT_EQ(strategy->GetDisplayValue(), "3-5");
    std::set<float> seen;
    for (int placement = 0; placement < 60; ++placement) {
        strategy->OnPlaced(false);
        seen.insert(Amount());
    }
    EXPECT_EQ(seen, (std::set<float>{3, 4, 5}));

    // Ordinary upgrades neither change it nor claim to.
    const float before = Amount();
    stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 2);
    stats.ChangeStatMultipliers(UnitStatType::UNITS_AMOUNT, 1);
    stats.ChangeBaseStat(UnitStatType::UNITS_AMOUNT, 1);
    EXPECT_EQ(Amount(), before);
    EXPECT_FALSE(strategy->CanIncrease());
}

TEST_F(UnitsAmount, ARandomCountRollsOncePerFightAndNotOnARestore) {
    auto strategy = Make("unit.viking");
    strategy->OnPlaced(true);
    EXPECT_EQ(Amount(), 1);  // a restored run keeps what it had

    // Each roll is the next draw of the building channel, so the same seed replays the same groups.
    RandomService::SetChannelSeed(RandomChannels::Building, 5);
    std::vector<float> expected;
    for (int i = 0; i < 3; ++i)
        expected.push_back(static_cast<float>(RandomService::GetInt(2, 5, RandomChannels::Building)));
    RandomService::SetChannelSeed(RandomChannels::Building, 5);

    strategy->OnPlaced(false);
    EXPECT_EQ(Amount(), expected[0]);
    strategy->PrepareForSpawn();  // a re-spawn without a fight in between keeps the group
    EXPECT_EQ(Amount(), expected[0]);
    strategy->OnFightStarted();
    strategy->OnFightStarted();
    strategy->PrepareForSpawn();
    EXPECT_EQ(Amount(), expected[1]);
    strategy->PrepareForSpawn();
    EXPECT_EQ(Amount(), expected[1]);
    strategy->OnFightStarted();
    strategy->PrepareForSpawn();
    EXPECT_EQ(Amount(), expected[2]);
}

TEST_F(UnitsAmount, ANarrowerRangeLowersTheCountAtOnceAWiderOneWaitsForTheRoll) {
    auto strategy = Make("unit.viking");
    auto& randomAmount = dynamic_cast<RandomUnitsAmount&>(*strategy);
    stats.SetBaseStat(UnitStatType::UNITS_AMOUNT, 5);  // as a roll of 5 would leave it
    randomAmount.SetRange(1, 6);
    EXPECT_EQ(Amount(), 5);
    EXPECT_EQ(strategy->GetDisplayValue(), "1-6");
    randomAmount.SetRange(1, 3);
    EXPECT_EQ(Amount(), 3);
    randomAmount.SetRange(1, 6);
    EXPECT_EQ(Amount(), 5);  // the base was never lowered, only capped
}

}  // namespace
}  // namespace quorvane::test
