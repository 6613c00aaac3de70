/*
 * Follows a cohort change from the service through the provider to the two things that show it:
 * the applier, which switches a set of card overrides on for cohort A and off otherwise, and a
 * scene component that toggles a target node. Debug overrides on the service stand in for fetches,
 * so each change takes effect at once. A recording look keeps both the final flags and the order
 * of the calls.
 */
#include "core/remote_config/card_pack_inventory_display_applier.h"

#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/remote_config/card_pack_variant_switcher.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Keeps the overrides as flags, in the order they were applied.
struct RecordedLook final : ICardCohortLook {
    // The flags hold the state after the last call, while the list below also shows order and
    // repeats, which flags alone would hide.
    bool display = false, rarity = false, color = false, weights = false, heroes = false;
    std::vector<std::string> calls;

    void ApplyInventoryDisplayOverrides(bool on) override { Set(display, on, "display"); }
    void ApplyRarityOverrides(bool on) override { Set(rarity, on, "rarity"); }
    void ApplyRarityColorOverrides(bool on) override { Set(color, on, "color"); }
    void ApplyLegendaryUpgradeWeights(bool on) override { Set(weights, on, "weights"); }
    // Clearing and applying the replacements are separate calls on the interface but share one
    // flag here, so they read as -heroes and +heroes in the list.
    void ClearHeroCardReplacements() override { Set(heroes, false, "heroes"); }
    void ApplyHeroCardReplacements() override { Set(heroes, true, "heroes"); }
    bool Any() const { return display || rarity || color || weights || heroes; }

  private:
    void Set(bool& flag, bool on, const char* name) {
        flag = on;
        calls.push_back(std::string(on ? "+" : "-") + name);
    }
};

class CohortLookTest : public ::testing::Test {
  protected:
    // The service starts before the provider that reads from it. The applier is left to the tests,
    // which call its Initialize themselves.
    CohortLookTest() {
        service.Initialize();
        provider.Initialize();
    }
    // Goes through the service and not straight to the applier, so the whole signal chain is under
    // test.
    void Override(std::string_view raw) { service.OverrideVariant("qvx_gatcha_modifiers", std::string(raw)); }

    TempFolder folder;
    FileSystem files;
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    ABTestService service{remote, preferences, delays};
    CardPackVariantProvider provider{service};
    RecordedLook look;
    CardPackInventoryDisplayApplier applier{provider, look};
};

TEST_F(CohortLookTest, CohortAGetsItsLookAndEveryOtherCohortTheAuthoredOne) {
    applier.Initialize();
    EXPECT_FALSE(look.Any());
    Override("qvx_new_gatcha");
    EXPECT_TRUE(look.display && look.rarity && look.color && look.weights && look.heroes);
    // Weights follow the rarities; replacements start from the authored cards.
    look.calls.clear();
    Override("qvx_new_modifiers");
    // Compares the full sequence, so an extra, missing or reordered call fails even when the flags
    // end up right.
    EXPECT_EQ(look.calls, (std::vector<std::string>{"-display", "-rarity", "-color", "-weights", "-heroes"}));
    EXPECT_FALSE(look.Any());
    Override("qvx_new_gatcha");
    look.calls.clear();
    Override("control");
    EXPECT_FALSE(look.Any());
}

TEST_F(CohortLookTest, DisposeRestoresTheAuthoredLookAndStopsFollowing) {
    applier.Initialize();
    Override("qvx_new_gatcha");
    applier.Dispose();
    EXPECT_FALSE(look.Any());
    // Two overrides are needed: the cohort is still A, so it has to leave A and come back. An
    // applier that was still connected would switch the look on at the second one.
    Override("control");
    Override("qvx_new_gatcha");
    EXPECT_FALSE(look.Any());
}

TEST_F(CohortLookTest, ASwitcherShowsItsTargetOnlyInItsCohortsWhileEnabled) {
    FrameTime time;
    Scene scene("Test", &time);
    Node& holder = scene.CreateNode("Holder");
    Node& target = holder.AddChild("Target");
    holder.AddComponent<CardPackVariantSwitcher>(
        provider, target, std::vector{CardPackVariant::CohortA, CardPackVariant::CohortB});
    EXPECT_FALSE(target.IsActiveSelf()) << "control at enabling";
    Override("qvx_new_modifiers");
    EXPECT_TRUE(target.IsActiveSelf());
    // Disables the holder, and with it the switcher. The checks read the target's own flag, which
    // the inactive parent does not change.
    holder.SetActive(false);
    Override("control");
    EXPECT_TRUE(target.IsActiveSelf()) << "a disabled switcher does not follow";
    // Enabling again has to read the current cohort afresh, because the change to control was
    // missed while disabled.
    holder.SetActive(true);
    EXPECT_FALSE(target.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane
