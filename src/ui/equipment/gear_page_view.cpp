/*
 * Builds the gear page and the panels it opens, and joins them up. The panels come first, because
 * the page's slots and grid share one click handler that opens the info popup. The page runs from
 * the row of slots through the toolbar, with its stats, merge and sort controls, to the grid of
 * owned items. These are placed by fixed offsets from the top edge, so moving one means moving
 * those below it. The merge button hands the merge panel's root to the navigation, and the
 * finished components are returned by reference.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_system.h"
#include "meta/stats/static_stat_system.h"
#include "ui/equipment/equipment_element_views.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_alerts.h"
#include "ui/equipment/ui_equipment_info_popup.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/equipment/ui_equipment_merge_popup.h"
#include "ui/equipment/ui_equipment_refund_popup.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/equipment/ui_equipment_sorter.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/stats/ui_main_stat_element.h"

#include <vector>

namespace quorvane {
namespace {

constexpr glm::vec2 kSlotSize{150, 200};
// Below the header and the page's section buttons.
constexpr float kTop = 290;

// Five cards to a row, kept in place while some are hidden: rows start at this inset, which centres a
// full row, rather than centring what is visible.
constexpr float kRowInset = 24;

// Builds one slot. The picture for an empty slot lies under the card, and the card has a container
// of its own, so it can be hidden without touching that picture or the badge, which are on the
// well.
UIEquipmentSlot& AddSlot(Node& row, const EquipmentTypeData& type, const Theme& theme,
                         const EquipmentViewSystems& systems, UIEquipmentElement::OnClicked onClicked) {
    Image& well = kit::AddPanel(row, "UIEquipmentSlot", "ui/well");
    Node& node = well.GetNode();
    RectOf(well).SetSizeDelta(kSlotSize);
    Image& empty = kit::AddPicture(node, "Empty", type.Icon().name);
    RectOf(empty).Place({0.5f, 0.5f}, {0, 0}, {104, 104});
    Node& container = AddRectChild(node, "Item").Stretch().GetNode();
    UIEquipmentElement::Parts item = AddEquipmentCard(container, "Card", theme, kSlotSize);
    RectOf(item.button).Stretch();
    RectTransform& mark = kit::AddBadge(node, theme);
    return node.AddComponent<UIEquipmentSlot>(
        UIEquipmentSlot::Parts{type, item, empty, container, mark.GetNode()}, systems.rarities,
        std::move(onClicked));
}

// The slot types in the config's order for lists, each once.
std::vector<const EquipmentTypeData*> SlotTypes(const EquipmentConfig& config) {
    // Entries that refer to nothing are left out and the config's order is kept. Repeats are not
    // looked for here, so that each type comes once rests on the config.
    std::vector<const EquipmentTypeData*> types;
    for (const auto& type : config.RuleToSortByType().types)
        if (type.Get() != nullptr)
            types.push_back(type.Get());
    return types;
}

// Position counts from the middle of the parent's left edge, so a strip can hold two lines, one
// with a y above zero and one below.
Text& AddLeftText(Node& parent, std::string name, TextStyle style, std::string text, glm::vec2 position,
                  glm::vec2 size) {
    style.align = TextAlign::Left;
    style.overflow = TextOverflow::ShrinkToFit;
    Text& added = AddRectChild(parent, std::move(name))
                      .Place({0, 0.5f}, position, size)
                      .GetNode()
                      .AddComponent<Text>(std::move(text), style);
    added.SetRaycastTarget(false);
    return added;
}

// What the equipment adds up to: the player's total power, and the castle's health counting to each new
// value as items are equipped and levelled.
void AddStatsStrip(Node& toolbar, const Theme& theme, const EquipmentViewSystems& systems) {
    // Needs systems.stats, which is used here without a check; the caller tests it first. The two
    // lines stand at 28 and -30 with a height of 52, so they reach from 54 above the middle to 56
    // below it, inside the toolbar's 120.
    TextStyle label = theme.Style(TextRole::Label);
    RectOf(kit::AddPicture(toolbar, "PowerIcon", "icons/swords")).Place({0, 0.5f}, {10, 28}, {52, 52});
    AddLeftText(toolbar, "PowerTitle", label, "Power", {70, 28}, {150, 52});
    Text& power = AddLeftText(toolbar, "UIPlayerTotalPower", label, "", {230, 28}, {180, 52});
    toolbar.AddComponent<UIPlayerTotalPower>(power, systems.stats->PlayerStats());
    Image& icon = kit::AddPicture(toolbar, "UIMainStatElement", "icons/heart");
    RectOf(icon).Place({0, 0.5f}, {10, -30}, {52, 52});
    Text& title = AddLeftText(toolbar, "StatTitle", label, "", {70, -30}, {150, 52});
    Text& value = AddLeftText(toolbar, "StatValue", label, "", {230, -30}, {180, 52});
    icon.GetNode().AddComponent<UIMainStatElement>(
        UIMainStatElement::Parts{PlayerStatType::HEALTH_POINT, icon, title, value}, *systems.stats,
        systems.statInfos);
}

}  // namespace

UIEquipmentAlert& AddNavigationEquipmentAlert(Node& tab, const Theme& theme,
                                              const EquipmentViewSystems& systems) {
    RectTransform& badge = AddTabBadge(tab, theme);
    // One badge serves three sources: the alert is given the equip, upgrade and merge systems
    // together.
    return tab.AddComponent<UINavigationEquipmentAlert>(
        badge.GetNode(), UIEquipmentAlert::Systems{systems.equipAlert, systems.upgradeAlert, systems.merge});
}

GearPageParts BuildGearPage(Node& page, Node& overlay, const Theme& theme,
                            const EquipmentViewSystems& systems, UIMenuSceneNavigation* navigation) {
    // The info popup takes the refund popup by reference, so the refund popup is built first and
    // moved above it afterwards.
    UIEquipmentUpgradeRefundPopup& refund = BuildEquipmentRefundPopup(overlay, theme, systems);
    UIEquipmentInfoPopup& info = BuildEquipmentInfoPopup(overlay, theme, systems, refund);
    refund.GetNode().SetAsLastSibling();  // the question comes over the panel that asks it
    MergePanelParts merge = BuildEquipmentMergePanel(overlay, theme, systems, navigation);
    // Shared by the slots and the grid. It holds the popup's address, so the popup has to outlive
    // both.
    auto open = [popup = &info](const EquipmentItemPtr& item) { popup->Open(item); };

    Node& root = AddRectChild(page, "UIEquipmentPanel").Stretch().GetNode();
    Image& slotsPanel = kit::AddPanel(root, "Slots");
    // As wide as the page less 24 on each side. The panel runs from 290 to 540 below the top; the
    // toolbar starts at 552 and ends at 672, and the grid panel starts at 680.
    RectOf(slotsPanel)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-48, 250})
        .SetAnchoredPosition({0, -kTop});
    Node& row = AddRectChild(slotsPanel.GetNode(), "Row").Stretch(20, 26, 20, 20).GetNode();
    row.AddComponent<Row>().SetSpacing(12).SetAlignment(Align::Center, Align::Center);
    std::vector<UIEquipmentSlot*> slots;
    for (const EquipmentTypeData* type : SlotTypes(systems.equipment.Config()))
        slots.push_back(&AddSlot(row, *type, theme, systems, open));
    auto& slotView = slotsPanel.GetNode().AddComponent<UIEquipmentSlotView>(slots, systems.equipment);

    // The owned items' toolbar: a heading, the merge button and the sort button.
    Node& toolbar = AddRectChild(root, "Toolbar").GetNode();
    RectOf(toolbar.AddComponent<Image>())
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-48, 120})
        .SetAnchoredPosition({0, -kTop - 262});
    toolbar.GetComponent<Image>()->SetColor(Color::Clear());
    // Without a stat sheet a plain heading takes the strip's place, since AddStatsStrip cannot run
    // without one.
    if (systems.stats != nullptr)
        AddStatsStrip(toolbar, theme, systems);
    else
        AddLeftText(toolbar, "Heading", theme.Style(TextRole::Heading), "Owned", {20, 0}, {260, 100});
    kit::ButtonParts mergeButton =
        kit::AddButton(toolbar, "UIButtonMergePanel", theme, Ramp::Purple, {260, 110}, "MERGE");
    // The sort button takes 300 at the right edge, so the merge button ends 330 from that edge and
    // leaves a gap of 30.
    mergeButton.rect.Place({1, 0.5f}, {-330, 0}, {260, 110});
    UIButtonClick& mergeClick = mergeButton.rect.GetNode().AddComponent<UIButtonClick>(mergeButton.button);
    RectTransform& mergeMark = kit::AddBadge(mergeButton.rect.GetNode(), theme);
    mergeButton.rect.GetNode().AddComponent<UIMergeAlert>(mergeMark.GetNode(), systems.merge);
    UIEquipmentSorter& sorter = AddEquipmentSorter(toolbar, theme);
    RectOf(sorter).Place({1, 0.5f}, {0, 0}, {300, 110});

    Image& gridPanel = kit::AddPanel(root, "Owned");
    RectOf(gridPanel).Stretch(24, 200, 24, kTop + 390);
    // Five cards and four gaps take 952, so the inset of 24 centres a full row in a viewport of
    // 1000: a page 1080 wide, less 24 and 16 on each side.
    RectTransform& content = AddEquipmentCardGrid(gridPanel.GetNode(), {16, 20}, kRowInset);
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    Node& empty =
        AddRectChild(gridPanel.GetNode(), "Empty").Place({0.5f, 0.5f}, {0, 0}, {860, 200}).GetNode();
    Text& emptyText = empty.AddComponent<Text>("", sentence);
    emptyText.SetRaycastTarget(false);
    empty.SetActive(false);
    const Theme* style = &theme;
    auto& inventory = gridPanel.GetNode().AddComponent<UIEquipmentInventoryView>(
        UIEquipmentInventoryView::Parts{
            content.GetNode(), empty, sorter,
            [style](Node& layout) -> UIEquipmentElement& { return AddEquipmentElement(layout, *style); },
            &emptyText},
        systems.equipment, systems.rarities, open);

    // The merge panel takes the pages' place, so the header and the tab bar stay.
    Node* mergeRoot = &merge.root;
    // Nothing here keeps the connection, so it is released from its handle. The handler holds
    // plain pointers: the navigation and the merge panel have to outlive the button. Without a
    // navigation a press opens nothing.
    mergeClick.OnClick()
        .Connect([navigation, mergeRoot] {
            if (navigation != nullptr)
                navigation->SetActivePanel(*mergeRoot);
        })
        .Release();
    return {slotView, inventory, mergeClick, info, refund, merge.popup, merge.list};
}

}  // namespace quorvane
