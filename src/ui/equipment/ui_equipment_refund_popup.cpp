/*
 * Fills the refund popup for one item and pays the refund when its button is clicked. Open stores
 * the item, draws it and lists the refund before the popup appears, and LevelDown later acts on
 * that stored item. The button is connected from OnShow to OnHide.
 */
#include "ui/equipment/ui_equipment_refund_popup.h"

#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/economy/reward_system.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_upgrade_refund_system.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_presenter.h"
#include "ui/rewards/ui_rewards_view.h"

namespace quorvane {

void UIEquipmentUpgradeRefundPopup::Open(const EquipmentItemPtr& item) {
    if (item == nullptr)
        return;
    // Stored first, because FillView and the refund list below both read the member.
    _item = item;
    FillView();
    _parts.refunds.Construct(ToShownRewards(_refunds.GetRefundItems(*_item)));
    OpenPopup();
}

void UIEquipmentUpgradeRefundPopup::FillView() {
    const EquipmentItemData& data = _item->Data();
    // Without data for the rarity, its two colours, title and frame picture keep what they last
    // showed. The type icon below is guarded in the same way.
    if (const RarityData* rarity = _rarities.GetRarityData(_item->Rarity())) {
        _parts.rarityIcon.SetColor(rarity->GetColor());
        _parts.rarityTitle.SetText(rarity->Title());
        _parts.itemFrame.SetSprite(rarity->ItemFrame().name);
        _parts.typeFrame.SetColor(rarity->GetColor());
    }
    _parts.title.SetText(data.Title());
    _parts.icon.SetSprite(data.Icon().name);
    if (const EquipmentTypeData* type = data.GetEquipmentTypeData())
        _parts.typeIcon.SetSprite(type->OutlineIcon().name);
    _parts.level.SetText(EquipmentLevelLabel(_item->Level()));
}

void UIEquipmentUpgradeRefundPopup::OnShow() {
    UIBasePopup::OnShow();
    _levelDownClicked = _parts.levelDown.OnClick().Connect([this] { LevelDown(); });
}

void UIEquipmentUpgradeRefundPopup::OnHide() {
    UIBasePopup::OnHide();
    // Each OnShow connects the button again, so the connection ends with each hide.
    _levelDownClicked.Disconnect();
}

void UIEquipmentUpgradeRefundPopup::LevelDown() {
    // The refund is claimed before the popup closes. With no item there is nothing to refund, and
    // the click just closes.
    if (_item != nullptr)
        _refunds.LevelDownAndClaimRefunds(*_item, RewardDisplayMode::NONE);
    ClosePopup();
}

}  // namespace quorvane
