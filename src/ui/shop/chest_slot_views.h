#pragma once
// The shop's slot of one chest or card pack, built in code, and the drop-rate popup its info button
// opens. The shop page places the slots in its rows.

#include "ui/kit/theme.h"
#include "ui/rewards/ui_purchase_button.h"
#include "ui/shop/ui_chest_info_popup.h"
#include "ui/shop/ui_chest_slot.h"

namespace quorvane {

class ChestData;
class ChestKeyPurchaseService;
class Node;

struct ChestSlotSetup {
    UIChestSlot::Systems systems;
    ChestKeyPurchaseService& keys;
    UIPurchaseButton::Systems purchases;
};

UIChestSlot& BuildChestSlot(Node& parent, const Theme& theme, const ChestData& chest,
                            const ChestSlotSetup& setup);

// The factory lives with the popup's node.
UIChestInfoPopup& BuildChestInfoPopup(Node& parent, const Theme& theme, const ChestInfoSystems& systems);

}  // namespace quorvane
