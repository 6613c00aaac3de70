/*
 * Builds the node trees of the hero control popup and the hero unlock popup and wires their
 * widgets into the popup components. Both builders work alike: AddPopupFrame makes the frame,
 * children are placed in its body by fixed sizes, and the widgets made on the way are gathered
 * into parts structs. The popup component is added to the frame's root last, because its parts
 * refer to widgets that must exist by then. Texts that depend on the hero start out empty.
 */
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_system.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_collectible_reward_button.h"
#include "ui/heroes/hero_views.h"
#include "ui/heroes/ui_hero_control_popup.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"
#include "ui/heroes/ui_hero_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_price_view.h"

namespace quorvane {
namespace {

// Works on a copy of the theme's style, so the theme stays as it is. Text shrinks to fit its box
// unless the caller changes the overflow, as the hero description does.
TextStyle Cream(const Theme& theme, TextAlign align = TextAlign::Center) {
    TextStyle style = theme.Style(TextRole::Sentence);
    style.color = theme.cream;
    style.overflow = TextOverflow::ShrinkToFit;
    style.align = align;
    return style;
}

// The hero's picture in its frame, at the body's top left.
std::pair<Image&, Image&> AddHeroPicture(Node& body) {
    Image& picture = kit::AddPicture(body, "Card", "ui/card");
    RectOf(picture).Place({0, 1}, {10, -10}, {252, 336});
    Image& icon = kit::AddPicture(picture.GetNode(), "Icon", "");
    // Anchored to the card's bottom edge by its own centre: 170 high and centred at 205, the icon
    // covers 120 to 290 of the card's 336, which leaves the lower part free for a label.
    RectOf(icon)
        .SetAnchor({0.5f, 0})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({170, 170})
        .SetAnchoredPosition({0, 205});
    return {picture, icon};
}

// One row of the header: icon, label and number on a band. Only the number's text is returned,
// since it is the part that changes with the hero; y is the row's offset from the top of the
// parent.
Text& AddBonusRow(Node& parent, const Theme& theme, const char* name, const char* icon, const char* label,
                  float y) {
    Image& band = kit::AddPanel(parent, name, "ui/well");
    band.SetRaycastTarget(false);
    RectOf(band).Place({0, 1}, {0, y}, {540, 70});
    RectOf(kit::AddPicture(band.GetNode(), "Icon", icon)).Place({0, 0.5f}, {14, 0}, {50, 50});
    // The label runs from 76 to 360 on the 540 wide band (540 - 180), and the value starts at 360,
    // so the two never overlap. Changing one inset means changing the other.
    AddRectChild(band.GetNode(), "Label")
        .Stretch(76, 0, 180, 0)
        .GetNode()
        .AddComponent<Text>(label, Cream(theme, TextAlign::Left));
    Text& value = kit::AddText(band.GetNode(), "Value", theme, "", TextRole::Number);
    RectOf(value).Stretch(360, 0, 20, 0);
    return value;
}

// The toggle goes to the popup; the node is kept as well so that the caller can hang more on the
// tab, as the cards tab does with its alert.
struct TabParts {
    Toggle& toggle;
    Node& node;
};

// The given name is both the node's name and the label the player sees. The grey image is the
// tab's resting look; the blue one lies over it on a child of its own, which the toggle takes as
// its checkmark.
TabParts AddTab(Node& parent, const Theme& theme, ToggleGroup& group, const char* name, float x) {
    RectTransform& tab = AddRectChild(parent, name);
    tab.Place({0.5f, 0.5f}, {x, 0}, {400, 100});
    tab.SetPivot({0.5f, 0.5f});
    tab.GetNode().AddComponent<Image>(theme.ButtonSprite(Ramp::Grey), ImageType::Sliced);
    Node& on = AddRectChild(tab.GetNode(), "On").Stretch().GetNode();
    on.AddComponent<Image>(theme.ButtonSprite(Ramp::Blue), ImageType::Sliced).SetRaycastTarget(false);
    kit::AddText(tab.GetNode(), "Label", theme, name, TextRole::Heading)
        .GetNode()
        .GetComponent<RectTransform>()
        ->Stretch(16, 18, 16, 6);
    Toggle& toggle = tab.GetNode().AddComponent<Toggle>();
    // Both tabs join the same group, which ties their on and off states together.
    toggle.SetGroup(&group);
    toggle.SetCheckmark(&on);
    return {toggle, tab.GetNode()};
}

}  // namespace

// The body is laid out from the top down in fixed steps: header, description, bonuses, tabs, then
// the two tab contents, with the select button at the bottom. A change in the height of one block
// has to be carried into the offsets of those below it.
UIHeroControlPopup& BuildHeroControlPopup(Node& parent, const CardScreenSystems& systems,
                                          const HeroPopupSystems& popupSystems) {
    const Theme& theme = systems.theme;
    PopupFrameParts frame = AddPopupFrame(parent, "UIHeroControlPopup", theme, {960, 1680}, "");
    Node& body = frame.body.GetNode();
    auto [picture, icon] = AddHeroPicture(body);
    // Starts at 300, right of the picture, which ends at 262, and is 564 wide, so it ends at 864,
    // the width that the bonuses and the tabs below also use.
    Node& header = AddRectChild(body, "Header").Place({0, 1}, {300, 0}, {564, 340}).GetNode();
    Text& level = kit::AddText(header, "Level", theme, "", TextRole::Title);
    RectOf(level).Place({0, 1}, {0, -6}, {280, 80});
    TextStyle left = level.Style();
    left.align = TextAlign::Left;
    level.SetStyle(left);
    Text& rarity = kit::AddText(picture.GetNode(), "Rarity", theme, "", TextRole::Label);
    // Anchors given as fractions of the picture, with no extra size, make the label scale with the
    // card: on 336 high it covers about 29 to 82 from the bottom, below the icon, which starts at
    // 120.
    RectOf(rarity).SetAnchors({0.08f, 28.0f / 320}, {0.92f, 78.0f / 320}).SetSizeDelta({0, 0});
    Text& health = AddBonusRow(header, theme, "Health", "icons/heart", "All units' health", -110);
    Text& damage = AddBonusRow(header, theme, "Damage", "icons/swords", "All units' damage", -190);
    UICollectibleRewardButton& reward = AddRewardButton(header, theme);
    RectOf(reward).Place({1, 1}, {-4, -272}, {240, 120});
    TextStyle sentence = Cream(theme);
    // The description may take several lines, so it wraps instead of shrinking onto one.
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(body, "Description")
                            .Place({0.5f, 1}, {0, -362}, {840, 110})
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);
    // The bonuses take 486 to 786 from the top, 14 below the description's end at 472 and 14 above
    // the tabs at 800.
    RectTransform& bonuses = AddRectChild(body, "Bonuses").Place({0.5f, 1}, {0, -486}, {864, 300});
    UICollectibleModifiersView& modifiers = AddModifierList(bonuses.GetNode(), theme, 864);
    RectOf(modifiers).Stretch();

