#pragma once
// What the reward views need of a unit card and of an equipment item, which the card collection and the
// equipment system supply: the pictures of the card or item as its rarity frames it, and whether a card is
// new to the player. The systems answer by the reward's item guid.

#include "defs/items/rarity.h"
#include "engine/gfx/color.h"

#include <optional>
#include <string>

namespace quorvane {

struct ShownCard {
    std::string title, description;
    std::string icon;
    std::string frame;  // the rarity's item frame
    Color rarityColor = Color::White();
    bool unlocked = false;
    std::string materialIcon, materialTitle, materialDescription;
};

struct ShownEquipment {
    std::string icon;
    std::string frame;
    std::string typeOutlineIcon;
    Color rarityColor = Color::White();
};

class IShownCards {
  public:
    virtual ~IShownCards() = default;
    virtual std::optional<ShownCard> FindCard(const std::string& guid) const = 0;
    // A display-only item of the reward's rarity: never equipped, never added to the collection.
    virtual std::optional<ShownEquipment> CreateEquipmentItem(const std::string& guid,
                                                              RarityType rarity) const = 0;
};

}  // namespace quorvane
