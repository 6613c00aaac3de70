/*
 * Checks that the installer hands a content database's own objects to the container, and that
 * installing from an empty database fails with an error naming the kind it lacks. Both tests
 * register the content kinds before building the database on them, then install into a fresh
 * container.
 */
#include "app/project/project_data_installer.h"
#include "app/content_kinds.h"
#include "core/sound/sound_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/di/container.h"
#include "meta/economy/energy_config.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ProjectDataInstaller, BindsTheGamesOwnConfigsAndCollections) {
    KindRegistry kinds;
    RegisterContentKinds(kinds);
    ContentDatabase content(kinds);
    ASSERT_TRUE(content.Load(QUORVANE_TEST_CONTENT));
    di::Container container;
    ProjectDataInstaller installer(content);
    container.Install(installer);
    // Addresses are compared, so an equal copy of the config would fail here.
    EXPECT_EQ(&container.Resolve<SoundsConfig>(), content.Find<SoundsConfig>("sounds.config"));
    EXPECT_EQ(&container.Resolve<EnergyConfig>(), content.Find<EnergyConfig>("energy.config"));
    EXPECT_EQ(&container.Resolve<StagesCollection>(), content.Find<StagesCollection>("stages.all"));
}

TEST(ProjectDataInstaller, AMissingConfigNamesItsKind) {
    KindRegistry kinds;
    RegisterContentKinds(kinds);
    ContentDatabase empty(kinds);
    di::Container container;
    ProjectDataInstaller installer(empty);
    try {
        container.Install(installer);
        // Install has to throw di::Error to skip the FAIL; an exception of another type would
        // escape the catch and fail the test as well.
        FAIL() << "an empty content was accepted";
    } catch (const di::Error& error) {
        EXPECT_NE(std::string(error.what()).find("SoundsConfig"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvane
