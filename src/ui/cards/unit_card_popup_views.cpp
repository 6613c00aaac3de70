/*
 * Builds the node trees of three popups in code: the unit card's page, the announcement of a new
 * unit card and the announcement of a rune. The two card popups start from BuildUnitCardLayout,
 * which returns references into the tree it made, and then add their own footer, buttons or
 * effects. In each of the three builders the widgets come first and the popup component last, on
 * the frame's root, because it is given references to them. Those references are good for as long
 * as their nodes live.
 */
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_system.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_reward_button.h"
#include "ui/cards/ui_rune_unlock_popup.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/cards/ui_unit_card_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_price_view.h"

namespace quorvane {
namespace {

TextStyle Sentence(const Theme& theme) {
    TextStyle style = theme.Style(TextRole::Sentence);
    style.color = theme.cream;
    style.overflow = TextOverflow::ShrinkToFit;
    return style;
}

// A number of the card: its icon and name on the left, the value on the right, on a dark band. On the
// card's page a row also shows what the level and the bonuses add, right of its base.
UnitCardStatRow AddStatRow(Node& parent, const Theme& theme, const char* name, const char* icon,
                           const char* label, bool withChange) {
    Image& band = kit::AddPanel(parent, name, "ui/well");
    band.SetRaycastTarget(false);
    Node& row = band.GetNode();
    // The column around the row does not stretch its children in height, so the row has to state
    // its own. Five rows of 76 with four gaps of 8 take 412.
    row.AddComponent<LayoutElement>().preferredHeight = 76;
    RectOf(kit::AddPicture(row, "Icon", icon)).Place({0, 0.5f}, {24, 0}, {56, 56});
    TextStyle style = Sentence(theme);
    style.align = TextAlign::Left;
    AddRectChild(row, "Label")
        .Stretch(100, 0, 300, 0)
        .GetNode()
        .AddComponent<Text>(label, style)
        .SetRaycastTarget(false);
    Text& value = kit::AddText(row, "Value", theme, "", TextRole::Number);
    // The style is copied, changed and set back, so the right alignment holds for this text and
    // not for the theme's Number role.
    TextStyle number = value.Style();
    number.align = TextAlign::Right;
    value.SetStyle(number);
    // Insets run left, bottom, right, top. With a change column the value ends 190 short of the
    // right edge: in a row 864 wide that is 674, just left of the change text, which starts at
    // 680. Without it the value reaches to 30 from the edge.
    RectOf(value).Stretch(300, 0, withChange ? 190 : 30, 0);
    if (!withChange)
        return {row, value};
    Text& change = kit::AddText(row, "Change", theme, "", TextRole::Number);
    TextStyle green = change.Style();
    green.align = TextAlign::Right;
    green.color = theme.GetRamp(Ramp::Green).light;
    change.SetStyle(green);
    RectOf(change).Stretch(680, 0, 30, 0);
    // The text starts hidden and its pointer goes out with the row; a row built without the column
    // has returned before this and leaves that pointer at its default.
    change.GetNode().SetActive(false);
    return {row, value, &change};
}

// The reference members cannot be filled in later, so BuildUnitCardLayout returns the struct whole
// from one brace list. The order there must follow the order here: several neighbours are plain
// Node references, and a swapped pair would still compile.
struct UnitCardLayout {
    PopupFrameParts frame;
    CollectibleInfoParts info;
    UIUnitCardInfoPopup::Parts card;
    RectTransform& cardPicture;
    Node& cardIcon;
    Node& header;  // level, rarity, kind and hero
    Node& rarityBadge;
    Node& description;
    Node& details;
};

// The layout both card popups share: the card's picture on the left with its level, rarity, kind and
// hero beside it, the description under them, then the numbers and the runes.
UnitCardLayout BuildUnitCardLayout(Node& parent, const char* name, const Theme& theme, float height,
                                   float detailsBottom, bool withChanges) {
    PopupFrameParts frame = AddPopupFrame(parent, name, theme, {960, height}, "");
    Node& body = frame.body.GetNode();
    Image& picture = kit::AddPicture(body, "Card", "ui/card");
    RectTransform& pictureRect = RectOf(picture);
    pictureRect.Place({0, 1}, {10, -10}, {252, 336});
    Image& icon = kit::AddPicture(picture.GetNode(), "Icon", "");
    // Anchored to the card's foot but centred on its own pivot: 180 high around 205, the icon
    // spans 115 to 295 of the card's 336 and stays above the rarity badge.
    RectOf(icon)
        .SetAnchor({0.5f, 0})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({180, 180})
        .SetAnchoredPosition({0, 205});

    Node& header = AddRectChild(body, "Header").Place({0, 1}, {300, 0}, {564, 340}).GetNode();
    Text& level = kit::AddText(header, "Level", theme, "", TextRole::Title);
    RectOf(level).Place({0, 1}, {0, -6}, {300, 80});
    TextStyle left = level.Style();
    left.align = TextAlign::Left;
    level.SetStyle(left);
    // The rarity badge fills the card's foot strip.
    RectTransform& badge = kit::AddPill(picture.GetNode(), "RarityBadge", theme, "", TextRole::Label);
    // Two different anchors with a zero size delta make the badge a share of the card, so it
    // follows the card's size: at 336 high the strip runs from about 25 to 86.
    badge.SetAnchors({0.07f, 24.0f / 320}, {0.93f, 82.0f / 320})
        .SetSizeDelta({0, 0})
        .SetAnchoredPosition({0, 0});
    // These look-ups count on AddPill putting an Image on the pill itself and a Text on a child
    // named Text. A change to either in the kit would leave a null pointer to dereference here.
    Image& badgeImage = *badge.GetNode().GetComponent<Image>();
    Text& badgeText = *badge.GetNode().Find("Text")->GetComponent<Text>();
    TextStyle info = Sentence(theme);
    info.align = TextAlign::Left;
    Text& kind = AddRectChild(header, "BuildingType")
                     .Place({0, 1}, {0, -104}, {300, 50})
                     .GetNode()
                     .AddComponent<Text>("", info);
    Text& hero = AddRectChild(header, "HeroName")
                     .Place({0, 1}, {0, -160}, {330, 50})
                     .GetNode()
                     .AddComponent<Text>("", info);

    TextStyle sentence = Sentence(theme);
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(body, "Description")
                            .Place({0.5f, 1}, {0, -360}, {840, 120})
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);

