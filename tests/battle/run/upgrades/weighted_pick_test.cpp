/*
 * Checks how GetRandomWeighted chooses from a list: by weight, by uniform index when the weights
 * sum to zero, and without a draw for a single entry. The shares are measured over thousands of
 * draws from the stream UpgradesWorld seeds, so a run repeats the same numbers.
 */
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// The light weight is pasted in as a JSON number: 1 gives heavy three quarters of the draws, and 0
// makes none and light sum to zero.
DefinitionFiles WeightedCards(const std::string& lightWeight) {
    return {{"upgrades/heavy.json", R"({"guid": "heavy", "$type": "RewardUpgrade", "weight": 3})"},
            {"upgrades/light.json",
             R"({"guid": "light", "$type": "RewardUpgrade", "weight": )" + lightWeight + "}"},
            {"upgrades/none.json", R"({"guid": "none", "$type": "RewardUpgrade", "weight": 0})"}};
}

// The list must not be empty, since the result is dereferenced. A guid that was not drawn has no
// entry, so tests look for it with count; at would throw.
std::map<std::string, int> Draws(const std::vector<const BaseGameplayUpgrade*>& list, int count) {
    std::map<std::string, int> draws;
    for (int i = 0; i < count; ++i)
        ++draws[GameplayUpgradeExtensions::GetRandomWeighted(list)->Guid()];
    return draws;
}

TEST(WeightedPick, FollowsTheWeightsAndNeverTakesAWeightOfZero) {
    UpgradesWorld world(WeightedCards("1"));
    const std::vector list{&world.Upgrade("heavy"), &world.Upgrade("none"), &world.Upgrade("light")};
    const auto draws = Draws(list, 4000);
    EXPECT_EQ(draws.count("none"), 0u);
    // The expected share is 3 / (3 + 0 + 1) = 0.75.
    EXPECT_NEAR(draws.at("heavy") / 4000.0, 0.75, 0.03);
}

TEST(WeightedPick, FallsBackToAUniformIndexWhenTheWeightsAddUpToZero) {
    UpgradesWorld world(WeightedCards("0"));
    const std::vector list{&world.Upgrade("none"), &world.Upgrade("light")};
    const auto draws = Draws(list, 2000);
    EXPECT_NEAR(draws.at("none") / 2000.0, 0.5, 0.05);
    EXPECT_NEAR(draws.at("light") / 2000.0, 0.5, 0.05);
}

TEST(WeightedPick, AListOfOneDrawsNothingAndAnEmptyListGivesNone) {
    UpgradesWorld world(WeightedCards("1"));
    EXPECT_EQ(GameplayUpgradeExtensions::GetRandomWeighted({}), nullptr);
    EXPECT_EQ(GameplayUpgradeExtensions::GetRandomWeighted({&world.Upgrade("none")}), &world.Upgrade("none"));
    // The stream of the channel did not move: the next draw is the same as on a fresh seed.
    const std::int32_t next = RandomService::GetInt(0, 1000000, RandomChannels::Upgrade);
    RandomService::SetBattleSeed(11);
    EXPECT_EQ(RandomService::GetInt(0, 1000000, RandomChannels::Upgrade), next);
}

TEST(WeightedPick, AWeightOverrideReplacesTheAuthoredWeightUntilCleared) {
    UpgradesWorld world(WeightedCards("1"));
    const BaseGameplayUpgrade& none = world.Upgrade("none");
    const std::vector list{&world.Upgrade("none"), &world.Upgrade("light")};
    // The override works on a const definition. At 1000 against 1, about 199.8 of 200 draws are
    // expected to be none.
    none.SetWeightOverride(1000);
    EXPECT_GT(Draws(list, 200).at("none"), 190);
    none.ClearWeightOverride();
    EXPECT_EQ(Draws(list, 200).count("none"), 0u);
}

}  // namespace
}  // namespace quorvane::test
