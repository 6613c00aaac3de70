#include "app/scenes/card_screens_scene.h"

#include "app/scenes/menu_scene.h"
#include "engine/base/log.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"

#include <string>

namespace quorvane {
namespace {

constexpr int kCoins = 1234567;
constexpr int kHeroTomes = 7;
constexpr int kCardShards = 5;
// The first fills the free slot by itself; the second waits to be put into one.
constexpr const char* kEarnedHeroes[] = {"hero.mage", "hero.captain"};
constexpr const char* kEarnedCard = "unit_card.frost_shrine";

// Sets the profile up at the scene's start, before the menu's presenters look at what was earned.
class CardScreensSetUp : public Component {
  public:
    CardScreensSetUp(InventorySystem& inventory, HeroSystem& heroes, UnitCardSystem& unitCards)
        : _inventory(inventory), _heroes(heroes), _unitCards(unitCards) {}

    void Start() override {
        TopUp("item.coins", kCoins);
        TopUp("item.hero_tome", kHeroTomes);
        TopUp("item.card_shards", kCardShards);
        for (const char* guid : kEarnedHeroes)
            if (HeroItem* hero = _heroes.GetItemByGuid(guid))
                _heroes.AddPendingUnlockItem(*hero);
        if (UnitCardItem* card = _unitCards.GetItemByGuid(kEarnedCard))
            _unitCards.AddPendingUnlockItem(*card);
    }

  private:
    // Only up to the amount, so that what the player spent in an earlier run comes back but no more.
    void TopUp(const std::string& guid, int amount) {
        const InventoryItem* held = _inventory.GetItem(guid);
        if (held == nullptr || held->Amount() >= amount)
            return;
        _inventory.AddAmount(guid, amount - held->Amount());
        log::Info("[CardScreensScene] {} topped up to {}", guid, amount);
    }

    InventorySystem& _inventory;
    HeroSystem& _heroes;
    UnitCardSystem& _unitCards;
};

}  // namespace

void BuildCardScreensScene(Scene& scene, di::Container& container) {
    BuildMenuScene(scene, container);
    Node* root = scene.Find("UIMenuScene");
    if (root == nullptr)
        throw di::Error("the card screens build on the menu scene's root, which it lacks");
    di::AddComponent<CardScreensSetUp>(*root, container);
}

}  // namespace quorvane
