#include "app/scenes/short_of_coins_scene.h"

#include "app/scenes/menu_scene.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {
namespace {

constexpr int kCoins = 100;
constexpr int kGems = 2;
constexpr int kHeroTomes = 30;
constexpr const char* kFeatures[] = {"feature.heroes", "feature.hero_upgrades", "feature.shop"};

// As the scene is made, before any of the menu's views and presenters starts and looks at the player.
class ShortOfCoinsSetUp : public Component {
  public:
    ShortOfCoinsSetUp(InventorySystem& inventory, FeatureUnlockSystem& features)
        : _inventory(inventory), _features(features) {}

    void OnCreated() override {
        for (const char* guid : kFeatures)
            if (FeatureItem* feature = _features.GetFeatureItem(guid);
                feature != nullptr && !feature->IsUnlocked())
                _features.UnlockFeature(*feature);
        // The coins and gems as they are every time, so the same two level-ups come back.
        _inventory.SetAmount("item.coins", kCoins);
        _inventory.SetAmount("item.gems", kGems);
        if (const InventoryItem* tomes = _inventory.GetItem("item.hero_tome");
            tomes != nullptr && tomes->Amount() < kHeroTomes)
            _inventory.AddAmount("item.hero_tome", kHeroTomes - tomes->Amount());
        log::Info("[ShortOfCoinsScene] {} coins, {} gems", kCoins, kGems);
    }

  private:
    InventorySystem& _inventory;
    FeatureUnlockSystem& _features;
};

}  // namespace

void BuildShortOfCoinsScene(Scene& scene, di::Container& container) {
    BuildMenuScene(scene, container);
    di::AddComponent<ShortOfCoinsSetUp>(MenuSceneRoot(scene, "the short-of-coins scene"), container);
}

}  // namespace quorvane
