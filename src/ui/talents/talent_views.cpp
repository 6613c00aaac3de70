/*
 * Builds the node trees of the talent screen in code and attaches the components that run them.
 * BuildTalentScreen makes the two popups in the overlay first, registers them with the navigation
 * when there is one, and then fills the section with a scrolling grid and the draw button.
 * AddTalentElement is the shared builder for a single talent: the popups use it without a button,
 * and the collection panel receives it as a factory for its cells. The widgets are handed to the
 * components as references and pointers in their Parts, so those nodes must live as long as the
 * components use them.
 */
#include "ui/talents/talent_views.h"

#include "core/sound/sound_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/talents/ui_talent_collection_panel.h"
#include "ui/talents/ui_talent_draw_popup.h"
#include "ui/talents/ui_talent_info_popup.h"
#include "ui/talents/ui_talent_upgrade_element.h"

namespace quorvane {
namespace {

// Used both for a talent element's own size and for the grid's cells, so the two stay equal.
constexpr glm::vec2 kCellSize{200, 240};
// The draw popup's animation component is given the addresses of both sounds. At namespace scope
// they live as long as the program does.
const SoundData kAppearSound{{"magic"}, 0.8f};
const SoundData kShakeSound{{"coin"}, 0.8f};

// A currency's icon and amount on the draw button.
std::pair<Image*, Text*> AddPriceLine(Node& face, const std::string& name, const Theme& theme, float x) {
    // The name is a prefix: "Primary" gives the nodes PrimaryIcon and PrimaryAmount. The x is the
    // middle of the pair's offsets only roughly: for -110 the icon goes to -160 and the amount to
    // -70.
    Image& icon = kit::AddPicture(face, name + "Icon", "icons/coin");
    RectOf(icon).Place({0.5f, 0}, {x - 50, 42}, {56, 56});
    TextStyle number = theme.Style(TextRole::Number);
    number.align = TextAlign::Left;
    number.overflow = TextOverflow::ShrinkToFit;
    Text& amount = AddRectChild(face, name + "Amount")
                       .Place({0.5f, 0}, {x + 40, 42}, {120, 56})
                       .GetNode()
                       .AddComponent<Text>("", number);
    // The number takes no presses itself and leaves them to the button it lies on.
    amount.SetRaycastTarget(false);
    return {&icon, &amount};
}

// Over the draw button, the way to unlock what was tapped.
void AddLockedTalentMessage(Node& holder, const Theme& theme, UIButtonClick& click) {
    // Each call makes a separate bubble, tied to the one click it is given, so a holder gathers as
    // many bubbles as it has talents with buttons.
    RectTransform& bubble = kit::AddPill(holder, "LockedMessage", theme, "", TextRole::Sentence);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    bubble.Place({0.5f, 0}, {0, 220}, {860, 84});
    bubble.SetDrawOrder(900);
    // Relies on the pill having a child named "Text" with a Text component; neither lookup is
    // checked for null.
    Text& text = *bubble.GetNode().Find("Text")->GetComponent<Text>();
    click.SetButtonMessage(
        &bubble.GetNode().AddComponent<UIButtonMessage>(text, bubble.GetNode().AddComponent<CanvasGroup>()));
    // Hidden until the button's message is shown.
    bubble.GetNode().SetActive(false);
}

UITalentDrawPopup& BuildDrawPopup(Node& overlay, const Theme& theme, const RarityConfig& rarities) {
    Node& root = AddRectChild(overlay, "UITalentDrawPopup").Stretch().GetNode();
    Image& background = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    background.SetColor(theme.ink.WithAlpha(0.8f));
    // The dimmed background only draws; presses are the business of the tap node.
    background.SetRaycastTarget(false);
    // The whole screen is the button that goes on; it is moved over the rest once they are made.
    Node& tap = AddRectChild(root, "TapToContinue").Stretch().GetNode();
    // The clear image draws nothing but gives the button an area to be pressed.
    tap.AddComponent<Image>().SetColor(Color::Clear());
    UIButtonClick& close = tap.AddComponent<UIButtonClick>(tap.AddComponent<Button>());
    // 300 by 360 is one and a half times the 200 by 240 cell in both directions, so the stretched
    // talent keeps its proportions.
    RectTransform& container =
        AddRectChild(root, "TalentContainer").Place({0.5f, 0.5f}, {0, 160}, {300, 360});
    UITalentUpgradeElement& talent = AddTalentElement(container.GetNode(), theme, rarities, false);
    RectOf(talent).Stretch();
    Text& title = kit::AddText(root, "Title", theme, "", TextRole::Title);
    RectOf(title).Place({0.5f, 0.5f}, {0, 420}, {860, 110});
    RectTransform& description = kit::AddPill(root, "Description", theme, "", TextRole::Sentence);
    description.Place({0.5f, 0.5f}, {0, -120}, {860, 120});
    Text& descriptionText = *description.GetNode().Find("Text")->GetComponent<Text>();
    // As a child of the description pill, the hint appears and disappears with it. The negative
    // offset puts it below the pill's lower edge.
    Text& hint = kit::AddText(description.GetNode(), "Hint", theme, "Tap to continue", TextRole::Label);
    RectOf(hint).Place({0.5f, 0}, {0, -90}, {600, 60});
    tap.SetAsLastSibling();  // over the talent and its text, so that a tap anywhere goes on
    auto& events = root.AddComponent<UITalentDrawAnimationEvents>(&kAppearSound, &kShakeSound);
    // The popup starts closed; it is switched off before its own component is added.
    root.SetActive(false);
    return root.AddComponent<UITalentDrawPopup>(UITalentDrawPopup::Parts{
        close, background, description.GetNode(), descriptionText, container, talent, events, &title});
}

UITalentInfoPopup& BuildInfoPopup(Node& overlay, const Theme& theme, const TalentViewSystems& systems) {
    PopupFrameParts frame = AddPopupFrame(overlay, "UITalentInfoPopup", theme, {860, 660}, "Talent");
    Node& body = frame.body.GetNode();
    // 1.1 times the cell in both directions, so the talent keeps its shape here too.
    Node& holder = AddRectChild(body, "Talent").Place({0.5f, 1}, {0, -20}, {220, 264}).GetNode();
    UITalentUpgradeElement& talent = AddTalentElement(holder, theme, systems.rarities, false);
    RectOf(talent).Stretch();
    Text& description = AddPopupSentence(body, "Description", theme, {0, -300}, {700, 150});
    // Makes both arrows alike, placed at -290 and 290 on either side of the talent. It captures
    // the locals by reference and is only called inside this function.
    const auto arrow = [&](const char* name, const char* label, float x) -> UIButtonClick& {
        kit::ButtonParts button =
            kit::AddButton(body, name, theme, Ramp::Blue, {130, 130}, label, TextRole::Title);
        button.rect.Place({0.5f, 1}, {x, -150}, {130, 130});
        return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    };
    UIButtonClick& previous = arrow("PreviousButton", "<", -290);
    UIButtonClick& next = arrow("NextButton", ">", 290);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UITalentInfoPopup>(
        UITalentInfoPopup::Parts{frame.close, &frame.background, talent, description, previous, next,
                                 &frame.title},
        systems.talents);
}

}  // namespace

// Returns an element that is built but shows only placeholder art and level text. Without a
// button, messageHolder is ignored and the element receives a null click; with a button but no
// holder, the talent can be clicked but has no locked message.
UITalentUpgradeElement& AddTalentElement(Node& parent, const Theme& theme, const RarityConfig& rarities,
                                         bool withButton, Node* messageHolder) {
    RectTransform& rect = AddRectChild(parent, "UITalentUpgradeElement");
    rect.SetSizeDelta(kCellSize);
    Node& node = rect.GetNode();
    node.AddComponent<Image>().SetColor(Color::Clear());
    UIButtonClick* click = nullptr;
    if (withButton) {
        click = &node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        if (messageHolder != nullptr)
            AddLockedTalentMessage(*messageHolder, theme, *click);
    }
    // Proportions of the cell, so that the popups can show the element larger.
    Image& shadow = kit::AddPicture(node, "RarityShadow", "ui/badge?f0484f=ffffff");
    // With a zero size delta the rectangle is exactly the span between its anchors, so it grows
    // and shrinks with the cell.
    RectOf(shadow).SetAnchors({0, 0.18f}, {1, 1}).SetSizeDelta({0, 0});
    shadow.SetPreserveAspect(true);
    Image& tile = kit::AddPicture(node, "Tile", "ui/slot");
    // In a cell of 200 by 240 this is 168 wide and about 163 high: 0.84 of the width and 0.68 of
    // the height.
    RectOf(tile).SetAnchors({0.08f, 0.25f}, {0.92f, 0.93f}).SetSizeDelta({0, 0});
    Image& icon = kit::AddPicture(node, "Icon", "icons/star");
    RectOf(icon).SetAnchors({0.24f, 0.38f}, {0.76f, 0.84f}).SetSizeDelta({0, 0});

    // The unlocked and locked parts are two groups, each filling the cell, so that either can be
    // switched as a whole. Both are left on here and handed to the element.
    Node& unlocked = AddRectChild(node, "Unlocked").Stretch().GetNode();
    RectTransform& level = kit::AddPill(unlocked, "Level", theme, "Lv. 1", TextRole::Label);
    level.SetAnchors({0.12f, 0.0f}, {0.88f, 0.2f}).SetSizeDelta({0, 0});
    Node& locked = AddRectChild(node, "Locked").Stretch().GetNode();
    Image& veil = kit::AddPanel(locked, "Veil", "ui/pill");
    // The same anchors as the tile, so the veil covers the tile exactly at any size.
    RectOf(veil).SetAnchors({0.08f, 0.25f}, {0.92f, 0.93f}).SetSizeDelta({0, 0});
    Image& padlock = kit::AddPicture(locked, "Padlock", "icons/lock");
    RectOf(padlock).SetAnchors({0.3f, 0.42f}, {0.7f, 0.8f}).SetSizeDelta({0, 0});
    Text& levelText = *level.GetNode().Find("Text")->GetComponent<Text>();
    return node.AddComponent<UITalentUpgradeElement>(
        UITalentUpgradeElement::Parts{icon, shadow, locked, unlocked, levelText, click, &node}, rarities);
}

TalentScreenParts BuildTalentScreen(Node& section, Node& overlay, const Theme& theme,
                                    const TalentViewSystems& systems, UIMenuSceneNavigation* navigation) {
    UITalentInfoPopup& info = BuildInfoPopup(overlay, theme, systems);
    UITalentDrawPopup& draw = BuildDrawPopup(overlay, theme, systems.rarities);
    // Navigation is optional: without it the popups are still built and returned, and the
    // collection panel is given the null pointer as well.
    if (navigation != nullptr) {
        navigation->SetPopup(MenuPopup::TalentInfo, info);
        navigation->SetPopup(MenuPopup::TalentDraw, draw);
    }

    Image& panel = kit::AddPanel(section, "UITalentCollectionPanel");
    RectOf(panel).Stretch(24, 200, 24, 290);
    Node& viewport = AddRectChild(panel.GetNode(), "Scroll").Stretch(16, 220, 16, 20).GetNode();
    viewport.AddComponent<Image>().SetColor(Color::Clear());
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    RectTransform& grid = AddRectChild(viewport, "Grid");
    // Spans the viewport's width and hangs from its top edge. The pivot at the top makes the grid
    // grow downwards as rows are added.
    grid.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    // Four columns take 4 × 200 + 3 × 40 = 920 across, so a narrower viewport would not hold a
    // full row. Three rows need 3 × 240 + 2 × 20 = 760 in height, before the padding.
    grid.GetNode()
        .AddComponent<Grid>()
        .SetCellSize(kCellSize)
        .SetSpacing({40, 20})
        .SetColumns(4)
        .SetPadding({0, 0, 16, 16})
        .SetAlignment(Align::Center, Align::Start);
    // Fits the height alone to the rows; the width keeps coming from the anchors. The scroll view
    // needs this height to know how far its content reaches.
    grid.GetNode().AddComponent<ContentSizeFitter>(false, true);
    scroll.SetContent(&grid);

    kit::ButtonParts button = kit::AddButton(panel.GetNode(), "DrawButton", theme, Ramp::Gold, {520, 180},
                                             "DRAW", TextRole::MainButton);
    button.rect.Place({0.5f, 0}, {0, 26}, {520, 180});
    // The uneven margins keep the label clear of the price lines along the button's lower edge.
    button.label->GetNode().GetComponent<RectTransform>()->Stretch(18, 96, 18, 8);
    UIButtonClick& drawClick = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    kit::AddRefusalBubble(drawClick, theme, "Not enough resources");
    // Both lines sit in the button's face, mirrored around its middle at -110 and 110.
    auto [primaryIcon, primaryAmount] = AddPriceLine(button.face.GetNode(), "Primary", theme, -110);
    auto [secondaryIcon, secondaryAmount] = AddPriceLine(button.face.GetNode(), "Secondary", theme, 110);
    RectTransform& alert = kit::AddBadge(button.rect.GetNode(), theme);

    // The factory below is kept by the panel and called after this function has returned, so it
    // captures these pointers by value instead of the local references. The theme and the rarity
    // config must therefore outlive the panel.
    const Theme* style = &theme;
    const RarityConfig* rarities = &systems.rarities;
    // Locked messages go into the panel and not into the grid, where they would be laid out as
    // cells and scroll away with the talents.
    Node* messages = &panel.GetNode();
    auto& collection = panel.GetNode().AddComponent<UITalentCollectionPanel>(
        UITalentCollectionPanel::Parts{grid.GetNode(),
                                       [style, rarities, messages](Node& parent) -> UITalentUpgradeElement& {
                                           return AddTalentElement(parent, *style, *rarities, true, messages);
                                       },
                                       drawClick, *primaryIcon, *primaryAmount, *secondaryIcon,
                                       *secondaryAmount, alert.GetNode(), Color::White(),
                                       Color::Hex("#f0484f")},
        UITalentCollectionPanel::Systems{systems.talents, systems.canDraw, systems.inventory,
                                         systems.analytics, navigation, systems.notEnoughCoins});
    return {collection, draw, info};
}

}  // namespace quorvane
