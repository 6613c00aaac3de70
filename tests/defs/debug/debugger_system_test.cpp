/*
 * Builds one DebuggerSystem for development and one for release from the same loaded
 * configuration. The release one has to start with both switches off whatever the configuration
 * says, and its setters still have to turn them on.
 */
#include "defs/debug/debugger_system.h"
#include "defs/debug/debugger_config.h"
#include "defs/items/items_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DebuggerSystem, SwitchesStartFromTheConfigOnlyInDevelopment) {
    KindRegistry kinds;
    RegisterDebugKinds(kinds);
    RegisterItemsKinds(kinds);  // the configuration names the items that its options grant
    ContentDatabase database(kinds);
    ASSERT_TRUE(database.Load(QUORVANE_TEST_CONTENT));
    const DebuggerConfig* config = database.Find<DebuggerConfig>("debug.debugger");
    ASSERT_NE(config, nullptr);
    // The content itself must unlock the feature here, or the false that the release system gives
    // below could come from the configuration instead of the build.
    ASSERT_TRUE(config->IsFeatureUnlocked(true));

    const DebuggerSystem development(*config, true);
    EXPECT_TRUE(development.IsFeatureUnlocked());
    EXPECT_TRUE(development.IsTutorialIgnore());

    DebuggerSystem release(*config, false);
    EXPECT_FALSE(release.IsFeatureUnlocked());
    EXPECT_FALSE(release.IsTutorialIgnore());
    // The simulators turn them on in any build.
    release.SetFeatureUnlocked(true);
    release.SetTutorialIgnore(true);
    EXPECT_TRUE(release.IsFeatureUnlocked());
    EXPECT_TRUE(release.IsTutorialIgnore());
}

}  // namespace
}  // namespace quorvane
