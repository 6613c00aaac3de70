/*
 * Builds the cards page as a tree of widgets and hands back references to the components that
 * drive it. Small helpers make a hero tile, a hero slot, an overlay and a tab, and BuildCardsPage
 * puts them together: tabs on top, then the heroes half and the unit cards half laid over the same
 * area. Nodes are made before the components that refer to them, because those components take
 * references in their constructors. Hero tiles are not made here but by a factory that the hero
 * inventory view receives. Marks and buttons that depend on state start hidden and are passed to
 * the component concerned.
 */
#include "ui/heroes/hero_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_system.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/heroes/ui_hero_inventory_element.h"
#include "ui/heroes/ui_hero_inventory_view.h"
#include "ui/heroes/ui_hero_panel.h"
#include "ui/heroes/ui_hero_slot.h"
#include "ui/heroes/ui_hero_unit_card_new_alert.h"
#include "ui/kit/card_tile.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {
namespace {

// The body starts below the tabs with a gap of 16: 168 + 112 + 16 = 296 from the top of the page.
// Both halves use this inset, so a change to the tabs moves them together.
constexpr float kTabsTop = 168, kTabsHeight = 112, kBodyTop = kTabsTop + kTabsHeight + 16;
constexpr float kSlotPanelHeight = 560;

// A small blue mark on a card's top-left corner, while one of the hero's unit cards is new.
Node& AddNewCardsMark(Node& card, const Theme& theme) {
    // The kit's badge is reused with another sprite and moved to the left corner, 84 down from the
    // top.
    RectTransform& mark = kit::AddBadge(card, theme);
    mark.GetNode().GetComponent<Image>()->SetSprite("icons/cards");
    mark.SetAnchors({0, 1}, {0, 1}).SetAnchoredPosition({20, -84});
    // Hidden from the start, since the tile is built before it has a hero. The callers give this
    // node to a UIHeroUnitCardNewAlert.
    mark.GetNode().SetActive(false);
    return mark.GetNode();
}

// Builds one tile of the collection without a hero in it; UIHeroInventoryElement::Construct fills
// in the hero later. The inventory is kept by the element, which reads the amount of an unlock
// item from it.
UIHeroInventoryElement& BuildHeroTile(Node& parent, const CardScreenSystems& systems,
                                      InventorySystem& inventory) {
    const Theme& theme = systems.theme;
    kit::CardTileParts tile = kit::AddCardTile(parent, "UIHeroInventoryElement", theme, kCardTileSize);
    Node& node = tile.rect.GetNode();
    // The result is dereferenced unchecked, so AddCardTile must go on making a descendant named
    // "Card".
    Node& card = *node.Find("Card");
    auto& amount = node.AddComponent<UICollectibleAmountElement>(tile.bar);
    // Added under the parent of the locked text, so it sits beside that text, 64 to the left of
    // the centre. The element sets its sprite and shows it when the hero is unlocked by an
    // inventory item.
    Image& resource = kit::AddPicture(*tile.lockedInfo.GetNode().Parent(), "UnlockResource", "");
    RectOf(resource)
        .SetAnchor({0.5f, 0.44f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({50, 50})
        .SetAnchoredPosition({-64, 0});
    resource.GetNode().SetActive(false);
    auto& newCards =
        node.AddComponent<UIHeroUnitCardNewAlert>(&AddNewCardsMark(card, theme), systems.unitCardSystem);
    // These fields are filled by position, so their order must follow the declaration of
    // CollectibleTileParts.
    CollectibleTileParts parts{tile.click,      &tile.frame,   tile.icon, &tile.title,   tile.level, &amount,
                               tile.lockedInfo, &tile.newMark, nullptr,   tile.unlocked, tile.locked};
    auto& element = node.AddComponent<UIHeroInventoryElement>(
        parts, UIHeroInventoryElement::HeroParts{tile.frame, tile.activeMark, newCards, &resource},
        inventory);
    // The upgrade and selection alerts take the element itself, so they can only be added once it
    // exists.
    node.AddComponent<UIHeroItemUpgradeAlert>(element, tile.alertMark);
    // A hero that could fill a free slot carries a green plus on its corner.
    RectTransform& selection = kit::AddBadge(card, theme);
    selection.GetNode().GetComponent<Image>()->SetSprite(theme.ButtonSprite(Ramp::Green));
    RectOf(kit::AddPicture(selection.GetNode(), "Plus", "icons/plus")).Stretch(12);
    selection.SetAnchoredPosition({-4, -70});
    selection.GetNode().SetActive(false);
    node.AddComponent<UIHeroItemSelectionAlert>(element, selection.GetNode());
    return element;
}

// An empty slot's look: the slot art with a line of text and, where the slot acts, its button.
Node& AddSlotOverlay(Node& slot, const Theme& theme, const char* name, const char* sprite, const char* text) {
    // The insets run left, bottom, right, top: the overlay covers the slot except for a strip of
    // 60 at the bottom.
    Node& overlay = AddRectChild(slot, name).Stretch(0, 60, 0, 0).GetNode();
    // Neither the art nor the text takes touches, so they cannot block what lies under them; a
    // slot's overlay acts through its own button.
    overlay.AddComponent<Image>(sprite, ImageType::Sliced).SetRaycastTarget(false);
    TextStyle style = theme.Style(TextRole::Label);
    // The text has a fixed box of 190 by 90, so a longer line gets smaller instead of spilling
    // out.
    style.overflow = TextOverflow::ShrinkToFit;
    AddRectChild(overlay, "Text")
        .Place({0.5f, 0.5f}, {0, -70}, {190, 90})
        .GetNode()
        .AddComponent<Text>(text, style)
        .SetRaycastTarget(false);
    return overlay;
}

// Stacks a slot's possible looks on one another: the hero's tile, then the pending, selecting and
// locked overlays. All are built up front, and UIHeroSlot receives the node of each.
UIHeroSlot& BuildHeroSlot(Node& row, int index, const CardScreenSystems& systems) {
    const Theme& theme = systems.theme;
    RectTransform& slot = AddRectChild(row, "UIHeroSlot" + std::to_string(index));
    slot.SetSize(kCardTileSize);
    kit::CardTileParts tile = kit::AddCardTile(slot.GetNode(), "Hero", theme, kCardTileSize);
    // The slot carries the fixed size and the tile only fills it, so the tile follows if the slot
    // is resized.
    tile.rect.Stretch();
    auto& amount = tile.rect.GetNode().AddComponent<UICollectibleAmountElement>(tile.bar);
    Node& card = *tile.rect.GetNode().Find("Card");
    auto& newCards = tile.rect.GetNode().AddComponent<UIHeroUnitCardNewAlert>(&AddNewCardsMark(card, theme),
                                                                              systems.unitCardSystem);

    Node& pending = AddSlotOverlay(slot.GetNode(), theme, "Pending", "ui/slot", "Choose a hero");
    kit::ButtonParts choose = kit::AddButton(pending, "ChooseButton", theme, Ramp::Blue, {130, 130});
    choose.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 40});
    RectOf(kit::AddPicture(choose.face.GetNode(), "Plus", "icons/plus")).Stretch(26);
    Node& selecting = AddSlotOverlay(slot.GetNode(), theme, "Selecting", "ui/slot", "Tap to place");
    kit::ButtonParts place = kit::AddButton(selecting, "PlaceButton", theme, Ramp::Gold, {190, 120}, "PLACE");
    place.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 40});
    Node& locked = AddSlotOverlay(slot.GetNode(), theme, "Locked", "ui/slot-locked", "More heroes open it");
    RectOf(kit::AddPicture(locked, "Padlock", "icons/lock")).Place({0.5f, 0.5f}, {0, 40}, {96, 96});

    RectTransform& mark = kit::AddPill(slot.GetNode(), "SelectMark", theme, "HERE", TextRole::Label);
    mark.GetNode().GetComponent<Image>()->SetSprite(theme.ButtonSprite(Ramp::Gold));
    // Hung by its bottom edge from the slot's top, 6 lower: of its height of 56, 50 stands above
    // the slot and 6 overlaps it.
    mark.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({140, 56}).SetAnchoredPosition({0, -6});
    // A higher order than the 300 of the cancel button in BuildCardsPage.
    mark.SetDrawOrder(400);
    mark.GetNode().SetActive(false);

    // Filled by position, and neighbours share a type: the place click comes before the choose
    // click, and the overlays run pending, selecting, locked. Swapping two of them would still
    // compile.
    UIHeroSlot::Parts parts{place.rect.GetNode().AddComponent<UIButtonClick>(place.button),
                            choose.rect.GetNode().AddComponent<UIButtonClick>(choose.button),
                            tile.click,
                            pending,
                            selecting,
                            locked,
                            tile.rect.GetNode(),
                            tile.frame,
                            tile.icon,
                            tile.title,
                            tile.level,
                            amount,
                            mark.GetNode(),
                            tile.alertMark,
                            newCards};
    return slot.GetNode().AddComponent<UIHeroSlot>(
        parts, UIHeroSlot::Systems{systems.heroSystem, systems.heroSystem.HeroSettings(),
                                   systems.rarityConfig, systems.navigation});
}

