/*
 * Assembles the unit card tiles, grids and panels from kit parts and attaches the components that
 * run them. The single tile builder serves every list: a factory wraps it, and the panel and the
 * hero list pass that factory to their sections, which can then make tiles without knowing the
 * kit. Theme and game systems are passed on by reference throughout, so they must outlive the
 * widgets and factories made here.
 */
#include "ui/cards/card_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/kit/card_tile.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/menu/ui_active_card_info_button.h"
#include "ui/rewards/ui_price_view.h"

namespace quorvane {
namespace {

// The placement id shared by the video buttons of all the tiles.
constexpr const char* kRvUnlockPlacement = "unit_card_unlock";

// Requires systems.rewardedVideo to be set, as it is dereferenced without a check;
// BuildUnitCardTile tests it before calling.
void AddRewardedVideoButton(UIUnitCardInventoryElement& element, const CardScreenSystems& systems) {
    const Theme& theme = systems.theme;
    // Where an unlocked card's material bar stands, below the card and clear of its name.
    const glm::vec2 size{kCardTileSize.x * 0.96f, 60};
    Node& root = AddRectChild(element.GetNode(), "RvButton").Place({0.5f, 0}, {0, 0}, size).GetNode();
    root.GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    kit::ButtonParts button = kit::AddButton(root, "Button", theme, Ramp::Green, size, "Free");
    button.rect.Stretch();
    RectOf(*button.label).Stretch(56, 0, 8, 0);
    Image& adIcon = kit::AddPicture(button.face.GetNode(), "AdIcon", "icons/gift");
    RectOf(adIcon).Place({0, 0.5f}, {8, 2}, {44, 44});
    // Both icons stand on the same spot. The video button receives the two of them, so they are
    // alternatives and not a pair.
    Image& skipItIcon = kit::AddPicture(button.face.GetNode(), "SkipItIcon", "icons/hourglass");
    RectOf(skipItIcon).Place({0, 0.5f}, {8, 2}, {44, 44});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    auto& rv = root.AddComponent<UIRewardedVideoButton>(
        click, kRvUnlockPlacement, RewardedUnavailableBehavior::HIDE, "coin", &adIcon, &skipItIcon);
    // The services go in before the button is used. It starts hidden, and is then handed to the
    // element along with the navigation.
    rv.Inject(systems.rewardedVideo->ads, systems.rewardedVideo->analytics, systems.rewardedVideo->skipIts);
    rv.Hide();
    element.SetRewardedVideo(rv, systems.navigation);
}

}  // namespace

UIUnitCardInventoryElement& BuildUnitCardTile(Node& parent, const Theme& theme, HeroSystem& heroSystem,
                                              const CardScreenSystems* systems) {
    kit::CardTileParts tile = kit::AddCardTile(parent, "UIUnitCardInventoryElement", theme, kCardTileSize);
    Node& node = tile.rect.GetNode();
    auto& amount = node.AddComponent<UICollectibleAmountElement>(tile.bar);
    CollectibleTileParts parts{tile.click,      &tile.frame,   tile.icon, &tile.title,   tile.level, &amount,
                               tile.lockedInfo, &tile.newMark, nullptr,   tile.unlocked, tile.locked};
    // The amount element has to exist before this, since the parts carry its address; the upgrade
    // alert comes after, since it takes the finished element.
    auto& element =
        node.AddComponent<UIUnitCardInventoryElement>(parts, tile.frame, tile.activeMark, heroSystem);
    node.AddComponent<UIUnitCardItemUpgradeAlert>(element, tile.alertMark);
    // Two separate nulls mean no video: a caller that passes no systems at all, and systems that
    // have no rewarded video.
    if (systems != nullptr && systems->rewardedVideo != nullptr)
        AddRewardedVideoButton(element, *systems);
    return element;
}

// The systems struct is copied into the factory, so the caller's struct may go away. The copy
// still holds references and the rewardedVideo pointer, and what those point to must live as long
// as the factory.
UnitCardElementFactory UnitCardTileFactory(const CardScreenSystems& systems) {
    return [systems](Node& parent) -> UIUnitCardInventoryElement& {
        return BuildUnitCardTile(parent, systems.theme, systems.heroSystem, &systems);
    };
}

// Room above a row for the new mark that stands over a tile's top edge.
constexpr float kCardGridTopPadding = 40;

// With four columns a full row is 4 * 230 + 3 * 22 = 986 wide, and rows repeat every 360 + 44 =
// 404. A change to the tile size or spacing has to be checked against the width of the page.
RectTransform& AddCardGrid(Node& parent, std::string name, int columns) {
    RectTransform& grid = AddRectChild(parent, std::move(name));
    grid.GetNode()
        .AddComponent<Grid>()
        .SetCellSize(kCardTileSize)
        .SetSpacing({22, 44})
        .SetColumns(columns)
        .SetAlignment(Align::Center, Align::Start)
        .SetPadding({0, 0, kCardGridTopPadding, 8});
    return grid;
}

// Even indices go left and odd ones right, and i / 2 counts the rows down from the top. For bottom
// 0.2 and top 0.8 the step is 0.15, which puts the stars at 0.8, 0.65, 0.5, 0.35 and 0.2.
Node& AddSideConfetti(Node& frame, float bottom, float top) {
    static constexpr const char* kColors[] = {"ffcb30", "6fd63c", "3d9bff", "f0484f", "a95cf5"};
    static constexpr int kStarsASide = 5;
    Node& confetti = AddRectChild(frame, "Confetti").Stretch().GetNode();
    for (int i = 0; i < kStarsASide * 2; ++i) {
        // Ten stars over five colours use each colour twice. The two are five indices apart, so
        // they fall on opposite sides.
        Image& bit = kit::AddPicture(confetti, "Bit", std::string("icons/star?ffcb30=") + kColors[i % 5]);
        const float side = i % 2 == 0 ? 0.03f : 0.97f;
        // Five stars leave four gaps, hence the minus one; a single star a side would divide by
        // zero.
        const float step = (top - bottom) / static_cast<float>(kStarsASide - 1);
        RectOf(bit).Place({side, top - step * static_cast<float>(i / 2)}, {0, 0}, {40, 40});
    }
    confetti.SetActive(false);
    return confetti;
}

UIMultiPriceView& AddPriceLines(Node& parent, const Theme& theme, InventorySystem& inventory) {
    RectTransform& row = AddRectChild(parent, "UIMultiPriceView");
    row.GetNode().AddComponent<Row>().SetSpacing(26).SetAlignment(Align::Center, Align::Center);
    // The builder runs for price lines made later and holds the theme by reference, so the theme
    // must outlive this view.
    return row.GetNode().AddComponent<UIMultiPriceView>(
        inventory, [&theme](RectTransform& line) -> UIPriceView& {
            RectTransform& holder = AddRectChild(line.GetNode(), "UIPriceView");
            holder.SetSize({320, 64});
            Image& icon = kit::AddPicture(holder.GetNode(), "Icon", "");
            RectOf(icon).Place({0, 0.5f}, {0, 0}, {60, 60});
            Text& amount = kit::AddText(holder.GetNode(), "Amount", theme, "", TextRole::Number);
            // The style is copied, changed and set back, so the Number role keeps everything but
            // its alignment.
            TextStyle left = amount.Style();
            left.align = TextAlign::Left;
            amount.SetStyle(left);
            RectOf(amount).Stretch(70, 0, 0, 0);
            return holder.GetNode().AddComponent<UIPriceView>(icon, amount);
        });
}

namespace {

// The card panel's scrolling column; its content takes the height its sections need.
RectTransform& AddScrollColumn(Node& page, const char* name, float top, float bottom) {
    RectTransform& view = AddRectChild(page, name);
    view.Stretch(0, bottom, 0, top);
    view.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    return kit::AddScrollColumn(view.GetNode(), 10, {30, 30, 20, 60}).content;
}

// Returns the innermost text, which sits in the pill, which sits in the holder. Callers that need
// the whole title climb two parents, so another level in between would break them. The child name
// "Text" must match what the kit's pill creates, as the result of Find is not checked.
Text& AddSectionTitle(Node& parent, const Theme& theme, std::string name, std::string text) {
    RectTransform& holder = AddRectChild(parent, std::move(name));
    holder.GetNode().AddComponent<LayoutElement>().preferredHeight = 86;
    RectTransform& pill = kit::AddPill(holder.GetNode(), "Pill", theme, std::move(text), TextRole::Heading);
    pill.Place({0.5f, 0.5f}, {0, 0}, {640, 80});
    return *pill.GetNode().Find("Text")->GetComponent<Text>();
}

}  // namespace

// The column lays out its children in the order they are added here: the active title, the active
// cards, then the hero sections.
UIGroupedUnitCardInventoryView& BuildUnitCardPanel(Node& page, const CardScreenSystems& systems) {
    const Theme& theme = systems.theme;
    RectTransform& content = AddScrollColumn(page, "UIGroupedUnitCardInventoryView", 0, 0);
    Text& deployedTitle = AddSectionTitle(content.GetNode(), theme, "DeployedTitle", "Active Cards");
    // Beside the title, what the active cards are.
    kit::ButtonParts info =
        kit::AddButton(*deployedTitle.GetNode().Parent()->Parent(), "UIActiveCardInfoButton", theme,
                       Ramp::Blue, {80, 80}, "i", TextRole::Heading);
    // Measured from the title's centre, the pill reaches 320 to the right and the button runs from
    // 340 to 420, which leaves a gap of 20.
    info.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({380, 0});
    info.rect.GetNode().AddComponent<UIActiveCardInfoButton>(
        info.rect.GetNode().AddComponent<UIButtonClick>(info.button), systems.navigation);
    RectTransform& deployed = AddCardGrid(content.GetNode(), "DeployedCards");
    RectTransform& sections = AddRectChild(content.GetNode(), "HeroSections");
    sections.GetNode()
        .AddComponent<Column>()
        .SetSpacing(10)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    // One factory is copied into both the parts and the section builder, so active cards and hero
    // cards get identical tiles.
    UnitCardElementFactory tiles = UnitCardTileFactory(systems);
    UIGroupedUnitCardInventoryView::Parts parts{
        deployed,
        sections,
        deployedTitle,
        tiles,
        [&theme](Node& parent) -> UIUnitCardSectionTitle& {
            Text& title = AddSectionTitle(parent, theme, "UIUnitCardSectionTitle", "");
            // The component goes on the holder, two levels above the text, so that its node stands
            // for the whole title and not only the lettering.
            return title.GetNode().Parent()->Parent()->AddComponent<UIUnitCardSectionTitle>(title);
        },
        [systems, tiles](Node& parent) -> UIUnitCardSection& {
            // Each section shares its node with the grid it fills, and the grid uses the default
            // of four columns.
            RectTransform& grid = AddCardGrid(parent, "UIUnitCardSection");
            return grid.GetNode().AddComponent<UIUnitCardSection>(grid, tiles, systems.unitCardSystem,
                                                                  systems.rarityConfig, systems.navigation);
        }};
    // The view sits on the content's parent, which keeps it apart from the column whose children
    // it manages.
    Node& holder = *content.GetNode().Parent();
    return holder.AddComponent<UIGroupedUnitCardInventoryView>(std::move(parts), systems.heroSystem,
                                                               systems.unitCardSystem, systems.rarityConfig,
                                                               systems.navigation);
}

UIHeroUnitCardInventoryView& BuildHeroUnitCardList(Node& parent, const CardScreenSystems& systems,
                                                   int columns) {
    RectTransform& grid = AddCardGrid(parent, "UIHeroUnitCardInventoryView", columns);
    // The section does the work of filling the grid; the hero view added to the same node wraps
    // it, so the section must be created first.
    auto& section = grid.GetNode().AddComponent<UIUnitCardSection>(
        grid, UnitCardTileFactory(systems), systems.unitCardSystem, systems.rarityConfig, systems.navigation);
    return grid.GetNode().AddComponent<UIHeroUnitCardInventoryView>(section);
}

}  // namespace quorvane
