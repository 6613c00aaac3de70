/*
 * Builds the item's info panel from the popup frame down and wires it to the equipment, inventory
 * and rarity systems. What describes the item is placed from the top of the body, what acts on it
 * from the foot. Parts are built before the component that takes them: the price row and buttons,
 * then the controls, then the popup, which is added last. Two routes lead out of the panel: the
 * close action hides its root, and the refund action opens the refund popup with the item.
 */
#include "core/sound/sound_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/equipment/equipment_element_views.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_info_controls.h"
#include "ui/equipment/ui_equipment_info_popup.h"
#include "ui/equipment/ui_equipment_refund_popup.h"
#include "ui/equipment/ui_equipment_upgrades_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_price_view.h"
#include "ui/stats/ui_stat_element.h"

namespace quorvane {
namespace {

// The controls get the addresses of these two sounds, so they must outlive the popup; at namespace
// scope they last as long as the program.
const SoundData kEquipSound{{"place"}, 1};
const SoundData kLevelUpSound{{"magic"}, 0.8f};

// Makes an empty line of text at an anchor of its parent. The style comes in by value, so setting
// the alignment leaves the caller's copy alone; raycasts are off, so the line does not catch the
// pointer.
Text& AddLine(Node& parent, std::string name, TextStyle style, TextAlign align, glm::vec2 anchor,
              glm::vec2 position, glm::vec2 size) {
    style.align = align;
    Text& text = AddRectChild(parent, std::move(name))
                     .Place(anchor, position, size)
                     .GetNode()
                     .AddComponent<Text>("", style);
    text.SetRaycastTarget(false);
    return text;
}

UIStatElement& AddStatRow(Node& parent, const Theme& theme, glm::vec2 position, glm::vec2 size) {
    Image& well = kit::AddPanel(parent, "UIStatElement", "ui/well");
    RectOf(well).Place({0, 1}, position, size);
    Node& row = well.GetNode();
    Image& icon = kit::AddPicture(row, "Icon", "icons/heart");
    RectOf(icon).Place({0, 0.5f}, {16, 0}, {68, 68});
    TextStyle label = theme.Style(TextRole::Label);
    label.overflow = TextOverflow::ShrinkToFit;
    // The title gives way to the value: it gets the row's width less 320, which is 288 in the
    // popup's row of 608, and a longer name shrinks to that. The value keeps its 200 at the right.
    Text& title = AddLine(row, "Title", label, TextAlign::Left, {0, 0.5f}, {100, 0}, {size.x - 320, 70});
    Text& value = AddLine(row, "Value", theme.Style(TextRole::Number), TextAlign::Right, {1, 0.5f}, {-24, 0},
                          {200, 70});
    return row.AddComponent<UIStatElement>(UIStatElement::Parts{icon, title, value});
}

// Builds one rarity bonus in both its looks. The star and the lock stand on the same spot and the
// text has a style for each state, so the element can change state without rebuilding the line.
UIEquipmentModifierElement& AddModifierLine(Node& layout, const Theme& theme) {
    Node& line = AddRectChild(layout, "UIEquipmentModifierElement").SetSizeDelta({840, 84}).GetNode();
    // The column that holds the lines controls its children's size and reads this preferred
    // height. Three lines with gaps of 8 take 268 of the 290 the column has.
    line.AddComponent<LayoutElement>().preferredHeight = 84;
    Image& mark = kit::AddPicture(line, "Unlocked", "icons/star?ffcb30=ffffff&f0931c=dbe6f5");
    RectOf(mark).Place({0, 0.5f}, {8, 0}, {60, 60});
    Image& lock = kit::AddPicture(line, "Locked", "icons/lock");
    RectOf(lock).Place({0, 0.5f}, {8, 0}, {60, 60});
    TextStyle unlocked = theme.Style(TextRole::Sentence);
    unlocked.color = theme.cream;
    unlocked.align = TextAlign::Left;
    unlocked.overflow = TextOverflow::ShrinkToFit;
    // Copied after the shared settings are made, so the locked text differs in its alpha alone.
    TextStyle locked = unlocked;
    locked.color = theme.cream.WithAlpha(0.45f);
    Text& text =
        AddRectChild(line, "Description").Stretch(88, 0, 8, 0).GetNode().AddComponent<Text>("", unlocked);
    text.SetRaycastTarget(false);
    return line.AddComponent<UIEquipmentModifierElement>(
        UIEquipmentModifierElement::Parts{mark, lock.GetNode(), text, unlocked, locked});
}

UIPriceView& AddPriceLine(RectTransform& parent, const Theme& theme) {
    Node& line = AddRectChild(parent.GetNode(), "UIPriceView").GetNode();
    // The row sizes its children from these preferred values. Two prices of 260 with a gap of 40
    // take 560 of its 700.
    line.AddComponent<LayoutElement>().preferredWidth = 260;
    line.GetComponent<LayoutElement>()->preferredHeight = 80;
    Image& icon = kit::AddPicture(line, "Icon", "icons/coin");
    RectOf(icon).Place({0, 0.5f}, {0, 0}, {72, 72});
    TextStyle number = theme.Style(TextRole::Number);
    number.align = TextAlign::Left;
    number.overflow = TextOverflow::ShrinkToFit;
    Text& amount = AddRectChild(line, "Amount").Stretch(82, 0, 0, 0).GetNode().AddComponent<Text>("", number);
    amount.SetRaycastTarget(false);
    return line.AddComponent<UIPriceView>(icon, amount);
}

UIButtonClick& AddControl(Node& body, std::string name, const Theme& theme, Ramp ramp, glm::vec2 size,
                          std::string label, glm::vec2 position) {
    kit::ButtonParts button = kit::AddButton(body, std::move(name), theme, ramp, size, std::move(label));
    button.rect.Place({0.5f, 0}, position, size);
    return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
}

}  // namespace

// The refund popup has to exist first: the refund action keeps its address, so it must also live
// as long as this popup.
UIEquipmentInfoPopup& BuildEquipmentInfoPopup(Node& overlay, const Theme& theme,
                                              const EquipmentViewSystems& systems,
                                              UIEquipmentUpgradeRefundPopup& refund) {
    PopupFrameParts frame = AddPopupFrame(overlay, "UIEquipmentInfoPopup", theme, {960, 1480}, "");
    // Long names shrink to the ribbon rather than run off it.
    TextStyle title = theme.Style(TextRole::Title);
    title.size = theme.sizes.heading;
    title.overflow = TextOverflow::ShrinkToFit;
    frame.title.SetStyle(title);
    Node& body = frame.body.GetNode();

    UIEquipmentElement::Parts card = AddEquipmentCard(body, "Item", theme, {216, 288});
    RectOf(card.button).Place({0, 1}, {8, -8}, {216, 288});
    // The card here is a picture of the item; its button is switched off, so it takes no press.
    card.button.SetInteractable(false);

    Image& rarityIcon = kit::AddPicture(body, "RarityIcon", "icons/star?ffcb30=ffffff&f0931c=dbe6f5");
    RectOf(rarityIcon).Place({0, 1}, {256, -20}, {64, 64});
    Text& rarityTitle = AddLine(body, "RarityTitle", theme.Style(TextRole::Heading), TextAlign::Left, {0, 1},
                                {334, -14}, {520, 76});
    Text& level =
        AddLine(body, "Level", theme.Style(TextRole::Label), TextAlign::Left, {0, 1}, {256, -100}, {600, 60});
    UIStatElement& stat = AddStatRow(body, theme, {256, -176}, {608, 104});

    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    Text& description =
        AddLine(body, "Description", sentence, TextAlign::Left, {0, 1}, {8, -320}, {848, 110});
    Text& heading = AddLine(body, "UpgradesTitle", theme.Style(TextRole::Heading), TextAlign::Left, {0, 1},
                            {8, -440}, {848, 70});
    heading.SetText("Rarity bonuses");
    Node& layout = AddRectChild(body, "Upgrades").Place({0, 1}, {8, -520}, {848, 290}).GetNode();
    layout.AddComponent<Column>().SetSpacing(8).ControlChildSize(true, true);
    // The two factories below hold the theme by pointer, so the theme has to outlive the views
    // they are given to.
    const Theme* style = &theme;
    auto& upgrades = layout.AddComponent<UIEquipmentUpgradesView>(
        layout,
        [style](Node& parent) -> UIEquipmentModifierElement& { return AddModifierLine(parent, *style); },
        systems.rarities);

    // Controls at the foot: the next level's price, the level buttons, then equipping and the refund.
    RectTransform& price = AddRectChild(body, "UIMultiPriceView").Place({0.5f, 0}, {0, 330}, {700, 90});
    price.GetNode()
        .AddComponent<Row>()
        .SetSpacing(40)
        .SetAlignment(Align::Center, Align::Center)
        .ControlChildSize(true, true);
    InventorySystem* inventory = &systems.inventory;
    auto& priceView = price.GetNode().AddComponent<UIMultiPriceView>(
        *inventory, [style](RectTransform& parent) -> UIPriceView& { return AddPriceLine(parent, *style); });
    UIButtonClick& levelUp =
        AddControl(body, "LevelUpButton", theme, Ramp::Gold, {400, 140}, "LEVEL UP", {-200, 170});
    UIButtonClick& maxLevel =
        AddControl(body, "MaxLevelButton", theme, Ramp::Green, {300, 140}, "MAX", {250, 170});
    // Greyed while the inventory cannot pay; a press then says why.
    for (auto [button, ramp] : {std::pair{&levelUp, Ramp::Gold}, std::pair{&maxLevel, Ramp::Green}}) {
        kit::AddRefusalBubble(*button, theme, "Not enough resources");
        // Each button returns to its own colour, so the pair carries the ramp along with the
        // button; the refused state is grey for both.
        button->UseStateSprites(*button->GetNode().GetComponent<Image>(), theme.ButtonSprite(ramp),
                                theme.ButtonSprite(Ramp::Grey));
    }
    // EQUIP and UNEQUIP have the same place and size, so they read as one button while either is
    // hidden; the controls get both.
    UIButtonClick& equip =
        AddControl(body, "EquipButton", theme, Ramp::Blue, {400, 120}, "EQUIP", {-200, 30});
    UIButtonClick& unequip =
        AddControl(body, "UnequipButton", theme, Ramp::Red, {400, 120}, "UNEQUIP", {-200, 30});
    UIButtonClick& refundButton =
        AddControl(body, "RefundButton", theme, Ramp::Grey, {300, 120}, "REFUND", {250, 30});

    RectTransform& maxed = kit::AddPill(body, "MaxedMark", theme, "Highest level reached", TextRole::Heading);
    // Lies from 230 to 340 above the foot, across the level buttons (170 to 310) and the price row
    // (330 to 420), so it needs them out of the way when shown.
    maxed.Place({0.5f, 0}, {0, 230}, {700, 110});
    maxed.GetNode().SetActive(false);

    // The close action refers to the node itself, since the frame struct ends with this call. It
    // hides the root instead of destroying it, so the same popup can be opened again.
    Node& root = frame.root;
    UIEquipmentUpgradeRefundPopup* refundPopup = &refund;
    auto& controls = body.AddComponent<UIEquipmentInfoControls>(
        UIEquipmentInfoControls::Parts{equip, unequip, levelUp, maxLevel, priceView, refundButton,
                                       &maxed.GetNode()},
        systems.equipment,
        UIEquipmentInfoControls::Actions{
            [&root] { root.SetActive(false); },
            [refundPopup](const EquipmentItemPtr& item) { refundPopup->Open(item); }, &kEquipSound,
            &kLevelUpSound});
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIEquipmentInfoPopup>(
        UIEquipmentInfoPopup::Parts{card.itemFrame, card.typeFrame, card.icon, card.typeIcon, stat,
                                    rarityIcon, rarityTitle, frame.title, description, level, upgrades,
                                    controls, frame.close, &card.level},
        systems.rarities, systems.statInfos);
}

}  // namespace quorvane