// References to one built tab, for the panel that switches it and for the caller that puts a badge
// on it.
struct SegmentParts {
    Toggle& toggle;
    Node& mark;  // the tab's resting look, shown while it is off
    Node& node;
};

// A tab of the page: gold while on; while off its mark, the blue face, lies over the gold.
SegmentParts AddSegment(Node& bar, const Theme& theme, ToggleGroup& group, const char* name, const char* icon,
                        float x) {
    // x is the tab's centre measured from the middle of the bar. At -240 and 240 with a width of
    // 440, the tabs cover -460 to -20 and 20 to 460, which leaves 40 between them and fits the
    // bar's 1000.
    RectTransform& tab = AddRectChild(bar, name).Place({0.5f, 0.5f}, {x, 0}, {440, kTabsHeight});
    tab.SetPivot({0.5f, 0.5f});
    Node& node = tab.GetNode();
    node.AddComponent<Image>(theme.ButtonSprite(Ramp::Gold), ImageType::Sliced);
    // Added before the icon and label, so that these siblings are drawn over the blue face and
    // stay readable in both states.
    Node& mark = AddRectChild(node, "Off").Stretch().GetNode();
    mark.AddComponent<Image>(theme.ButtonSprite(Ramp::Blue), ImageType::Sliced).SetRaycastTarget(false);
    RectOf(kit::AddPicture(node, "Icon", icon)).Place({0, 0.58f}, {60, 0}, {76, 76});
    Text& label = kit::AddText(node, "Label", theme, name, TextRole::Heading);
    // Starts at 110 to clear the icon, whose box is 76 wide around 60 and so ends at 98.
    RectOf(label).Stretch(110, kTabsHeight * 0.16f, 20, 6);
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.SetGroup(&group);
    return {toggle, mark, node};
}

}  // namespace

