/*
 * Builds the equipment cards as node trees, together with the sort button and the scrolling grid.
 * AddEquipmentCard makes the bare card and returns its widgets as Parts; the element builders
 * reach the card's node through the button in those Parts, hang their marks on it and add the
 * component that drives it. Marks that depend on the item start inactive and are handed to a
 * component on the same node.
 */
#include "ui/equipment/equipment_element_views.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_alerts.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_sorter.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_item_card.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {
UIEquipmentElement::Parts AddEquipmentCard(Node& parent, std::string name, const Theme& theme,
                                           glm::vec2 size) {
    kit::ItemCardParts card = kit::AddItemCard(parent, std::move(name), theme, size);
    UIButtonClick& click = card.rect.GetNode().AddComponent<UIButtonClick>(card.button);
    // Parts is filled by position, so this order has to follow its fields: the button, the item
    // frame, the type frame, the picture, the type icon and the level line.
    return {click, card.frame, card.cornerTile, card.picture, card.cornerMark, card.foot};
}

UIEquipmentElement& AddEquipmentElement(Node& parent, const Theme& theme) {
    UIEquipmentElement::Parts parts =
        AddEquipmentCard(parent, "UIEquipmentElement", theme, kEquipmentCardSize);
    Node& node = parts.button.GetNode();
    auto& element = node.AddComponent<UIEquipmentElement>(parts);
    RectTransform& badge = kit::AddBadge(node, theme);
    badge.GetNode().SetActive(false);
    // The alert takes a reference to the element, so the element is added first.
    node.AddComponent<UIEquipmentInventoryAlert>(element, badge.GetNode());
    return element;
}

UIEquipmentMergeElement& AddEquipmentMergeElement(Node& parent, const Theme& theme) {
    UIEquipmentElement::Parts parts =
        AddEquipmentCard(parent, "UIEquipmentMergeElement", theme, kEquipmentCardSize);
    Node& node = parts.button.GetNode();
    // Picked: a bright rim and a tick over the picture.
    Node& selected = AddRectChild(node, "Selected").Stretch(-8).GetNode();
    // The negative stretch lets the rim stand 8 outside the card on each side: 192 by 250 around a
    // card of 176 by 234.
    Image& rim =
        selected.AddComponent<Image>("ui/panel?2f3a86=35a03a&4a5cc0=6fd63c&7d8fe8=b6f26e", ImageType::Sliced);
    rim.SetColor(Color::White().WithAlpha(0.55f));
    rim.SetRaycastTarget(false);
    RectOf(kit::AddPicture(selected, "Tick", "icons/check")).Place({0.5f, 0.5f}, {0, 30}, {96, 96});
    selected.SetActive(false);
    RectTransform& equipped = kit::AddPill(node, "Equipped", theme, "Equipped", TextRole::Label);
    equipped.Place({0.5f, 1}, {0, 4}, {kEquipmentCardSize.x, 52});
    // Relies on the pill having a child named "Text" that carries the Text component.
    equipped.GetNode().Find("Text")->GetComponent<Text>()->SetFontSize(26);
    equipped.GetNode().SetActive(false);
    return node.AddComponent<UIEquipmentMergeElement>(parts, equipped.GetNode(), selected);
}

UIMergeProcessSlot& AddMergeProcessSlot(Node& parent, std::string name, const Theme& theme, glm::vec2 size) {
    UIEquipmentElement::Parts parts = AddEquipmentCard(parent, std::move(name), theme, size);
    Node& node = parts.button.GetNode();
    // The canvas group is an argument, so it is on the node before the slot is built with it.
    return node.AddComponent<UIMergeProcessSlot>(parts, node.AddComponent<CanvasGroup>());
}

UIEquipmentSorter& AddEquipmentSorter(Node& parent, const Theme& theme) {
    kit::ButtonParts button =
        kit::AddButton(parent, "UIEquipmentSorter", theme, Ramp::Blue, {300, 110}, "By Rarity");
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    return button.rect.GetNode().AddComponent<UIEquipmentSorter>(click, *button.label);
}

RectTransform& AddEquipmentCardGrid(Node& panel, glm::vec2 inset, float rowInset) {
    Node& viewport = AddRectChild(panel, "Scroll").Stretch(inset.x, inset.y, inset.x, inset.y).GetNode();
    viewport.AddComponent<Image>().SetColor(Color::Clear());
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport, "Layout");
    // Anchored along the top with the pivot there, the content takes the viewport's width and
    // grows downwards. Its height comes from the size fitter, which works on the vertical axis
    // alone, so added rows lengthen the scroll.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    content.GetNode()
        .AddComponent<Grid>()
        .SetCellSize(kEquipmentCardSize)
        .SetSpacing({18, 18})
        .SetColumns(5)
        .SetPadding({rowInset, 0, 16, 16})
        .SetAlignment(Align::Start, Align::Start);
    content.GetNode().AddComponent<ContentSizeFitter>(false, true);
    scroll.SetContent(&content);
    return content;
}

}  // namespace quorvane
