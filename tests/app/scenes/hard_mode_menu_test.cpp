// The hard mode's looks on the menu as the game builds it: the home page's stormy sky follows the mode,
// and the stage chests' button marks a newly unlocked hard mode until its page has been visited.

#include "app/project/project_run.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/hard_mode_alert_system.h"
#include "meta/stages/stage_system.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quorvane {
namespace {

Node* FindNamedBelow(Node& node, std::string_view name) {
    if (node.Name() == name)
        return &node;
    Node* found = nullptr;
    node.ForEachChild([&](Node& child) {
        if (found == nullptr)
            found = FindNamedBelow(child, name);
    });
    return found;
}

class HardModeMenu : public testing::ProjectRun {
  protected:
    Node* FindNamed(Application& app, std::string_view name) {
        const Scene& scene = app.ActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            if (Node* found = FindNamedBelow(scene.Root(i), name))
                return found;
        return nullptr;
    }
};

TEST_F(HardModeMenu, TheSkyFollowsTheModeAndTheChestsButtonMarksTheHardModeUntilItsPageIsVisited) {
    auto app = Start("MenuScene");
    auto& features = Get<FeatureUnlockSystem>(*app);
    // The stage chests' button shows from its own feature on.
    features.UnlockFeature(*features.GetFeatureItem("feature.stage_chests"));
    StepFor(*app, 1);
    Node* sky = FindNamed(*app, "HardModeBackground");
    Node* mark = FindNamed(*app, "HardModeAlert");
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(sky->IsActiveSelf());
    EXPECT_FALSE(mark->IsActiveSelf()) << "no mark while the hard mode is locked";

    FeatureItem* hard = features.GetFeatureItem("feature.hard_mode");
    ASSERT_NE(hard, nullptr);
    features.UnlockFeature(*hard);
    app->Step();
    EXPECT_TRUE(mark->IsActiveInHierarchy());

    auto& stages = Get<StageSystem>(*app);
    stages.SetMode(StageModeType::HARD);
    app->Step();
    EXPECT_TRUE(sky->IsActiveSelf());
    stages.SetMode(StageModeType::NORMAL);
    app->Step();
    EXPECT_FALSE(sky->IsActiveSelf());

    Get<HardModeAlertSystem>(*app).MarkPageVisited();
    app->Step();
    EXPECT_FALSE(mark->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane
