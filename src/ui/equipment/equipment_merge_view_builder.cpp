/*
 * Builds the full-screen merge panel: three places for the picked items, the result beside them,
 * the merge button and the scrolling list to pick from. Empty wells go in first and the cards
 * after them at the same positions, so a card covers its well. The popup component on the root is
 * given the places and the result, the list component on the lower well is given the grid. Neither
 * is given the other; they have the merge system and the presenter in common. The panel is
 * returned hidden, with its root for the caller to show.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/equipment/equipment_element_views.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_merge_popup.h"
#include "ui/equipment/ui_equipment_merge_view.h"
#include "ui/equipment/ui_equipment_sorter.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {
namespace {

constexpr glm::vec2 kPlaceSize{150, 200};
// 1.3 times a place in both directions, so the result keeps the places' proportions of 3 to 4.
constexpr glm::vec2 kResultSize{195, 260};

// Five cards to a row, kept in place while some are hidden: rows start at this inset, which centres a
// full row, rather than centring what is visible.
constexpr float kRowInset = 8;

// Position counts from the middle of the parent's top edge, so a negative y goes down. The text's
// own alignment is left to the style.
Text& AddCentredText(Node& parent, std::string name, TextStyle style, glm::vec2 position, glm::vec2 size) {
    Text& text = AddRectChild(parent, std::move(name))
                     .Place({0.5f, 1}, position, size)
                     .GetNode()
                     .AddComponent<Text>("", style);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

MergePanelParts BuildEquipmentMergePanel(Node& overlay, const Theme& theme,
                                         const EquipmentViewSystems& systems,
                                         UIMenuSceneNavigation* navigation) {
    Node& root = AddRectChild(overlay, "UIEquipmentMergePopup").Stretch().GetNode();
    root.AddComponent<Image>().SetColor(theme.ink.WithAlpha(0.85f));
    Image& panel = kit::AddPanel(root, "Frame");
    RectOf(panel).Stretch(20, 20, 20, 110);
    Node& frame = panel.GetNode();
    // The ribbon rises 70 above the frame, within the 110 that the frame leaves free at the top.
    RectTransform& ribbon = AddRectChild(frame, "Ribbon").Place({0.5f, 1}, {0, 70}, {760, 150});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    RectOf(kit::AddText(ribbon.GetNode(), "Title", theme, "Merge", TextRole::Title)).Stretch(80, 38, 80, 16);
    kit::ButtonParts close =
        kit::AddButton(frame, "CloseButton", theme, Ramp::Red, {96, 96}, "X", TextRole::Heading);
    // Centred 24 in from the corner, a button of 96 reaches 24 past both edges of the frame.
    close.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-24, -24});
    UIButtonClick& closeClick = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);

    // Three places for the pick, then what they make; each stands on a well that shows while it is empty.
    for (int i = 0; i < 4; ++i) {
        // The first three stand 170 apart, at -330, -160 and 10; index 3 is the result, at 300.
        const bool result = i == 3;
        Image& empty = kit::AddPanel(frame, "Empty" + std::to_string(i + 1), "ui/well");
        RectOf(empty).Place(
            {0.5f, 1},
            result ? glm::vec2{300, -95} : glm::vec2{-330.0f + 170.0f * static_cast<float>(i), -120},
            result ? kResultSize : kPlaceSize);
        empty.SetRaycastTarget(false);
        Text& plus = kit::AddText(empty.GetNode(), "Mark", theme, result ? "?" : "+", TextRole::Title);
        plus.SetColor(theme.cream.WithAlpha(0.35f));
        RectOf(plus).Stretch();
    }
    std::array<UIMergeProcessSlot*, 3> places{};
    for (int i = 0; i < 3; ++i) {
        UIMergeProcessSlot& place =
            AddMergeProcessSlot(frame, "Place" + std::to_string(i + 1), theme, kPlaceSize);
        // The same formula as for the wells above: a change to one has to be made to the other, or
        // the cards leave their wells.
        RectOf(place).Place({0.5f, 1}, {-330.0f + 170.0f * static_cast<float>(i), -120}, kPlaceSize);
        places[i] = &place;
    }
    Text& arrow = kit::AddText(frame, "Arrow", theme, ">", TextRole::Title);
    RectOf(arrow).Place({0.5f, 1}, {135, -175}, {80, 90});
    // The result is built from the bare card, since AddEquipmentElement fixes the size and adds an
    // inventory alert.
    UIEquipmentElement::Parts resultParts = AddEquipmentCard(frame, "Result", theme, kResultSize);
    RectOf(resultParts.button).Place({0.5f, 1}, {300, -95}, kResultSize);
    auto& result = resultParts.button.GetNode().AddComponent<UIEquipmentElement>(resultParts);

    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    sentence.overflow = TextOverflow::ShrinkToFit;
    Text& description = AddCentredText(frame, "Description", sentence, {0, -380}, {940, 170});
    RectTransform& message = kit::AddPill(frame, "Message", theme, "", TextRole::Sentence);
    message.Place({0.5f, 1}, {0, -570}, {900, 80});
    Text& messageText = *message.GetNode().Find("Text")->GetComponent<Text>();
    kit::ButtonParts merge =
        kit::AddButton(frame, "MergeButton", theme, Ramp::Gold, {400, 150}, "MERGE", TextRole::MainButton);
    // The button covers 540 to 690 below the top and the message pill 570 to 650, so they share
    // one band; both are handed to the popup.
    merge.rect.Place({0.5f, 1}, {0, -540}, {400, 150});
    UIButtonClick& mergeClick = merge.rect.GetNode().AddComponent<UIButtonClick>(merge.button);
    mergeClick.SetActionSoundData("magic");

    TextStyle heading = theme.Style(TextRole::Heading);
    heading.align = TextAlign::Left;
    Text& listTitle = AddRectChild(frame, "ListTitle")
                          .Place({0, 1}, {36, -720}, {400, 100})
                          .GetNode()
                          .AddComponent<Text>("Mergeable", heading);
    listTitle.SetRaycastTarget(false);
    UIEquipmentSorter& sorter = AddEquipmentSorter(frame, theme);
    RectOf(sorter).Place({1, 1}, {-30, -715}, {300, 110});

    Image& well = kit::AddPanel(frame, "List", "ui/well");
    RectOf(well).Stretch(24, 24, 24, 840);
    // Five cards of 176 with four gaps of 18 take 952. The inset of 8 therefore centres a full row
    // where the well, less 12 on each side, is 968 wide.
    RectTransform& content = AddEquipmentCardGrid(well.GetNode(), {12, 16}, kRowInset);

    const Theme* style = &theme;
    auto& list = well.GetNode().AddComponent<UIEquipmentMergeView>(
        UIEquipmentMergeView::Parts{content.GetNode(), sorter,
                                    [style](Node& layout) -> UIEquipmentMergeElement& {
                                        return AddEquipmentMergeElement(layout, *style);
                                    }},
        UIEquipmentMergeView::Systems{systems.merge, systems.presenter, systems.rarities});
    auto& popup = root.AddComponent<UIEquipmentMergePopup>(
        UIEquipmentMergePopup::Parts{places, result, mergeClick, closeClick, description, message.GetNode(),
                                     messageText},
        UIEquipmentMergePopup::Systems{systems.merge, systems.presenter, systems.rarities, navigation});
    // Hidden once it is built; the gear page's merge button shows it through the navigation.
    root.SetActive(false);
    return {root, popup, list};
}

}  // namespace quorvane
