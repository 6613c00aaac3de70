/*
 * Binds the generic collectible unlock processors to the hero types. Each class only hands its
 * trigger source, the stages or the inventory, and the HeroSystem to its base, and adds no
 * behaviour of its own.
 */
#pragma once
// The heroes earned by stage progress and by collecting an item.

#include "meta/cards/collectible_unlock_processors.h"
#include "meta/cards/hero_system.h"

namespace quorvane {

class StageHeroUnlockProcessor final : public BaseStageCollectibleUnlockProcessor<HeroItem, HeroItemData> {
  public:
    StageHeroUnlockProcessor(StageSystem& stageSystem, HeroSystem& heroSystem)
        : BaseStageCollectibleUnlockProcessor(stageSystem, heroSystem) {}
};

class HeroUnlockByInventoryItemProcessor final
    : public BaseCollectibleUnlockByInventoryItemProcessor<HeroItem, HeroItemData> {
  public:
    HeroUnlockByInventoryItemProcessor(InventorySystem& inventorySystem, HeroSystem& heroSystem)
        : BaseCollectibleUnlockByInventoryItemProcessor(inventorySystem, heroSystem) {}
};

}  // namespace quorvane