    RectTransform& details = AddRectChild(body, "Details");
    // The top inset of 500 clears the description, which runs from 360 to 480 below the body's
    // top. The bottom inset comes from the caller and clears what it puts there: 330 for the card
    // page's footer of 310, 200 for the Continue button, whose top is at 160.
    details.Stretch(0, detailsBottom, 0, 500);
    details.GetNode()
        .AddComponent<Column>()
        .SetSpacing(14)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    Node& stats = AddRectChild(details.GetNode(), "Stats").GetNode();
    stats.AddComponent<Column>().SetSpacing(8).ControlChildSize(true, true).ExpandChildren(true, false);
    UnitCardStatRow health = AddStatRow(stats, theme, "Health", "icons/heart", "Health", withChanges);
    UnitCardStatRow damage = AddStatRow(stats, theme, "Damage", "icons/swords", "Damage", withChanges);
    UnitCardStatRow speed =
        AddStatRow(stats, theme, "AttackSpeed", "icons/hourglass", "Attack speed", withChanges);
    UnitCardStatRow heal = AddStatRow(stats, theme, "Heal", "icons/plus", "Healing", withChanges);
    UnitCardStatRow value = AddStatRow(stats, theme, "Value", "icons/star", "Bonus", withChanges);
    // A missing section says why on a panel of its own, with its picture, where the section would be.
    const auto placeholder = [&](const char* nodeName, const char* sprite, const char* text) -> Node& {
        Image& panel = kit::AddPanel(details.GetNode(), nodeName, "ui/well");
        panel.SetColor(Color::White().WithAlpha(0.55f));
        panel.SetRaycastTarget(false);
        Node& holder = panel.GetNode();
        holder.AddComponent<LayoutElement>().preferredHeight = 150;
        RectOf(kit::AddPicture(holder, "Icon", sprite)).Place({0, 0.5f}, {40, 0}, {84, 84});
        TextStyle style = Sentence(theme);
        style.align = TextAlign::Left;
        style.overflow = TextOverflow::Wrap;
        AddRectChild(holder, "Text").Stretch(150, 10, 30, 10).GetNode().AddComponent<Text>(text, style);
        return holder;
    };
    Node& noModifiers =
        placeholder("NoModifiers", "icons/rune-fury", "Runes come with the card's later levels");
    UICollectibleModifiersView& runes = AddModifierList(details.GetNode(), theme, 864);
    // A card without numbers: its kind, large, and the hero that brings it, on a panel of their own.
    Image& compactPanel = kit::AddPanel(details.GetNode(), "CompactStats", "ui/well");
    compactPanel.SetColor(Color::White().WithAlpha(0.55f));
    compactPanel.SetRaycastTarget(false);
    Node& compact = compactPanel.GetNode();
    compact.AddComponent<LayoutElement>().preferredHeight = 170;
    RectOf(kit::AddPicture(compact, "Icon", "icons/cards")).Place({0, 0.5f}, {40, 0}, {96, 96});
    Text& compactKind = kit::AddText(compact, "BuildingType", theme, "", TextRole::Heading);
    TextStyle kindStyle = compactKind.Style();
    kindStyle.align = TextAlign::Left;
    compactKind.SetStyle(kindStyle);
    RectOf(compactKind).Stretch(170, 85, 30, 15);
    TextStyle heroStyle = Sentence(theme);
    heroStyle.align = TextAlign::Left;
    Text& compactHero = AddRectChild(compact, "HeroName")
                            .Stretch(170, 20, 30, 90)
                            .GetNode()
                            .AddComponent<Text>("", heroStyle);
    compact.SetActive(false);
    Node& noUpgrades = placeholder("NoUpgrades", "icons/star", "This card is at its best already");

    // The two nulls are the rarity icon and the rarity text: in this layout the rarity is shown by
    // the badge, which goes in with the card parts.
    CollectibleInfoParts infoParts{frame.close, &frame.background, icon,       nullptr, nullptr, frame.title,
                                   level,       "Lv. {}",          description};
    // The five rows have one type and are told apart by position, so a swapped pair would compile
    // and show, say, damage in the health row.
    UIUnitCardInfoPopup::Parts cardParts{picture, badgeImage, badgeText, health, damage,
                                         speed,   heal,       value,     stats};
    cardParts.buildingTypeText = &kind;
    cardParts.heroNameText = &hero;
    cardParts.collectibleModifiersView = &runes;
    cardParts.noModifiersInfo = &noModifiers;
    cardParts.noUpgradesInfo = &noUpgrades;
    cardParts.compactStats = &compact;
    cardParts.compactBuildingTypeText = &compactKind;
    cardParts.compactHeroNameText = &compactHero;
    return {frame,
            infoParts,
            cardParts,
            pictureRect,
            icon.GetNode(),
            header,
            badge.GetNode(),
            description.GetNode(),
            details.GetNode()};
}

}  // namespace

UIUnitCardControlPopup& BuildUnitCardControlPopup(Node& parent, const CardScreenSystems& systems,
                                                  const UnitCardPopupSystems& popupSystems,
                                                  UIRuneUnlockPopup* runeUnlockPopup) {
    const Theme& theme = systems.theme;
    UnitCardLayout layout = BuildUnitCardLayout(parent, "UIUnitCardControlPopup", theme, 1600, 330, true);
    Node& body = layout.frame.body.GetNode();
    UICollectibleRewardButton& reward = AddRewardButton(layout.header, theme);
    RectOf(reward).Place({1, 1}, {0, -200}, {240, 120});

    Node& footer = AddRectChild(body, "Footer").Place({0.5f, 0}, {0, 0}, {864, 310}).GetNode();
    kit::BarParts bar = kit::AddBar(footer, "Amount", theme, "icons/cards", 0, "");
    bar.rect.Place({0.5f, 1}, {30, -10}, {560, 66});
    auto& amount = bar.rect.GetNode().AddComponent<UICollectibleAmountElement>(bar);
    UIMultiPriceView& price = AddPriceLines(footer, theme, popupSystems.inventorySystem);
    RectOf(price).Place({0.5f, 1}, {0, -92}, {800, 70});
    UIButtonClick& upgradeClick =
        AddActionButton(footer, theme, "UpgradeButton", Ramp::Gold, {440, 150}, "UPGRADE");
    RectOf(upgradeClick).SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 6});

    UIUnitCardControlPopup::ControlParts control{upgradeClick, footer, price, &amount, reward};
    control.levelScaleTarget = &layout.info.levelValue.GetNode();
    // Passed on as received, so a null argument becomes a null in the popup's control parts.
    control.runeUnlockPopup = runeUnlockPopup;
    UIUnitCardControlPopup::Systems controlSystems{
        popupSystems.unitCardConfig, popupSystems.inventorySystem, popupSystems.vantorAnalyticsEvents,
        popupSystems.notEnoughCoinsPopup, popupSystems.staticStatSystem};
    layout.frame.root.AddComponent<UIPopupAppearAnimation>(layout.frame.background,
                                                           layout.frame.frame.GetNode(), "tap");
    return layout.frame.root.AddComponent<UIUnitCardControlPopup>(
        layout.info, layout.card, control, systems.unitCardSystem, systems.rarityConfig, controlSystems);
}