    Node& tabs = AddRectChild(body, "Tabs").Place({0.5f, 1}, {0, -800}, {864, 100}).GetNode();
    ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
    // Tabs 400 wide centred at -212 and 212 leave a gap of 24 between them and end at 412 on
    // either side, inside the row's half width of 432.
    TabParts upgradeTab = AddTab(tabs, theme, group, "Upgrade", -212);
    TabParts cardsTab = AddTab(tabs, theme, group, "Cards", 212);
    // A plain button with the same size, place and caption as the upgrade tab, standing in for it
    // while upgrading is locked. It is not a toggle and not in the group, so pressing it cannot
    // switch tabs. If the upgrade tab moves, this must move with it.
    kit::ButtonParts lockedTab =
        kit::AddButton(tabs, "UpgradeLocked", theme, Ramp::Grey, {400, 100}, "Upgrade", TextRole::Heading);
    lockedTab.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-212, 0});
    RectOf(kit::AddPicture(lockedTab.rect.GetNode(), "Padlock", "icons/lock"))
        .Place({0, 0.5f}, {20, 4}, {56, 56});
    UIButtonClick& lockedClick = lockedTab.rect.GetNode().AddComponent<UIButtonClick>(lockedTab.button);
    RectTransform& bubble = kit::AddPill(lockedTab.rect.GetNode(), "Message", theme, "", TextRole::Sentence);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // Anchored at the tab's top with its pivot at the bottom, the bubble floats 8 above the tab
    // and reaches 84 above it, over the lower end of the bonuses.
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({420, 76}).SetAnchoredPosition({0, 8});
    bubble.SetDrawOrder(600);
    // The results of Find and GetComponent are used unchecked, so the pill must have a child named
    // "Text" that carries a Text.
    auto& message = bubble.GetNode().AddComponent<UIButtonMessage>(
        *bubble.GetNode().Find("Text")->GetComponent<Text>(), bubble.GetNode().AddComponent<CanvasGroup>());
    bubble.GetNode().SetActive(false);
    lockedClick.SetButtonMessage(&message);
    // The popup shows the alert while the cards tab is off; the alert shows its badge while a card is new.
    Node& cardsAlert = AddRectChild(cardsTab.node, "NewCardsAlert").Stretch().GetNode();
    // The alert component sits on the holder and only the badge node is handed to it, so hiding
    // the badge leaves the component itself active.
    RectTransform& cardsBadge = kit::AddBadge(cardsAlert, theme);
    auto& newCards =
        cardsAlert.AddComponent<UIHeroUnitCardNewAlert>(&cardsBadge.GetNode(), systems.unitCardSystem);

    // Below the tabs: their two contents, then the select button, which both share.
    Node& upgrade = AddRectChild(body, "UpgradeContainer").Stretch(0, 170, 0, 920).GetNode();
    kit::BarParts bar = kit::AddBar(upgrade, "Amount", theme, "icons/scroll", 0, "");
    // Inside the upgrade tab the bar ends at 78 from the top, the price takes 100 to 180 and the
    // button starts at 200.
    bar.rect.Place({0.5f, 1}, {30, -16}, {520, 62});
    auto& amount = bar.rect.GetNode().AddComponent<UICollectibleAmountElement>(bar);
    UIMultiPriceView& price = AddPriceLines(upgrade, theme, popupSystems.inventorySystem);
    RectOf(price).Place({0.5f, 1}, {0, -100}, {800, 80});
    UIButtonClick& upgradeClick =
        AddActionButton(upgrade, theme, "UpgradeButton", Ramp::Gold, {440, 150}, "UPGRADE");
    RectOf(upgradeClick).SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -200});
    // The lower inset of 150 just clears the select button, which ends at 148 (8 + 140). The upper
    // inset of 895 starts 5 above the tabs' lower edge at 900, but the count text sits 6 further
    // down, at 901.
    Node& cards = AddRectChild(body, "CardsContainer").Stretch(0, 150, 0, 895).GetNode();
    Text& unlockedCount = AddRectChild(cards, "Unlocked")
                              .Place({0.5f, 1}, {0, -6}, {600, 50})
                              .GetNode()
                              .AddComponent<Text>("", Cream(theme));
    // A hero may bring more cards than two rows hold: the list scrolls within the tab.
    RectTransform& listHolder = AddRectChild(cards, "List").Stretch(0, 0, 0, 60);
    // An invisible image over the whole list area, so that a drag can also begin between the
    // tiles.
    listHolder.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    ScrollView& scroll = listHolder.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(false, true);
    UIHeroUnitCardInventoryView& list = BuildHeroUnitCardList(listHolder.GetNode(), systems, 3);
    // Pinned to the top edge across the full width with its pivot at the top, so the list grows
    // downwards as rows are added and its first row stays in place.
    RectOf(list)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 0})
        .SetAnchoredPosition({0, 0});
    // Only the height follows the content; the width stays with the anchors.
    list.GetNode().AddComponent<ContentSizeFitter>(false, true);
    // Room below the last row for the level bar that hangs under each tile.
    Grid& grid = *list.GetNode().GetComponent<Grid>();
    // Taken from the grid and set back, so that only the bottom changes and the other sides keep
    // their values.
    Padding padding = grid.GetPadding();
    padding.bottom = 70;
    grid.SetPadding(padding);
    scroll.SetContent(&RectOf(list));
    kit::ButtonParts select =
        kit::AddButton(body, "SelectButton", theme, Ramp::Green, {440, 140}, "SELECT", TextRole::MainButton);
    select.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 8});
    UIButtonClick& selectClick = select.rect.GetNode().AddComponent<UIButtonClick>(select.button);

    // The frame was built with an empty title because its title text serves as the hero's name
    // here.
    CollectibleInfoParts info{frame.close, &frame.background, icon,       nullptr, &rarity, frame.title,
                              level,       "Lv. {}",          description};
    info.cardFrame = &picture;
    // These braces fill the fields by position. Several neighbours share a type, such as the two
    // toggles or the upgrade and cards nodes, so swapping them would still compile and wire the
    // wrong widget.
    UIHeroControlPopup::Parts parts{
        health,   damage,        upgradeTab.toggle, cardsTab.toggle, lockedClick, upgrade,   cards,  list,
        newCards, unlockedCount, selectClick,       upgradeClick,    price,       modifiers, reward, &amount};
    UIHeroControlPopup::Systems popup{systems.heroSystem,
                                      systems.rarityConfig,
                                      popupSystems.featureUnlockSystem,
                                      popupSystems.featureUnlockConfig,
                                      systems.unitCardSystem,
                                      popupSystems.inventorySystem,
                                      popupSystems.vantorAnalyticsEvents,
                                      popupSystems.heroModifierResolver,
                                      systems.navigation,
                                      popupSystems.notEnoughCoinsPopup};
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIHeroControlPopup>(info, parts, popup);
}

