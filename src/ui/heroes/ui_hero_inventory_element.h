#pragma once
// A hero's tile in the hero grid: the hero in its rarity's frame, a check while it stands in a slot, and,
// while locked, what unlocks it: a stage, days of daily rewards, or an item counted as it is collected.
// A locked tile still answers a tap, so that the player can learn the condition.

#include "meta/cards/hero_item.h"
#include "ui/cards/ui_base_collectible_inventory_element.h"

namespace quorvane {

class InventorySystem;
class UIHeroUnitCardNewAlert;

class UIHeroInventoryElement final : public UIBaseCollectibleInventoryElement<HeroItem, HeroItemData> {
  public:
    struct HeroParts {
        Image& frame;
        Node& activatedContainer;
        UIHeroUnitCardNewAlert& unitCardNewAlert;
        Image* unlockResourceIcon = nullptr;  // beside the locked reason, for an item to collect
    };

    UIHeroInventoryElement(CollectibleTileParts parts, HeroParts heroParts, InventorySystem& inventorySystem)
        : UIBaseCollectibleInventoryElement(parts), _hero(heroParts), _inventorySystem(inventorySystem) {}

    bool IsButtonActionable() const override { return true; }
    void Construct(HeroItem& item, System& collectibleSystem, const RarityConfig& rarityConfig) override;

  protected:
    void Subscribe() override;
    std::string GetLevelText(int levelIndex) const override;
    std::string GetLockedInfo() const override;

  private:
    void RefreshActive();
    void RefreshLockedContainers();

    HeroParts _hero;
    InventorySystem& _inventorySystem;
    InventoryItem* _unlockInventoryItem = nullptr;
};

}  // namespace quorvane
