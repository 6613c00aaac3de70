#pragma once
// The equipment screens built in code from the kit: the gear page (slots, the owned grid with its sort
// and merge buttons), the item's info panel, the merge panel that takes the pages' place, and the refund
// question. A click on an item or a slot opens the info panel; the info panel's refund button asks the
// refund question; the merge button opens the merge panel.

#include "ui/kit/theme.h"
#include "ui/rewards/ui_rewards_view.h"

#include <functional>

namespace quorvane {

class EquipmentEquipAlertSystem;
class EquipmentMergePresenter;
class EquipmentMergeSystem;
class EquipmentSystem;
class EquipmentUpgradeAlertSystem;
class EquipmentUpgradeRefundSystem;
class InventorySystem;
class Node;
class PlayerStatInfoCollection;
class RarityConfig;
class StaticStatSystem;
class UIEquipmentAlert;
class UIEquipmentElement;
class UIEquipmentInfoPopup;
class UIEquipmentInventoryView;
class UIEquipmentMergePopup;
class UIEquipmentMergeView;
class UIEquipmentSlotView;
class UIEquipmentUpgradeRefundPopup;
class UIMenuSceneNavigation;
class UIButtonClick;

struct EquipmentViewSystems {
    EquipmentSystem& equipment;
    EquipmentMergeSystem& merge;
    EquipmentMergePresenter& presenter;
    EquipmentEquipAlertSystem& equipAlert;
    EquipmentUpgradeAlertSystem& upgradeAlert;
    EquipmentUpgradeRefundSystem& refund;
    InventorySystem& inventory;
    const RarityConfig& rarities;
    const PlayerStatInfoCollection& statInfos;
    UIRewardsView::ElementFactory createReward;
    // The stat sheet, for the castle's health and the total power over the grid; none in some tests.
    StaticStatSystem* stats = nullptr;
};

struct GearPageParts {
    UIEquipmentSlotView& slots;
    UIEquipmentInventoryView& inventory;
    UIButtonClick& mergeButton;
    UIEquipmentInfoPopup& info;
    UIEquipmentUpgradeRefundPopup& refund;
    UIEquipmentMergePopup& merge;
    UIEquipmentMergeView& mergeList;
};

// The page's content goes in `page`; the panels that cover the screen go in `overlay` (the safe area),
// and the merge panel replaces the pages through the navigation.
GearPageParts BuildGearPage(Node& page, Node& overlay, const Theme& theme,
                            const EquipmentViewSystems& systems, UIMenuSceneNavigation* navigation);

// The same mark on a tab of the menu's bar.
UIEquipmentAlert& AddNavigationEquipmentAlert(Node& tab, const Theme& theme,
                                              const EquipmentViewSystems& systems);

// Building blocks, shared by the page and the panels.
UIEquipmentElement& AddEquipmentElement(Node& parent, const Theme& theme);
UIEquipmentInfoPopup& BuildEquipmentInfoPopup(Node& overlay, const Theme& theme,
                                              const EquipmentViewSystems& systems,
                                              UIEquipmentUpgradeRefundPopup& refund);
UIEquipmentUpgradeRefundPopup& BuildEquipmentRefundPopup(Node& overlay, const Theme& theme,
                                                         const EquipmentViewSystems& systems);
struct MergePanelParts {
    Node& root;
    UIEquipmentMergePopup& popup;
    UIEquipmentMergeView& list;
};
MergePanelParts BuildEquipmentMergePanel(Node& overlay, const Theme& theme,
                                         const EquipmentViewSystems& systems,
                                         UIMenuSceneNavigation* navigation);

}  // namespace quorvane
