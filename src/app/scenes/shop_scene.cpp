#include "app/scenes/shop_scene.h"

#include "app/scenes/menu_scene.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_level_system.h"

namespace quorvane {
namespace {

constexpr int kLevelIndex = 2;
constexpr int kGems = 300;

// As the scene is made, before any of the menu's views and presenters starts and looks at the player.
class ShopSetUp : public Component {
  public:
    ShopSetUp(InventorySystem& inventory, FeatureUnlockSystem& features, PlayerLevelSystem& level)
        : _inventory(inventory), _features(features), _level(level) {}

    void OnCreated() override {
        if (_level.CurrentLevelIndex() < kLevelIndex)
            _level.LoadData(kLevelIndex, 0);
        if (FeatureItem* shop = _features.GetFeatureItem("feature.shop");
            shop != nullptr && !shop->IsUnlocked())
            _features.UnlockFeature(*shop);
        // Only up to the amount, so that what an earlier run spent comes back but no more.
        const InventoryItem* gems = _inventory.GetItem("item.gems");
        if (gems != nullptr && gems->Amount() < kGems) {
            _inventory.AddAmount("item.gems", kGems - gems->Amount());
            log::Info("[ShopScene] item.gems topped up to {}", kGems);
        }
    }

  private:
    InventorySystem& _inventory;
    FeatureUnlockSystem& _features;
    PlayerLevelSystem& _level;
};

}  // namespace

void BuildShopScene(Scene& scene, di::Container& container) {
    BuildMenuScene(scene, container);
    Node* root = scene.Find("UIMenuScene");
    if (root == nullptr)
        throw di::Error("the shop scene builds on the menu scene's root, which it lacks");
    di::AddComponent<ShopSetUp>(*root, container);
}

}  // namespace quorvane
