#include "core/remote_config/local_remote_config.h"

#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <map>

namespace quorvane {
namespace {

// Three equal weights give each cohort a third of the draws; the zero-weight entry is there to
// show that it is not drawn.
std::vector<RemoteConfigParameter> CardPackParameter() {
    return {{"remote_config.card_pack_cohort",
             "qvx_gatcha_modifiers",
             {{"control", 1}, {"qvx_new_gatcha", 1}, {"qvx_new_modifiers", 1}, {"never", 0}}}};
}

class LocalRemoteConfigTest : public ::testing::Test {
  protected:
    // One start of one install: fetches and answers the card-pack key.
    std::string Fetch(const std::string& install, std::uint64_t seed,
                      LocalRemoteConfigSettings settings = {}) {
        // The file is named after the install, so what one call stores is found by the next call
        // with that name, although each builds its own objects.
        Preferences preferences(files, folder.Path(install + ".json"));
        UniformRandom random(seed);
        LocalRemoteConfig config(CardPackParameter(), preferences, random, settings);
        // Before a fetch the key has no remote value, which the Static source tells the caller.
        EXPECT_EQ(config.GetValue("qvx_gatcha_modifiers").source, RemoteValueSource::Static);
        bool succeeded = false;
        // The callback writes to a local variable, so the poll below must come before this
        // function returns.
        config.FetchAndActivate([&](const RemoteFetchResult& result) { succeeded = result.succeeded; });
        EXPECT_FALSE(succeeded) << "the answer waits for the next poll";
        config.Poll();
        if (!succeeded)
            return "failed";
        const RemoteValue value = config.GetValue("qvx_gatcha_modifiers");
        EXPECT_EQ(value.source, RemoteValueSource::Remote);
        return value.text;
    }

    log::Capture quiet;  // every install logs its draw
    TempFolder folder;
    FileSystem files;
};

TEST_F(LocalRemoteConfigTest, InstallsFallIntoEveryCohortAndEachKeepsItsOwn) {
    std::map<std::string, int> counts;
    for (std::uint64_t install = 0; install < 60; ++install) {
        const std::string name = "install" + std::to_string(install);
        const std::string drawn = Fetch(name, install);
        ++counts[drawn];
        // A different seed would be free to draw another cohort, so an equal answer has to come
        // from the stored draw.
        EXPECT_EQ(Fetch(name, install + 1000), drawn) << "drawn once per install";
    }
    EXPECT_EQ(counts.count("never"), 0u) << "a weight of 0 never comes up";
    // Sixty installs over three equal weights average 20 per cohort, so 10 is a loose floor. The
    // seeds are fixed, which keeps the outcome the same from run to run.
    for (const char* value : {"control", "qvx_new_gatcha", "qvx_new_modifiers"})
        EXPECT_GE(counts[value], 10) << value;
}

TEST_F(LocalRemoteConfigTest, TheCohortSettingPinsTheCardPackKey) {
    for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
             {"control", "control"}, {"a", "qvx_new_gatcha"}, {"b", "qvx_new_modifiers"}}) {
        const auto cohort = ParseCohortOption(option);
        ASSERT_TRUE(cohort) << option;
        // The same five install names return for each option, so the pin has to win over whatever
        // an earlier option left in their files.
        for (std::uint64_t seed = 0; seed < 5; ++seed)
            EXPECT_EQ(Fetch("pinned" + std::to_string(seed), seed, {cohort, LocalFetchOutcome::Succeed}),
                      value);
    }
    // Option names are matched by case, and an empty one selects no cohort.
    EXPECT_FALSE(ParseCohortOption("B"));
    EXPECT_FALSE(ParseCohortOption(""));
}

TEST_F(LocalRemoteConfigTest, AFailingServiceAnswersWithAFailure) {
    EXPECT_EQ(Fetch("offline", 1, {std::nullopt, LocalFetchOutcome::Fail}), "failed");
}

}  // namespace
}  // namespace quorvane
