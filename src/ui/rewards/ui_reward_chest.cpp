/*
 * Sets a chest popup's closed and open pictures and hands the cards drawn for a purchase to one of
 * two reveals.
 */
#include "ui/rewards/ui_reward_chest.h"

#include "core/remote_config/card_pack_variant.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/rewards/ui_purchase_button.h"

namespace quorvane {

void UIRewardChest::SetChest(const ChestData& chestData) {
    _parts.closedImage.SetSprite(chestData.ClosedIcon().name);
    _parts.openImage.SetSprite(chestData.OpenIcon().name);
    BindSecondaryPurchase(chestData);
}

void UIRewardChest::OpenChest(const ChestPurchaseHolder& chestPurchase) {
    // Either reveal may have run last time, so both are cleared before drawing.
    _parts.single.ResetView();
    _parts.multiple.ResetView();
    const std::vector<ChestRewardDisplayItem>& shown = Draw(chestPurchase);
    // Two or more items use the multiple reveal; one item, or an empty draw, goes to the single
    // one.
    if (shown.size() > 1)
        _parts.multiple.OpenChest(shown);
    else
        _parts.single.OpenChest(shown);
    RefreshSecondaryPurchase();
}

}  // namespace quorvane
