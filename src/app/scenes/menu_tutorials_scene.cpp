#include "app/scenes/menu_tutorials_scene.h"

#include "app/scenes/menu_scene.h"
#include "defs/features/feature_item_data.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/cards/hero_cards_tutorial_processor.h"
#include "meta/cards/hero_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/tutorials/menu_tutorials_config.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Feature = const Ref<FeatureItemData>& (MenuTutorialsConfig::*)() const;

struct TutorialsSetUp {
    const char* name;
    // In this order the tutorials are waiting: the queue starts the first at once and the others, each put
    // at its head, in the reverse order.
    std::vector<Feature> features;
    // What the profile needs for the tutorials to have something to point at, given once per data folder.
    std::function<void(di::Container&)> seed;
};

const MenuTutorialsConfig& TutorialsConfig(const ContentDatabase& content) {
    const std::vector<const MenuTutorialsConfig*> all = content.All<MenuTutorialsConfig>();
    if (all.size() != 1)
        throw di::Error(fmt::format(
            "the menu tutorials' scene needs exactly one MenuTutorialsConfig, and there are {}", all.size()));
    return *all.front();
}

// Sets the profile up as the scene is made, before the menu's presenters look at what was unlocked. A
// feature that the developer switch has unlocked already never makes its tutorial wait, so the first start
// on a data folder adds them itself; later starts find them where the last one left them.
class MenuTutorialsSetUp : public Component {
  public:
    MenuTutorialsSetUp(TutorialsSetUp setUp, di::Container& container)
        : _setUp(std::move(setUp)),
          _container(container),
          _features(container.Resolve<FeatureUnlockSystem>()),
          _config(TutorialsConfig(container.Resolve<ContentDatabase>())),
          _stages(container.Resolve<StageSystem>()),
          _tutorials(container.Resolve<MenuTutorialSystem>()),
          _preferences(container.Resolve<Preferences>()) {}

    void OnCreated() override {
        if (_stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex == 0) {
            _stages.StageFinished(1.0f, 1.0f);
            log::Info("[{}] The first stage is won", _setUp.name);
        }
        const std::string key = fmt::format("{}TutorialsAdded", _setUp.name);
        const bool added = _preferences.GetInt(key) == 1;
        _preferences.SetInt(key, 1);
        if (!added && _setUp.seed)
            _setUp.seed(_container);
        for (Feature feature : _setUp.features)
            Unlock((_config.*feature)(), added);
    }

  private:
    void Unlock(const Ref<FeatureItemData>& feature, bool tutorialAdded) {
        const FeatureItemData* data = feature.Get();
        FeatureItem* item = data != nullptr ? _features.GetFeatureItem(data->Guid()) : nullptr;
        if (item == nullptr)
            return;
        if (!item->IsUnlocked()) {
            _features.UnlockFeature(*item);
            log::Info("[{}] {} is unlocked", _setUp.name, data->Guid());
        } else if (!tutorialAdded) {
            _tutorials.AddPendingTutorial(data->Guid());
            log::Info("[{}] The tutorial of {} waits", _setUp.name, data->Guid());
        }
    }

    TutorialsSetUp _setUp;
    di::Container& _container;
    FeatureUnlockSystem& _features;
    const MenuTutorialsConfig& _config;
    StageSystem& _stages;
    MenuTutorialSystem& _tutorials;
    Preferences& _preferences;
};

void Build(Scene& scene, di::Container& container, TutorialsSetUp setUp) {
    Node& node = scene.CreateNode("MenuTutorialsSetUp");
    node.AddComponent<MenuTutorialsSetUp>(std::move(setUp), container);
    BuildMenuScene(scene, container);
}

// Level 4, a sword to put on and worn boots that can be levelled, with what that costs.
void SeedGear(di::Container& container) {
    EquipmentSystem& equipment = container.Resolve<EquipmentSystem>();
    const EquipmentCollection& collection = equipment.Config().Equipments();
    const std::pair<const char*, bool> owned[] = {{"equipment.sword", false}, {"equipment.boots", true}};
    for (const auto& [guid, equip] : owned)
        if (const EquipmentItemData* data = collection.GetItemData(guid)) {
            EquipmentItemPtr item = equipment.CreateEquipmentItem(*data, RarityType::COMMON, false);
            equipment.AddItem(item);
            if (equip)
                equipment.EquipItem(item);
        }
    // The upgrade track's first step asks for the level its feature opens at.
    container.Resolve<PlayerLevelSystem>().LoadData(3, 0);
    InventorySystem& inventory = container.Resolve<InventorySystem>();
    inventory.SetAmount("item.coins", 50000);
    inventory.SetAmount("item.material.boot", 50);
    log::Info("[MenuTutorialsGearScene] Level 4, a sword to wear and boots to level");
}

// Two heroes more: the mage takes the free slot by itself, the captain waits for one.
void SeedHeroes(di::Container& container) {
    HeroSystem& heroes = container.Resolve<HeroSystem>();
    for (const char* guid : {"hero.mage", "hero.captain"})
        if (heroes.GetItemByGuid(guid) != nullptr)
            heroes.UnlockItem(guid);
    // The hero cards tutorial waits already: the first cards tab shown does not queue it once more.
    container.Resolve<Preferences>().SetInt(HeroCardsTutorialProcessor::TUTORIAL_SHOWN_KEY, 1);
    log::Info("[MenuTutorialsCardsScene] The mage and the captain are unlocked");
}

}  // namespace

void BuildMenuTutorialsScene(Scene& scene, di::Container& container) {
    Build(scene, container,
          {"MenuTutorialsScene",
           {&MenuTutorialsConfig::StageChestTutorial, &MenuTutorialsConfig::PvpArenaTutorial,
            &MenuTutorialsConfig::EndlessModeTutorial, &MenuTutorialsConfig::PatrolRewardsTutorial,
            &MenuTutorialsConfig::DailyRewardsTutorial},
           {}});
}

void BuildMenuTutorialsGearScene(Scene& scene, di::Container& container) {
    Build(scene, container,
          {"MenuTutorialsGearScene",
           {&MenuTutorialsConfig::ShopTutorial, &MenuTutorialsConfig::PlayerUpgradeTutorial,
            &MenuTutorialsConfig::TalentCollectionTutorial, &MenuTutorialsConfig::EquipmentUpgradeTutorial,
            &MenuTutorialsConfig::EquipmentTutorial},
           &SeedGear});
}

void BuildMenuTutorialsCardsScene(Scene& scene, di::Container& container) {
    Build(scene, container,
          {"MenuTutorialsCardsScene",
           // The hero upgrade tutorial ends on Play: the hero cards tutorial waits for the next menu.
           {&MenuTutorialsConfig::UnitCardUpgradeTutorial, &MenuTutorialsConfig::HeroCardsTutorial,
            &MenuTutorialsConfig::HeroUpgradeTutorial, &MenuTutorialsConfig::HeroSelectTutorial},
           &SeedHeroes});
}

}  // namespace quorvane
