#pragma once
// The modifiers an item's definition unlocks at higher rarities, one line per rarity from RARE up to
// the last: a coloured mark and the modifier's text, or a padlock and a dimmed text while the item's
// rarity is below the line's.

#include "engine/gfx/color.h"
#include "engine/gfx/text.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class EquipmentItem;
class Image;
class Node;
class RarityConfig;
class Text;

class UIEquipmentModifierElement : public Component {
  public:
    struct Parts {
        Image& unlockedIcon;
        Node& lockedIcon;
        Text& description;
        TextStyle unlockedStyle;
        TextStyle lockedStyle;
    };

    explicit UIEquipmentModifierElement(Parts parts) : _parts(std::move(parts)) {}

    void Construct(Color color, std::string description, bool locked);

  private:
    Parts _parts;
};

class UIEquipmentUpgradesView : public Component {
  public:
    using ElementFactory = std::function<UIEquipmentModifierElement&(Node& layout)>;

    UIEquipmentUpgradesView(Node& layout, ElementFactory createElement, const RarityConfig& rarities)
        : _layout(layout), _createElement(std::move(createElement)), _rarities(rarities) {}

    void Construct(const EquipmentItem& item);

  private:
    Node& _layout;
    ElementFactory _createElement;
    const RarityConfig& _rarities;
};

}  // namespace quorvane