UIUnitCardUnlockPopup& BuildUnitCardUnlockPopup(Node& parent, const CardScreenSystems& systems) {
    const Theme& theme = systems.theme;
    UnitCardLayout layout = BuildUnitCardLayout(parent, "UIUnitCardUnlockPopup", theme, 1400, 200, false);
    layout.frame.title.SetText("New Card!");
    Node& body = layout.frame.body.GetNode();
    // The title ribbon names the card; the close button is a plain "Continue".
    kit::ButtonParts go = kit::AddButton(body, "ContinueButton", theme, Ramp::Green, {440, 140}, "CONTINUE",
                                         TextRole::MainButton);
    go.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 20});
    layout.frame.close.GetNode().SetActive(false);
    UIButtonClick& continueClick = go.rect.GetNode().AddComponent<UIButtonClick>(go.button);
    const CollectibleInfoParts& shared = layout.info;
    // The shared parts are taken over member by member with Continue in the first place, so the
    // popup takes that button for its close button. The order must match CollectibleInfoParts.
    CollectibleInfoParts info{continueClick,     shared.background,  shared.itemIcon,
                              shared.rarityIcon, shared.rarityValue, shared.titleValue,
                              shared.levelValue, shared.levelFormat, shared.descriptionValue};
    // Down both sides of the empty lower part of the frame, clear of the card and its numbers.
    Node& confetti = AddSideConfetti(layout.frame.frame.GetNode(), 0.1f, 0.3f);
    // A soft glow round the new card, coloured by its rarity as it is shown.
    Shadow& glow = layout.cardPicture.GetNode().AddComponent<Shadow>(Color::White(), glm::vec2{0, 0}, 28);
    // The null is titleLineImage, as this layout has no such line. The header stands for the title
    // and the whole details column for the stats, so the runes and notes come in with the numbers.
    // The icon and the badge are children of the card's picture and travel with it when it moves,
    // though they are handed over as parts to animate on their own.
    UIUnitCardUnlockPopup::AnimationParts animation{
        layout.cardPicture, layout.header, nullptr, layout.cardIcon, layout.rarityBadge, layout.description,
        layout.details,     &confetti,     &glow};
    // No UIPopupAppearAnimation is added here, unlike in the other two builders: this popup runs
    // its own sequence from SetItem.
    return layout.frame.root.AddComponent<UIUnitCardUnlockPopup>(
        info, layout.card, animation, systems.unitCardSystem, systems.rarityConfig);
}

