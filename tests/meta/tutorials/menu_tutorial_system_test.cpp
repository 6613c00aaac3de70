// The waiting list of menu tutorials: added in order and announced, struck one occurrence at a time.

#include "meta/tutorials/menu_tutorial_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using ::testing::ElementsAre;

TEST(MenuTutorialSystem, AddsInOrderAnnouncingEachAndCompletesOneOccurrenceAtATime) {
    MenuTutorialSystem tutorials;
    // The loaded entry comes before anything is connected, so the announcements expected below
    // hold the two added guids while the list holds three.
    tutorials.LoadData({"feature.shop"});
    std::vector<std::string> announced;
    Connection added = tutorials.OnPendingTutorialAdded.Connect(
        [&announced](const std::string& guid) { announced.push_back(guid); });
    tutorials.AddPendingTutorial("feature.arena");
    tutorials.AddPendingTutorial("feature.shop");
    EXPECT_THAT(announced, ElementsAre("feature.arena", "feature.shop"));
    EXPECT_THAT(tutorials.GetPendingTutorials(),
                ElementsAre("feature.shop", "feature.arena", "feature.shop"));

    // The occurrence nearest the front goes and its duplicate stays: {shop, arena, shop} becomes
    // {arena, shop}, so a tutorial queued twice has to be completed twice.
    tutorials.CompleteTutorial("feature.shop");
    EXPECT_THAT(tutorials.GetPendingTutorials(), ElementsAre("feature.arena", "feature.shop"));
    // Completing a guid that is not waiting leaves the list as it was.
    tutorials.CompleteTutorial("feature.missing");
    EXPECT_THAT(tutorials.GetPendingTutorials(), ElementsAre("feature.arena", "feature.shop"));
}

}  // namespace
}  // namespace quorvane
