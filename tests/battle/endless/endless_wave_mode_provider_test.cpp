/*
 * Runs the endless wave provider over the game's own 90-wave stage, with most configs written as
 * JSON in the test. A config is parsed, its stage reference resolved, and a provider built on it
 * and initialized with the wave count before any question is asked. The provider then answers by
 * zero-based wave index, while growth tiers are written in one-based wave numbers, so a tier from
 * wave 91 first shows at index 90. Spawn patterns past the authored waves loop over the last ones,
 * and stat multipliers grow from the last authored values up to a cap.
 */
#include "battle/endless/endless_wave_mode_provider.h"
#include "battle/battle_scene.h"
#include "engine/content/record.h"
#include "meta/endless/endless_mode_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorvane::test {
namespace {

// A config over the game's endless stage (90 waves; the last authored multipliers are 3 and 2).
EndlessModeConfig EndlessConfig(const std::string& fields) {
    // The extra fields are spliced in after a comma, so they come without a leading one. The stage
    // is only a guid until Resolve runs, which is why reading alone is not enough for a usable
    // config.
    EndlessModeConfig config;
    ReadContext context("endless/test.json");
    const std::string json = R"({"guid": "endless.test", "endlessStageData": "stage.endless")" +
                             (fields.empty() ? "" : ", " + fields) + "}";
    EXPECT_TRUE(ReadRecord(json, config, context)) << json;
    GameContent().Resolve(context);
    EXPECT_NE(config.EndlessStageData().Get(), nullptr);
    return config;
}

// Past the authored waves the pattern is 90 - loop + (index - 90) % loop. With a loop of 20, index
// 300 gives 70 + 210 % 20 = 80, and index 110 starts over at 70. The loop length is held between 1
// and 90, so 0 and -4 both repeat pattern 89, and 200 starts again from pattern 0. A negative
// index counts as the first wave.
TEST(EndlessWaveModeProviderTest, TheAuthoredWavesPlayOnceThenTheLastOnesLoop) {
    struct Case {
        int loopWaveCount;
        int waveIndex;
        int pattern;
    };
    for (const Case& c : {Case{20, -1, 0}, Case{20, 5, 5}, Case{20, 89, 89}, Case{20, 90, 70},
                          Case{20, 109, 89}, Case{20, 110, 70}, Case{20, 300, 80},
                          // Nothing to loop over counts as one wave; more than there are loops over all.
                          Case{0, 95, 89}, Case{-4, 90, 89}, Case{200, 90, 0}, Case{200, 179, 89}}) {
        const EndlessModeConfig config =
            EndlessConfig("\"loopWaveCount\": " + std::to_string(c.loopWaveCount));
        EndlessWaveModeProvider provider(config);
        provider.Initialize(90);
        EXPECT_EQ(provider.ResolveSpawnPatternIndex(c.waveIndex), c.pattern)
            << "loop " << c.loopWaveCount << ", wave index " << c.waveIndex;
        EXPECT_TRUE(provider.IsEndless());
        // Index 89 is the last authored wave, yet an endless run has no last wave and reports no
        // progress towards an end.
        EXPECT_FALSE(provider.IsLastWave(89));
        EXPECT_EQ(provider.GetTotalCompletionRate(400), 0.0f);
    }
}

// Growth is worked out wave by wave: add the covering tier's amount, then multiply by its
// percentage. A later tier replaces the earlier one instead of adding to it. Health goes 3, then
// 3.255 at wave 91, (3.255 + 0.1) × 1.05 = 3.52275 at wave 92, and 4.52275 at wave 93, where the
// tier adds 1 and grows by 0 percent.
TEST(EndlessWaveModeProviderTest, PastTheAuthoredWavesEveryCoveredWaveAddsThenGrows) {
    const EndlessModeConfig config = EndlessConfig(R"("statGrowthTiers": [
        {"fromWave": 91, "addPerWave": 0.1, "growthPercentPerWave": 5},
        {"fromWave": 93, "addPerWave": 1, "growthPercentPerWave": 0},
        {"fromWave": 93, "addPerWave": 7, "growthPercentPerWave": 0}])");
    EndlessWaveModeProvider provider(config);
    provider.Initialize(90);
    const StageData& stage = *config.EndlessStageData();

    const StatsMultiplierData authored = provider.GetStatsMultiplierData(89);
    EXPECT_FLOAT_EQ(authored.HealthMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(authored.DamageMultiplier(), 2.0f);
    EXPECT_EQ(provider.GetStatsMultiplierData(-2), provider.GetStatsMultiplierData(0));

    // Wave 91: (3 + 0.1) × 1.05 and (2 + 0.1) × 1.05, in single precision.
    const StatsMultiplierData first = provider.GetStatsMultiplierData(90);
    // The exact comparisons below hold only if the expected value takes the same float steps in
    // the same order as the provider. Rewriting this as 1.05f could change the last bit.
    const float growth = 1.0f + 5.0f / 100.0f;
    EXPECT_EQ(first.HealthMultiplier(), (3.0f + 0.1f) * growth);
    EXPECT_EQ(first.DamageMultiplier(), (2.0f + 0.1f) * growth);
    EXPECT_NEAR(first.HealthMultiplier(), 3.255f, 1e-5f);
    EXPECT_NEAR(first.DamageMultiplier(), 2.205f, 1e-5f);
    // Wave 93 takes the first of the two tiers that start there.
    const float second = (first.HealthMultiplier() + 0.1f) * growth;
    // If the second tier from wave 93 won, this would be second + 7; if the tier from wave 91
    // still applied as well, its 0.1 and 5 percent would show here too.
    EXPECT_EQ(provider.GetStatsMultiplierData(92).HealthMultiplier(), second + 1.0f);
    // Every call starts from the last authored wave again.
    EXPECT_EQ(provider.GetStatsMultiplierData(90), first);
    // Castle damage takes no part in the growth: past the authored waves it is still the stage's
    // own value.
    EXPECT_EQ(first.CastleDamageMultiplier(), stage.GetStatCastleDamageMultiplier());
}

// With no tier covering a wave, the multipliers stay at those of index 89 however far the run
// goes. With a steep tier they stop at MAX_MULTIPLIER.
TEST(EndlessWaveModeProviderTest, WithoutTiersTheLastAuthoredWaveHoldsAndTheGrowthStaysFinite) {
    const EndlessModeConfig flat = EndlessConfig("");
    EndlessWaveModeProvider still(flat);
    still.Initialize(90);
    EXPECT_EQ(still.GetStatsMultiplierData(500), still.GetStatsMultiplierData(89));

    const EndlessModeConfig steep = EndlessConfig(R"("statGrowthTiers": [
        {"fromWave": 91, "addPerWave": 1, "growthPercentPerWave": 50}])");
    EndlessWaveModeProvider grows(steep);
    grows.Initialize(90);
    // Adding 1 and growing by half takes health from 3 to 6, then 10.5, and would pass the range
    // of a float within a few hundred waves. The cap has to hold long before index 100000.
    const StatsMultiplierData far = grows.GetStatsMultiplierData(100000);
    EXPECT_TRUE(std::isfinite(far.HealthMultiplier()));
    EXPECT_EQ(far.HealthMultiplier(), EndlessWaveModeProvider::MAX_MULTIPLIER);
    // The largest int has no successor in int, so turning this index into a one-based wave number
    // must not wrap round to a negative wave, which would lose the growth.
    EXPECT_EQ(grows.GetStatsMultiplierData(std::numeric_limits<int>::max()).DamageMultiplier(),
              EndlessWaveModeProvider::MAX_MULTIPLIER);
}

// The game's own endless mode: at wave 300 the enemies are some hundred times stronger, and finite.
TEST(EndlessWaveModeProviderTest, TheShippedGrowthAtWaveThreeHundred) {
    const EndlessModeConfig& config = *GameContent().Find<EndlessModeConfig>("endless.mode");
    EndlessWaveModeProvider provider(config);
    provider.Initialize(config.EndlessStageData()->GetWavesCount());
    // Ties the shipped stage to the 90 that the tests above pass to Initialize by hand. A stage
    // with another wave count needs their indexes worked out again.
    EXPECT_EQ(provider.WavesAmount(), 90);
    const StatsMultiplierData wave300 = provider.GetStatsMultiplierData(299);
    EXPECT_GT(wave300.HealthMultiplier(), 50.0f);
    EXPECT_LT(wave300.HealthMultiplier(), 1000.0f);
    // At the cap two neighbouring waves would be equal, so a strict rise shows that wave 300 is
    // still growing.
    EXPECT_GT(wave300.HealthMultiplier(), provider.GetStatsMultiplierData(298).HealthMultiplier());
}

}  // namespace
}  // namespace quorvane::test
