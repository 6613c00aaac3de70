#pragma once
// An equipment item among rewards: its icon in its rarity's frame, on a background of the rarity's colour,
// with the outline of its slot type and how many. It shows only; a tap does nothing.

#include "engine/scene/component.h"
#include "ui/rewards/shown_card.h"

namespace quorvane {

class Image;
class Text;

class UIEquipmentRewardElement : public Component {
  public:
    struct Parts {
        Image& icon;
        Image& frame;
        Image& typeBackground;
        Image& typeOutline;
        Text& amount;
    };

    explicit UIEquipmentRewardElement(Parts parts) : _parts(parts) {}

    void Construct(const ShownEquipment& item, int amount);

  private:
    Parts _parts;
};

}  // namespace quorvane