// Shows the hero with its name, then a row of its new cards. The nodes are placed here and the
// ones that move or appear are passed on in the animation parts, so the timing is left to the
// popup component.
UIHeroUnlockPopup& BuildHeroUnlockPopup(Node& parent, const CardScreenSystems& systems) {
    const Theme& theme = systems.theme;
    PopupFrameParts frame = AddPopupFrame(parent, "UIHeroUnlockPopup", theme, {960, 1320}, "New Hero!");
    // The player leaves through the continue button instead: it takes the place in the info below
    // that the control popup gives to the frame's close button.
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    // The hero and its name start in the middle and rise to make room for its cards.
    RectTransform& titleHero = AddRectChild(body, "TitleHero");
    // The block is 460 high: the picture takes the upper 336 and the title the lower 110, which
    // leaves 14 between them. Both are children, so moving the block moves the hero and its name
    // together.
    titleHero.Place({0.5f, 0.5f}, {0, 0}, {700, 460});
    titleHero.SetPivot({0.5f, 0.5f});
    Node& heroIcon =
        AddRectChild(titleHero.GetNode(), "HeroIcon").Place({0.5f, 1}, {0, 0}, {252, 336}).GetNode();
    Image& picture = kit::AddPicture(heroIcon, "Card", "ui/card");
    RectOf(picture).Stretch();
    Image& icon = kit::AddPicture(picture.GetNode(), "Icon", "");
    RectOf(icon)
        .SetAnchor({0.5f, 0})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({170, 170})
        .SetAnchoredPosition({0, 205});
    Node& title = AddRectChild(titleHero.GetNode(), "Title").Place({0.5f, 0}, {0, 0}, {700, 110}).GetNode();
    Text& name = kit::AddText(title, "Name", theme, "", TextRole::Title);
    // The lower 24 of the title are kept free for the line under the name.
    RectOf(name).Stretch(0, 24, 0, 0);
    Image& line = kit::AddPanel(title, "Line", "ui/bar-fill");
    RectOf(line).SetAnchors({0.1f, 0}, {0.9f, 0}).SetSizeDelta({0, 14}).SetAnchoredPosition({0, 8});
    line.SetType(ImageType::Simple);
    // A horizontal fill lets the line be drawn in part along its length; 1 is the whole line.
    line.SetFill(FillMethod::Horizontal, 1);
    Text& level = kit::AddText(heroIcon, "Level", theme, "", TextRole::Label);
    RectOf(level).Place({0.5f, 0}, {0, 30}, {200, 40});
    // The info below takes a description text, but this popup shows none, so an empty one is made
    // and turned off.
    Text& description = kit::AddText(title, "Description", theme, "", TextRole::Sentence);
    description.GetNode().SetActive(false);

    Node& newCards = AddRectChild(body, "NewCardsTitle").Place({0.5f, 0.5f}, {0, -60}, {700, 70}).GetNode();
    kit::AddText(newCards, "Text", theme, "New cards", TextRole::Heading)
        .GetNode()
        .GetComponent<RectTransform>()
        ->Stretch();
    Node& row = AddRectChild(body, "Cards").Place({0.5f, 0}, {0, 170}, {864, 300}).GetNode();
    // Three tiles of 200 with two gaps of 24 take 648 of the row's 864, centred. A fourth would
    // need 872 and no longer fit.
    row.AddComponent<Row>().SetSpacing(24).SetAlignment(Align::Center, Align::Center);
    std::vector<UIUnlockedUnitCardElement*> elements;
    for (int i = 0; i < 3; ++i) {
        RectTransform& card = AddRectChild(row, "UIUnlockedUnitCardElement" + std::to_string(i));
        // Nearly the proportions of the 252 by 336 hero card, so the same card sprite is hardly
        // stretched.
        card.SetSize({200, 266});
        Image& outline = card.GetNode().AddComponent<Image>("ui/card");
        outline.SetRaycastTarget(false);
        Image& cardIcon = kit::AddPicture(card.GetNode(), "Icon", "");
        RectOf(cardIcon)
            .SetAnchor({0.5f, 0})
            .SetPivot({0.5f, 0.5f})
            .SetSizeDelta({140, 140})
            .SetAnchoredPosition({0, 160});
        Text& cardTitle = kit::AddText(card.GetNode(), "Title", theme, "", TextRole::Label);
        // The same fractions as the rarity label in the control popup; on a 266 high tile they
        // give about 23 to 65, below the icon, which starts at 90.
        RectOf(cardTitle).SetAnchors({0.08f, 28.0f / 320}, {0.92f, 78.0f / 320}).SetSizeDelta({0, 0});
        // The vector only points to the elements, in order from left to right; the components
        // themselves belong to their tiles' nodes.
        elements.push_back(&card.GetNode().AddComponent<UIUnlockedUnitCardElement>(
            cardIcon, cardTitle, outline, systems.rarityConfig));
    }
    kit::ButtonParts go = kit::AddButton(body, "ContinueButton", theme, Ramp::Green, {440, 140}, "CONTINUE",
                                         TextRole::MainButton);
    go.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 10});
    UIButtonClick& continueClick = go.rect.GetNode().AddComponent<UIButtonClick>(go.button);
    // Down both sides of the frame, clear of the hero and its cards.
    Node& confetti = AddSideConfetti(frame.frame.GetNode(), 0.54f, 0.82f);

    // Both empty slots are deliberate nulls: the second is where the control popup passes its
    // rarity label, and this popup has no such label.
    CollectibleInfoParts info{continueClick, &frame.background, icon,       nullptr, nullptr, name,
                              level,         "Lv. {}",          description};
    // The element list is moved into the parts, and the parts into the popup below, so neither may
    // be read here afterwards.
    UIHeroUnlockPopup::AnimationParts animation{
        std::move(elements), titleHero, title, &line, heroIcon, newCards, &confetti};
    info.cardFrame = &picture;
    return frame.root.AddComponent<UIHeroUnlockPopup>(info, std::move(animation), systems.heroSystem,
                                                      systems.rarityConfig);
}

}  // namespace quorvane
