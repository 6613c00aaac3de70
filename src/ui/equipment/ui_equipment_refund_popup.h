#pragma once
// Asks before a slot type's levels are refunded: the item, its level, and what the refund gives back.
// Its button pays the refund at once, with nothing flying, sets the type's level to 0 and closes.

#include "meta/equipment/equipment_item.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class EquipmentUpgradeRefundSystem;
class RarityConfig;
class UIRewardsView;

class UIEquipmentUpgradeRefundPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& close;
        Image* background;
        UIButtonClick& levelDown;
        Image& rarityIcon;
        Text& rarityTitle;
        Text& title;
        Image& itemFrame;
        Image& typeFrame;
        Image& icon;
        Image& typeIcon;
        Text& level;
        UIRewardsView& refunds;
    };

    UIEquipmentUpgradeRefundPopup(Parts parts, EquipmentUpgradeRefundSystem& refunds,
                                  const RarityConfig& rarities)
        : UIBasePopup(parts.close, parts.background), _parts(parts), _refunds(refunds), _rarities(rarities) {}

    void Open(const EquipmentItemPtr& item);
    const EquipmentItemPtr& Item() const { return _item; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void FillView();
    void LevelDown();

    Parts _parts;
    EquipmentUpgradeRefundSystem& _refunds;
    const RarityConfig& _rarities;
    EquipmentItemPtr _item;
    Connection _levelDownClicked;
};

}  // namespace quorvane