// Builds both halves at once and shows the heroes first. The systems, the inventory and the
// project holder are used by the components after this returns, so they must outlive the page.
CardsPageParts BuildCardsPage(Node& page, const CardScreenSystems& systems, InventorySystem& inventory,
                              UIProjectHolder& projectHolder, VantorAnalyticsEvents* analytics) {
    const Theme& theme = systems.theme;
    Node& bar = AddRectChild(page, "Tabs").Place({0.5f, 1}, {0, -kTabsTop}, {1000, kTabsHeight}).GetNode();
    // Both tabs join this one group, which ties their toggles together.
    ToggleGroup& group = bar.AddComponent<ToggleGroup>();
    SegmentParts heroesTab = AddSegment(bar, theme, group, "Heroes", "icons/helmet", -240);
    SegmentParts cardsTab = AddSegment(bar, theme, group, "Cards", "icons/cards", 240);
    // In the tabs' place while a hero waits for its slot.
    RectTransform& selectionTitle =
        kit::AddPill(page, "SelectionTitle", theme, "Choose a slot for the hero", TextRole::Heading);
    selectionTitle.Place({0.5f, 1}, {0, -kTabsTop}, {820, kTabsHeight});
    // Takes the same place and height as the tab bar, so the two are meant to be shown in turn;
    // UIHeroPanel receives both.
    selectionTitle.GetNode().SetActive(false);

    Node& heroesPage = AddRectChild(page, "HeroesView").Stretch(0, 186, 0, kBodyTop).GetNode();
    Image& panel = kit::AddPanel(heroesPage, "SlotPanel");
    RectOf(panel).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-40, kSlotPanelHeight});
    RectOf(panel).SetAnchoredPosition({0, 0});
    RectTransform& title =
        kit::AddPill(panel.GetNode(), "Title", theme, "Heroes in battle", TextRole::Heading);
    title.Place({0.5f, 1}, {0, -22}, {560, 76});
    Node& slotRow = AddRectChild(panel.GetNode(), "Slots").Stretch(20, 30, 20, 110).GetNode();
    slotRow.AddComponent<Row>().SetSpacing(60).SetAlignment(Align::Center, Align::Center);
    std::vector<UIHeroSlot*> slots;
    // The number of slots is read once, here. A different maximum needs the page to be built
    // again.
    for (int i = 0; i < systems.heroSystem.HeroSettings().MaxSelectableHeroes(); ++i)
        slots.push_back(&BuildHeroSlot(slotRow, i, systems));
    auto& slotView = panel.GetNode().AddComponent<UIHeroSlotView>(slots, systems.heroSystem);

    RectTransform& view = AddRectChild(heroesPage, "Collection");
    // The list begins 14 below the slot panel: 560 + 14 = 574 from the top of the heroes half.
    view.Stretch(0, 0, 0, kSlotPanelHeight + 14);
    // An invisible image still receives touches, so a drag can start in the gaps between tiles.
    view.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    ScrollView& scroll = view.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(false, true);
    RectTransform& grid = AddCardGrid(view.GetNode(), "Grid");
    // Pinned to the top edge with its pivot there, so the grid grows downwards as the fitter below
    // adjusts its height to the rows.
    grid.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    grid.GetNode().AddComponent<ContentSizeFitter>(false, true);
    // Relies on AddCardGrid having put a Grid component on the node.
    grid.GetNode().GetComponent<Grid>()->SetPadding({30, 30, 40, 60});
    scroll.SetContent(&grid);
    kit::ButtonParts cancel =
        kit::AddButton(heroesPage, "CancelSelectionButton", theme, Ramp::Red, {400, 120}, "CANCEL");
    cancel.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 24});
    cancel.rect.SetDrawOrder(300);
    UIButtonClick& cancelClick = cancel.rect.GetNode().AddComponent<UIButtonClick>(cancel.button);
    cancel.rect.GetNode().SetActive(false);
    // The factory runs whenever the view wants a tile, perhaps long after this function has
    // returned. It therefore copies systems, which is only a reference parameter here, while the
    // inventory is captured by reference.
    auto& heroes = view.GetNode().AddComponent<UIHeroInventoryView>(
        grid,
        [systems, &inventory](Node& parent) -> UIHeroInventoryView::Element& {
            return BuildHeroTile(parent, systems, inventory);
        },
        cancelClick,
        UIHeroInventoryView::Systems{systems.heroSystem, systems.rarityConfig, systems.navigation,
                                     projectHolder, inventory});

    // The same insets as the heroes half, so switching tabs does not shift the layout.
    Node& cardsPage = AddRectChild(page, "UnitCardsView").Stretch(0, 186, 0, kBodyTop).GetNode();
    UIGroupedUnitCardInventoryView& unitCards = BuildUnitCardPanel(cardsPage, systems);
    cardsPage.SetActive(false);
    // Sits on the page itself and not on either half, so hiding a half leaves the component that
    // switches them active.
    auto& heroPanel = page.AddComponent<UIHeroPanel>(
        UIHeroPanel::Parts{bar, heroesTab.toggle, cardsTab.toggle, heroesPage, cardsPage, &heroesTab.mark,
                           &cardsTab.mark, &selectionTitle.GetNode()},
        systems.heroSystem, analytics);
    return {heroPanel, slotView, heroes, unitCards, heroesTab.node, cardsTab.node};
}

}  // namespace quorvane