UIRuneUnlockPopup& BuildRuneUnlockPopup(Node& parent, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIRuneUnlockPopup", theme, {860, 1060}, "");
    frame.close.GetNode().SetActive(false);
    frame.background.SetColor(theme.ink.WithAlpha(0.98f));
    Node& frameNode = frame.frame.GetNode();
    CanvasGroup& frameGroup = frameNode.AddComponent<CanvasGroup>();
    Node& body = frame.body.GetNode();
    Node& content = AddRectChild(body, "Content").Stretch().GetNode();
    // The content has a group of its own, apart from the icon container and the button, which hang
    // from the body. Fading the text therefore leaves both of them as they are.
    CanvasGroup& contentGroup = content.AddComponent<CanvasGroup>();

    // The rune in a purple well: the container flies, the stamp lands, the icon fades in.
    RectTransform& iconContainer = AddRectChild(body, "IconContainer").Place({0.5f, 1}, {0, -10}, {240, 240});
    // The pivot moves to the middle so that scaling works about the container's centre. Its top
    // stays where Place put it, 10 below the body's: half of 240 is 120, and 10 + 120 gives the
    // -130.
    iconContainer.SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -130});
    Node& stamp = AddRectChild(iconContainer.GetNode(), "Stamp").Stretch().GetNode();
    stamp.AddComponent<Image>(theme.ButtonSprite(Ramp::Purple), ImageType::Sliced).SetRaycastTarget(false);
    Image& icon = kit::AddPicture(stamp, "Icon", "");
    RectOf(icon).Stretch(34);
    // A child of the container and not of the stamp, so it flies with the rune but is untouched
    // when the stamp alone is animated.
    Image& lock = kit::AddPicture(iconContainer.GetNode(), "Lock", "icons/lock");
    RectOf(lock).Place({1, 0}, {10, -10}, {90, 90});

    Text& title = kit::AddText(content, "Title", theme, "", TextRole::Heading);
    // Measured down from the body's top, the icon ends at 250, the title runs from 270 to 340, the
    // description from 350 to 520 and the progress block from 540 to 690.
    RectOf(title).Place({0.5f, 1}, {0, -270}, {740, 70});
    TextStyle sentence = Sentence(theme);
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(content, "Description")
                            .Place({0.5f, 1}, {0, -350}, {720, 170})
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);
    Node& progress = AddRectChild(content, "Progress").Place({0.5f, 1}, {0, -540}, {720, 150}).GetNode();
    TextStyle left = Sentence(theme);
    left.align = TextAlign::Left;
    Text& cardText = AddRectChild(progress, "Card")
                         .Place({0, 1}, {0, 0}, {420, 56})
                         .GetNode()
                         .AddComponent<Text>("", left);
    Text& levelText = kit::AddText(progress, "Level", theme, "", TextRole::Number);
    TextStyle right = levelText.Style();
    right.align = TextAlign::Right;
    levelText.SetStyle(right);
    RectOf(levelText).Place({1, 1}, {0, 0}, {300, 56});
    kit::BarParts bar = kit::AddBar(progress, "Slider", theme, "", 0, "");
    bar.rect.Place({0.5f, 0}, {0, 10}, {720, 56});

    // The label pointer is dereferenced when the parts are filled, so the button must be made with
    // a label; a blank text is passed for it.
    kit::ButtonParts button =
        kit::AddButton(body, "Button", theme, Ramp::Green, {420, 140}, " ", TextRole::MainButton);
    button.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 90});
    CanvasGroup& buttonGroup = button.rect.GetNode().AddComponent<CanvasGroup>();
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& confetti = AddSideConfetti(frameNode, 0.12f, 0.4f);

    // Filled by position, with several plain Node references in the list, so the order has to
    // follow the Parts struct. The appear animation is added inside the braces, which puts it on
    // the root before the popup component that receives its pointer.
    UIRuneUnlockPopup::Parts parts{
        click,
        &frame.background,
        icon,
        title,
        description,
        frame.title,
        *button.label,
        lock.GetNode(),
        progress,
        cardText,
        levelText,
        bar,
        frameNode,
        frameGroup,
        contentGroup,
        content,
        iconContainer.GetNode(),
        stamp,
        button.rect.GetNode(),
        buttonGroup,
        &confetti,
        &frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frameNode)};
    return frame.root.AddComponent<UIRuneUnlockPopup>(parts);
}

}  // namespace quorvane
