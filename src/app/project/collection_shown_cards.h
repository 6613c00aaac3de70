#pragma once
// The looks of the player's unit cards and equipment for the reward views: the card's picture in its
// rarity's card frame, whether it is unlocked, and its upgrade material; an equipment item made for the
// display only, never added to the collection, with its icon in its rarity's item frame and the outline
// of its slot type.

#include "ui/rewards/shown_card.h"

namespace quorvane {

class EquipmentSystem;
class RarityConfig;
class UnitCardSystem;

class CollectionShownCards final : public IShownCards {
  public:
    CollectionShownCards(const UnitCardSystem& cards, EquipmentSystem& equipment,
                         const RarityConfig& rarities)
        : _cards(cards), _equipment(equipment), _rarities(rarities) {}

    std::optional<ShownCard> FindCard(const std::string& guid) const override;
    // None for a guid outside the equipment collection.
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string& guid,
                                                      RarityType rarity) const override;

  private:
    const UnitCardSystem& _cards;
    EquipmentSystem& _equipment;
    const RarityConfig& _rarities;
};

}  // namespace quorvane
