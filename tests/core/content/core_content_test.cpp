/*
 * Loads the authored test content through a database that knows the remote-configuration, ads and
 * review kinds, then looks the records up by type. The checks use ASSERT wherever a later line
 * dereferences or indexes the result, so an absent record ends the test there.
 */
#include "core/ads/ads_config.h"
#include "core/remote_config/remote_config_records.h"
#include "core/review/app_review_system.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The authored remote configuration, experiments, pacing and review records read without an error.
TEST(CoreContent, ReadsWithoutErrors) {
    KindRegistry kinds;
    RegisterRemoteConfigKinds(kinds);
    RegisterAdsKinds(kinds);
    RegisterReviewKinds(kinds);
    ContentDatabase content(kinds);
    EXPECT_TRUE(content.Load(QUORVANE_TEST_CONTENT));
    // Each collected error becomes its own failure, so one run lists them all.
    for (const ContentError& error : content.Errors())
        ADD_FAILURE() << error.ToString();

    const auto parameters = content.All<RemoteConfigParameter>();
    ASSERT_FALSE(parameters.empty());
    const auto cohort =
        std::find_if(parameters.begin(), parameters.end(),
                     [](const RemoteConfigParameter* p) { return p->key == "qvx_gatcha_modifiers"; });
    // The search returns the end iterator when no parameter has the key, and that must not be
    // dereferenced below.
    ASSERT_NE(cohort, parameters.end());
    EXPECT_EQ((*cohort)->values.size(), 3u) << "all three cohorts can be drawn";
    ASSERT_EQ(content.All<ABTestConfig>().size(), 1u);
    EXPECT_NE(content.All<ABTestConfig>()[0]->GetDefinition("qvx_gatcha_modifiers"), nullptr);
    ASSERT_EQ(content.All<AdsConfig>().size(), 1u);
    ASSERT_EQ(content.All<AppReviewConfig>().size(), 1u);
}

}  // namespace
}  // namespace quorvane
