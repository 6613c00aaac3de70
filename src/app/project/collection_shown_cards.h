#pragma once
// The looks of the player's unit cards for the reward views: the card's picture in its rarity's card
// frame, whether it is unlocked, and its upgrade material. Equipment is not shown this way yet.

#include "ui/rewards/shown_card.h"

namespace quorvane {

class RarityConfig;
class UnitCardSystem;

class CollectionShownCards final : public IShownCards {
  public:
    CollectionShownCards(const UnitCardSystem& cards, const RarityConfig& rarities)
        : _cards(cards), _rarities(rarities) {}

    std::optional<ShownCard> FindCard(const std::string& guid) const override;
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string&) const override {
        return std::nullopt;
    }

  private:
    const UnitCardSystem& _cards;
    const RarityConfig& _rarities;
};

}  // namespace quorvane
