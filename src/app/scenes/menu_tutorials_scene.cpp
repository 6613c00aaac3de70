#include "app/scenes/menu_tutorials_scene.h"

#include "app/scenes/menu_scene.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/stage_system.h"
#include "meta/tutorials/menu_tutorial_system.h"

namespace quorvane {
namespace {

constexpr const char* kTutorialsAddedKey = "MenuTutorialsSceneTutorialsAdded";

// Sets the profile up as the scene is made, before the menu's presenters look at what was unlocked. A
// feature that the developer switch has unlocked already never makes its tutorial wait, so the first start
// on a data folder adds them itself; later starts find them where the last one left them.
class MenuTutorialsSetUp : public Component {
  public:
    MenuTutorialsSetUp(FeatureUnlockSystem& features, const FeatureUnlockConfig& config, StageSystem& stages,
                       MenuTutorialSystem& tutorials, Preferences& preferences)
        : _features(features),
          _config(config),
          _stages(stages),
          _tutorials(tutorials),
          _preferences(preferences) {}

    void OnCreated() override {
        if (_stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex == 0) {
            _stages.StageFinished(1.0f, 1.0f);
            log::Info("[MenuTutorialsScene] The first stage is won");
        }
        // In this order the tutorials are waiting: the queue starts the first at once and the others, each
        // put at its head, in the reverse order.
        const bool added = _preferences.GetInt(kTutorialsAddedKey) == 1;
        _preferences.SetInt(kTutorialsAddedKey, 1);
        for (const Ref<FeatureItemData>* feature :
             {&_config.StageChestFeature(), &_config.PvpArenaFeature(), &_config.EndlessModeFeature(),
              &_config.PatrolRewardsFeature(), &_config.DailyRewardsFeature()})
            Unlock(*feature, added);
    }

  private:
    void Unlock(const Ref<FeatureItemData>& feature, bool tutorialAdded) {
        const FeatureItemData* data = feature.Get();
        FeatureItem* item = data != nullptr ? _features.GetFeatureItem(data->Guid()) : nullptr;
        if (item == nullptr)
            return;
        if (!item->IsUnlocked()) {
            _features.UnlockFeature(*item);
            log::Info("[MenuTutorialsScene] {} is unlocked", data->Guid());
        } else if (!tutorialAdded) {
            _tutorials.AddPendingTutorial(data->Guid());
            log::Info("[MenuTutorialsScene] The tutorial of {} waits", data->Guid());
        }
    }

    FeatureUnlockSystem& _features;
    const FeatureUnlockConfig& _config;
    StageSystem& _stages;
    MenuTutorialSystem& _tutorials;
    Preferences& _preferences;
};

}  // namespace

void BuildMenuTutorialsScene(Scene& scene, di::Container& container) {
    Node& setUp = scene.CreateNode("MenuTutorialsSetUp");
    di::AddComponent<MenuTutorialsSetUp>(setUp, container);
    BuildMenuScene(scene, container);
}

}  // namespace quorvane
