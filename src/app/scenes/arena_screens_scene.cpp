/*
 * Prepares the profile and then builds the ordinary menu on top of it. The setup component is
 * added first, so its OnCreated has changed the features and the rating by the time BuildMenuScene
 * runs.
 */
#include "app/scenes/arena_screens_scene.h"

#include "app/scenes/menu_scene.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/arena/arena_system.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {
namespace {

constexpr int kRating = 1340;

// Sets the profile up as the scene is made, before the menu's presenters look at what was unlocked.
class ArenaScreensSetUp : public Component {
  public:
    ArenaScreensSetUp(FeatureUnlockSystem& features, const FeatureUnlockConfig& config, ArenaSystem& arena)
        : _features(features), _config(config), _arena(arena) {}

    void OnCreated() override {
        // Unlocks only when the config names an arena feature, the system knows its item and the
        // item is still locked, so a second start changes nothing.
        if (const FeatureItemData* arena = _config.PvpArenaFeature().Get())
            if (FeatureItem* item = _features.GetFeatureItem(arena->Guid()); item && !item->IsUnlocked()) {
                _features.UnlockFeature(*item);
                log::Info("[ArenaScreensScene] The arena is unlocked");
            }
        // The rating is only ever raised: 1200 becomes 1340, while 1500 stays as it is.
        if (_arena.Rating() < kRating) {
            _arena.SetRating(kRating);
            log::Info("[ArenaScreensScene] The arena rating is raised to {}", kRating);
        }
    }

  private:
    FeatureUnlockSystem& _features;
    const FeatureUnlockConfig& _config;
    ArenaSystem& _arena;
};

}  // namespace

void BuildArenaScreensScene(Scene& scene, di::Container& container) {
    Node& setUp = scene.CreateNode("ArenaScreensSetUp");
    di::AddComponent<ArenaScreensSetUp>(setUp, container);
    BuildMenuScene(scene, container);
}

}  // namespace quorvane
