/*
 * Builds the economy simulator's result screen: one scrolling timeline, five chart pages, four
 * collection pages and a tab for each page. The timeline comes first, because every page body
 * copies its content rect and so moves with it. InstallSimulationGraphs has to run before
 * BuildSimulationInterface, which resolves the bound graph systems, injects them and hands them to
 * the chart views. The collection views get the simulation directly, along with factories for
 * their columns and items. Sizing the timeline and initializing the five systems wait for the
 * returned initializeGraphs, because the width depends on how many records the simulation holds.
 */
#include "app/scenes/economy_simulation_scene_interface.h"

#include "defs/cards/hero_config.h"
#include "defs/items/rarity.h"
#include "defs/player/player_upgrades_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item_data.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_collection_pages.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_graph_pages.h"
#include "tools/economy/simulation_graph_widgets.h"
#include "tools/economy/simulation_page_frame.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace quorvane {
namespace {

// The page geometry, in units of the 1920x1080 landscape canvas.
constexpr float kTimelineHeight = 190;
// The gap between the timeline's columns and the plot above them: a chart starts 190 + 40 = 230
// units above the bottom of its content.
constexpr float kChartBottomMargin = 40;
// The width of one recorded attempt. The timeline's columns, the collection columns and the total
// content width all use it, and they line up only while they share this one value.
constexpr float kStepWidth = 150;

// The pages' shared frame and its pieces.
using namespace SimulationPageFrame;

// The time line's content, which every page copies, and the chart area of the time line.
struct Timeline {
    // References to nodes of the scene, so the struct can be a local of the builder and still be
    // copied from or pointed into.
    RectTransform& content;
    RectTransform& chartArea;
    Node& columns;
};

// The margins leave room for the axis on the left, the legend on the right, and the tabs and
// header at the top. AddPageFrame uses the same side and header margins, with the tab height taken
// off by the parent of the pages, so that a page's body lies over this viewport.
Timeline AddTimeline(Node& safe) {
    RectTransform& viewport = AddRectChild(safe, "Timeline");
    viewport.Stretch(kAxisWidth, 0, kLegendWidth, kTabHeight + kHeaderHeight);
    // The whole band takes drags, so the chart above the columns scrolls them too.
    viewport.GetNode().AddComponent<Image>().SetColor(PageColor());
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    scroll.SetAxes(true, false);
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // Anchored to the left edge over the full height, so the x of the size delta is the whole
    // width. One step is only a starting value; initializeGraphs replaces it.
    content.SetAnchors({0, 0}, {0, 1})
        .SetPivot({0, 0})
        .SetSizeDelta({kStepWidth, 0})
        .SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    RectTransform& strip = AddRectChild(content.GetNode(), "Columns");
    strip.SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetSizeDelta({0, kTimelineHeight});
    strip.GetNode().AddComponent<Image>().SetColor(PanelColor());
    // The strip lies over the viewport's own image. As it takes no pointer hits itself, a drag
    // that starts on the columns still reaches the scroll view.
    strip.GetNode().GetComponent<Image>()->SetRaycastTarget(false);
    strip.GetNode().AddComponent<Row>().SetAlignment(Align::Start, Align::End);
    RectTransform& chartArea = AddRectChild(content.GetNode(), "ChartArea");
    // The bottom and top margins have to equal those in AddChartPage, or the plot area given to
    // the graph view and the one a page draws in would no longer match.
    chartArea.SetPivot({0, 0}).Stretch(0, kTimelineHeight + kChartBottomMargin, 0, kChartTopMargin);
    return {content, chartArea, strip.GetNode()};
}

// A page whose body scrolls with the time line.
struct PageFrame : SimulationPageFrame::Page {
    // The node that moves sideways, not the fixed viewport around it. Charts and collection
    // columns go under it; the axis, legend and header stay outside and keep their place.
    Node& body;
};

// The page body has no scroll view of its own. Its viewport only clips, and its content takes its
// rect from the timeline, so a single scroll position serves every page and survives a change of
// tab.
PageFrame AddPageFrame(Node& pages, std::string name, const Theme& theme, Timeline& timeline) {
    SimulationPageFrame::Page page =
        SimulationPageFrame::AddPage(pages, std::move(name), theme, kTimelineHeight + kChartBottomMargin);
    Node& viewport =
        AddRectChild(page.page, "Body").Stretch(kAxisWidth, 0, kLegendWidth, kHeaderHeight).GetNode();
    // The content grows far wider than the window, and without the clip its columns would run over
    // the axis and the legend.
    viewport.AddComponent<RectClip>();
    Node& content = AddRectChild(viewport, "Content").SetPivot({0, 0}).GetNode();
    content.AddComponent<RectTransformDuplicate>(timeline.content);
    return {page, content};
}

// The plot area sits in the scrolling body, while the axis, legend and header passed along with it
// come from the fixed frame. The chart therefore scrolls under a value axis that stays in view.
SimulationChartParts AddChartPage(PageFrame& frame, const Theme& theme) {
    Node& area = AddRectChild(frame.body, "ChartArea")
                     .SetPivot({0, 0})
                     .Stretch(0, kTimelineHeight + kChartBottomMargin, 0, kChartTopMargin)
                     .GetNode();
    return SimulationGraphWidgets::AddChart({area, frame.axis, frame.legend, frame.header}, theme);
}

// The collection pages: columns as wide as the time line's, above it.

constexpr glm::vec2 kItemCell{46, 62};

// The row starts directly at the timeline's top, 190 units up, without the 40 units a chart leaves
// free below it. Columns are packed from the left with no spacing set, as on the timeline, so the
// n-th column of both covers the same stretch of the content.
Node& AddCollectionColumns(PageFrame& frame) {
    Node& columns =
        AddRectChild(frame.body, "Columns").SetPivot({0, 0}).Stretch(0, kTimelineHeight, 0, 0).GetNode();
    columns.AddComponent<Row>().SetAlignment(Align::Start, Align::Start);
    return columns;
}

// A column of the step's width with a line of text at its top and a grid of items under it.
struct CollectionColumn {
    Node& node;
    Text& heading;
    Node& items;
};

// The new column's name is made before the child is added and the shading after it, so the two see
// different child counts. The first column is called Column0 but is shaded with a count of 1.
CollectionColumn AddCollectionColumn(Node& parent, const Theme& theme) {
    RectTransform& rect = AddRectChild(parent, "Column" + std::to_string(parent.ChildCount()));
    rect.SetSizeDelta({kStepWidth, 0});
    rect.GetNode().AddComponent<LayoutElement>().preferredWidth = kStepWidth;
    // The count already includes this column: the first gives 1 and stays clear, the second gives
    // 2 and gets the faint white. Every other column is tinted this way.
    const bool odd = parent.ChildCount() % 2 == 0;
    rect.GetNode().AddComponent<Image>().SetColor(Color::Hex("#ffffff").WithAlpha(odd ? 0.05f : 0.0f));
    rect.GetNode().GetComponent<Image>()->SetRaycastTarget(false);
    Text& heading = AddLabel(rect.GetNode(), "Heading", theme, "", 26);
    // The anchors span the column's width, so -8 makes the heading 8 units narrower than the
    // column, 142 of 150. It covers the units from 6 to 46 below the top, and the items begin at
    // 50.
    RectOf(heading)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-8, 40})
        .SetAnchoredPosition({0, -6});
    Node& items = AddRectChild(rect.GetNode(), "Items").Stretch(0, 0, 0, 50).GetNode();
    // Three cells of 46 and two gaps of 2 take 142 units, which leaves 8 of the 150 for padding. A
    // wider cell or a fourth column would overflow the step.
    items.AddComponent<Grid>().SetCellSize(kItemCell).SetSpacing({2, 2}).SetColumns(3).SetPadding(
        {4, 4, 0, 0});
    return {rect.GetNode(), heading, items};
}

// A rarity without data in the config falls back to the plain card sprite, so the pages can still
// be built when an entry is absent.
SimulationCardSprites CardSprites(const RarityConfig& rarities) {
    const auto frame = [&rarities](RarityType type) {
        const RarityData* data = rarities.GetRarityData(type);
        return data != nullptr ? data->ItemFrame().name : std::string("ui/card");
    };
    // The values are matched to the struct's fields by position, so this order has to follow the
    // declaration of SimulationCardSprites.
    return {frame(RarityType::COMMON), frame(RarityType::RARE), frame(RarityType::EPIC)};
}

// A card: its background, the picture over it and the level under it.
template <class Item>
Item& AddCardItem(Node& parent, const Theme& theme, const SimulationCardSprites& cards) {
    // The 62 units of the cell are split into 44 for the card at the top and 18 for the level at
    // the bottom. The level's size delta of 4 makes its rect 50 wide, a little over the 46 of the
    // card, which gives longer numbers some room.
    RectTransform& rect = AddRectChild(parent, "Item");
    rect.SetSizeDelta(kItemCell);
    Image& background = kit::AddPicture(rect.GetNode(), "Card", cards.commonCard);
    RectOf(background)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 44})
        .SetAnchoredPosition({0, 0});
    Image& picture = kit::AddPicture(background.GetNode(), "Picture", "");
    RectOf(picture).Stretch(4);
    Text& level = AddLabel(rect.GetNode(), "Level", theme, "", 17);
    RectOf(level)
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({4, 18})
        .SetAnchoredPosition({0, 0});
    // Item has to be constructible from the background, the picture, the level and the sprites, in
    // that order. The picture and the level are created blank here and are left for the item to
    // fill, as is any frame other than the common one.
    return rect.GetNode().AddComponent<Item>(background, picture, level, cards);
}

// A slot holds two states on top of each other: a well with the faded icon of its type, and over
// it the equipped node with frame, item, type badge and level. The 84 units of height are 64 for
// the picture and 18 for the level, with 2 between them.
UISimulationEquipmentSlot& AddEquipmentSlot(Node& parent, const Theme& theme, const EquipmentTypeData& type) {
    RectTransform& rect = AddRectChild(parent, type.Guid());
    rect.SetSizeDelta({68, 84});
    Image& empty = kit::AddPanel(rect.GetNode(), "Empty", "ui/well");
    empty.SetRaycastTarget(false);
    RectOf(empty)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 64})
        .SetAnchoredPosition({0, 0});
    Image& mark = kit::AddPicture(empty.GetNode(), "Mark", type.Icon().name);
    RectOf(mark).Stretch(12);
    // Faded so that the icon reads as a placeholder for the kind of item and not as an item the
    // player holds.
    mark.SetAlpha(0.35f);
    Node& equipped = AddRectChild(rect.GetNode(), "Equipped").Stretch().GetNode();
    Image& frame = kit::AddPicture(equipped, "Frame", "");
    RectOf(frame)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 64})
        .SetAnchoredPosition({0, 0});
    Image& item = kit::AddPicture(frame.GetNode(), "Item", "");
    RectOf(item).Stretch(8);
    RectTransform& typeRect = AddRectChild(frame.GetNode(), "Type");
    typeRect.Place({1, 1}, {-10, -10}, {24, 24});
    Image& typeFrame = typeRect.GetNode().AddComponent<Image>("ui/badge");
    typeFrame.SetRaycastTarget(false);
    Image& typeImage = kit::AddPicture(typeRect.GetNode(), "Mark", "");
    RectOf(typeImage).Stretch(3);
    Text& level = AddLabel(equipped, "Level", theme, "", 17);
    RectOf(level)
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({4, 18})
        .SetAnchoredPosition({0, 0});
    // A slot begins empty. Everything that belongs to an item hangs under this node, so one switch
    // shows or hides all of it.
    equipped.SetActive(false);
    return rect.GetNode().AddComponent<UISimulationEquipmentSlot>(
        UISimulationEquipmentSlot::Parts{equipped, frame, item, typeFrame, typeImage, level});
}

// Appends its pages to the tabs in the order they are built: Cards, Heroes, Talents, Equipment.
// The caller turns each pair into a tab, so moving a block here also moves its tab.
Node& AddCollectionPages(Node& pages, const Theme& theme, Timeline& timeline, di::Container& container,
                         GameSimulationSystem& simulation, std::vector<std::pair<std::string, Node*>>& tabs) {
    const RarityConfig& rarities = container.Resolve<RarityConfig>();
    const SimulationCardSprites cards = CardSprites(rarities);
    // The header says what a column holds; the legend's place explains the columns.
    const auto label = [](PageFrame& frame, const Theme& t, std::string text) {
        Text& title = AddLabel(frame.header, "Title", t, std::move(text), 30, TextAlign::Left);
        RectOf(title).Stretch(16, 0, 400, 0);
        frame.legendTitle.SetText("Columns");
        TextStyle style = t.Style(TextRole::Sentence);
        style.size = 26;
        style.align = TextAlign::Left;
        style.verticalAlign = TextVerticalAlign::Top;
        Text& note = frame.legend.AddComponent<Text>(
            "One column per attempt, lined up with the timeline below: what the player held once it was "
            "played.",
            style);
        note.SetRaycastTarget(false);
    };

    PageFrame cardFrame = AddPageFrame(pages, "CardsPage", theme, timeline);
    label(cardFrame, theme, "Unlocked unit cards by first unlock, with the average level index");
    Node& cardColumns = AddCollectionColumns(cardFrame);
    // The factories outlive this function inside the view, so they copy the sprites, which are a
    // local here, and refer only to the theme, which comes from the container.
    cardFrame.page.AddComponent<UISimulationUnitCardGraphView>(
        cardFrame.body, cardColumns,
        [&theme, cards](Node& parent) -> UISimulationUnitCardUpgradeSnapshot& {
            CollectionColumn column = AddCollectionColumn(parent, theme);
            Node* items = &column.items;
            return column.node.AddComponent<UISimulationUnitCardUpgradeSnapshot>(
                column.items, column.heading,
                [&theme, cards, items](Node& holder) -> UISimulationHeroUpgradeItem& {
                    (void)items;
                    return AddCardItem<UISimulationHeroUpgradeItem>(holder, theme, cards);
                });
        },
        simulation);
    tabs.emplace_back("Cards", &cardFrame.page);

    PageFrame heroFrame = AddPageFrame(pages, "HeroesPage", theme, timeline);
    label(heroFrame, theme, "Unlocked heroes with the units' upgrade power");
    Node& heroColumns = AddCollectionColumns(heroFrame);
    heroFrame.page.AddComponent<UISimulationHeroGraphView>(
        heroColumns,
        [&theme, cards](Node& parent) -> UISimulationHeroUpgradeSnapshot& {
            CollectionColumn column = AddCollectionColumn(parent, theme);
            return column.node.AddComponent<UISimulationHeroUpgradeSnapshot>(
                column.items, column.heading, [&theme, cards](Node& holder) -> UISimulationHeroUpgradeItem& {
                    return AddCardItem<UISimulationHeroUpgradeItem>(holder, theme, cards);
                });
        },
        simulation, container.Resolve<HeroConfig>());
    tabs.emplace_back("Heroes", &heroFrame.page);

    PageFrame talentFrame = AddPageFrame(pages, "TalentsPage", theme, timeline);
    label(talentFrame, theme, "Unlocked talents by first unlock");
    Node& talentColumns = AddCollectionColumns(talentFrame);
    talentFrame.page.AddComponent<UISimulationTalentCollectionGraphView>(
        talentFrame.body, talentColumns,
        [&theme, cards](Node& parent) -> UISimulationTalentCollectionSnapshot& {
            CollectionColumn column = AddCollectionColumn(parent, theme);
            // This snapshot takes no heading, so the shared column's one is switched off. The
            // items keep their offset of 50 from the top and stay level with those of the other
            // pages.
            column.heading.GetNode().SetActive(false);
            return column.node.AddComponent<UISimulationTalentCollectionSnapshot>(
                column.items, [&theme, cards](Node& holder) -> UISimulationTalentItem& {
                    return AddCardItem<UISimulationTalentItem>(holder, theme, cards);
                });
        },
        simulation);
    tabs.emplace_back("Talents", &talentFrame.page);

    // The slot types in the order of their kind.
    std::vector<const EquipmentTypeData*> types =
        container.Resolve<ContentDatabase>().All<EquipmentTypeData>();
    // The sort works on a local list of pointers, so the content database keeps its own order. The
    // order matters on screen, since slots are created in it.
    std::sort(types.begin(), types.end(),
              [](const EquipmentTypeData* a, const EquipmentTypeData* b) { return a->Type() < b->Type(); });
    PageFrame gearFrame = AddPageFrame(pages, "EquipmentPage", theme, timeline);
    label(gearFrame, theme, "Equipped items with the equipment coefficient");
    Node& gearColumns = AddCollectionColumns(gearFrame);
    // The type list is captured by value because it is a local of this function, and the factory
    // runs over it again for each column it makes.
    gearFrame.page.AddComponent<UISimulationEquipmentGraphView>(
        [&theme, types](Node& parent) -> UISimulationEquipmentElement& {
            CollectionColumn column = AddCollectionColumn(parent, theme);
            // Slots are larger than cards, so the shared grid is set up anew: two cells of 68 and
            // a gap of 4 take 140 of the 150 units. The padding set by AddCollectionColumn stays.
            column.items.GetComponent<Grid>()->SetCellSize({68, 84}).SetColumns(2).SetSpacing({4, 6});
            std::map<const EquipmentTypeData*, UISimulationEquipmentSlot*> slots;
            // Slots appear in the order they are added to the grid, which is that of the sorted
            // list. The map is ordered by pointer and serves only to find the slot of a type.
            for (const EquipmentTypeData* type : types)
                slots[type] = &AddEquipmentSlot(column.items, theme, *type);
            return column.node.AddComponent<UISimulationEquipmentElement>(std::move(slots), column.heading);
        },
        gearColumns, simulation, rarities);
    tabs.emplace_back("Equipment", &gearFrame.page);
    return pages;
}

}  // namespace

// Each type is bound as a single, so the instance that BuildSimulationInterface injects is the one
// its page views use and initializeGraphs later starts.
void InstallSimulationGraphs(di::Container& container) {
    container.Single<SimulationGraphDataFactory>();
    container.Single<SimulationInventoryGraphSystem>();
    container.Single<SimulationExperienceGraphSystem>();
    container.Single<SimulationPlayerUpgradesGraphSystem>();
    container.Single<SimulationEnergyGraphSystem>();
    container.Single<SimulationPlayerStatsGraphSystem>();
}

// Expects the theme, the platform, the simulation and the graph bindings in the container already.
// It can run before the simulation has any records, since the number of records is read only
// inside the returned function.
SimulationInterface BuildSimulationInterface(Scene& scene, di::Container& container,
                                             const SimulationConfig& config) {
    const Theme& theme = container.Resolve<Theme>();
    GameSimulationSystem& simulation = container.Resolve<GameSimulationSystem>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(PageColor());

    Node& root = scene.CreateNode("UISimulation");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetLandscape(true);
    root.AddComponent<SimulationHoverPointer>(container.Resolve<Platform>());
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    RectOf(AddPlain(safe, "Backdrop", PageColor())).Stretch();

    Timeline timeline = AddTimeline(safe);
    // The column template lives as long as the scene's container, which the graph systems read it from.
    auto element = std::make_shared<UISimulationGraphElementTemplate>(
        SimulationGraphWidgets::GraphElementTemplate(theme, {kStepWidth, kTimelineHeight}));
    UISimulationGraphHeaderView& header = timeline.columns.AddComponent<UISimulationGraphHeaderView>(
        SimulationGraphWidgets::LevelElementTemplate(theme), SimulationGraphWidgets::FeatureViewTemplate());
    UISimulationGraphView& graphView = timeline.columns.AddComponent<UISimulationGraphView>(
        timeline.columns, timeline.chartArea, header, simulation, *element);

    Node& pages = AddRectChild(safe, "Pages").Stretch(0, 0, 0, kTabHeight).GetNode();
    auto& inventory = container.Resolve<SimulationInventoryGraphSystem>();
    auto& experience = container.Resolve<SimulationExperienceGraphSystem>();
    auto& upgrades = container.Resolve<SimulationPlayerUpgradesGraphSystem>();
    auto& energy = container.Resolve<SimulationEnergyGraphSystem>();
    auto& stats = container.Resolve<SimulationPlayerStatsGraphSystem>();
    const auto& factory = container.Resolve<SimulationGraphDataFactory>();
    // All five systems are injected before any page is built, because the views and dropdowns
    // below receive them in their constructors.
    inventory.Inject(config, factory, *element, graphView);
    experience.Inject(config, factory, *element, graphView);
    upgrades.Inject(simulation, *element, graphView, container.Resolve<PlayerUpgradesConfig>());
    energy.Inject(simulation, *element, graphView);
    stats.Inject(simulation, *element, graphView);

    std::vector<SimulationPageFrame::Tab> tabs;

    PageFrame inventoryFrame = AddPageFrame(pages, "InventoryPage", theme, timeline);
    inventoryFrame.page.AddComponent<UISimulationInventoryGraphView>(AddChartPage(inventoryFrame, theme),
                                                                     inventory);
    Dropdown& items = AddDropdown(inventoryFrame.header, "ItemsDropdown", theme, 560, 320);
    inventoryFrame.page.AddComponent<UISimulationInventoryItemsDropdown>(items, inventory, config);
    Dropdown& mode = AddDropdown(inventoryFrame.header, "ModeDropdown", theme, 280, 260);
    inventoryFrame.page.AddComponent<UISimulationGraphModeDropdown>(mode, inventory);
    tabs.push_back({"InventoryTab", "Inventory", &inventoryFrame.page});

    PageFrame experienceFrame = AddPageFrame(pages, "ExperiencePage", theme, timeline);
    experienceFrame.page.AddComponent<UISimulationExperienceGraphView>(AddChartPage(experienceFrame, theme),
                                                                       experience);
    tabs.push_back({"ExperienceTab", "Experience", &experienceFrame.page});

    PageFrame upgradesFrame = AddPageFrame(pages, "UpgradesPage", theme, timeline);
    upgradesFrame.page.AddComponent<UISimulationPlayerUpgradesGraphView>(AddChartPage(upgradesFrame, theme),
                                                                         upgrades);
    tabs.push_back({"UpgradesTab", "Upgrades", &upgradesFrame.page});

    PageFrame energyFrame = AddPageFrame(pages, "EnergyPage", theme, timeline);
    energyFrame.page.AddComponent<UISimulationEnergyGraphView>(AddChartPage(energyFrame, theme), energy);
    tabs.push_back({"EnergyTab", "Energy", &energyFrame.page});

    PageFrame statsFrame = AddPageFrame(pages, "StatsPage", theme, timeline);
    statsFrame.page.AddComponent<UISimulationPlayerStatsGraphView>(AddChartPage(statsFrame, theme), stats);
    Dropdown& statChoice = AddDropdown(statsFrame.header, "StatsDropdown", theme, 280, 320);
    statsFrame.page.AddComponent<UISimulationPlayerStatsDropdown>(statChoice, stats);
    tabs.push_back({"StatsTab", "Player Stats", &statsFrame.page});

    std::vector<std::pair<std::string, Node*>> collections;
    AddCollectionPages(pages, theme, timeline, container, simulation, collections);
    // A collection's label also gives the tab's node name, so "Cards" becomes the node CardsTab
    // with the text Cards. These tabs follow the five chart tabs.
    for (const auto& [label, node] : collections)
        tabs.push_back({label + "Tab", label, node});

    SimulationPageFrame::AddTabs(safe, theme, tabs);

    SimulationInterface made;
    // A copy capture of a reference copies the object behind it. Pointers are taken instead, so
    // that the function below works on the scene's own nodes and on the live simulation.
    Node* canvas = &root;
    RectTransform* content = &timeline.content;
    const GameSimulationSystem* records = &simulation;
    // The function runs after this builder has returned. The systems captured by reference belong
    // to the container, and the shared pointer to the column template is copied, which keeps the
    // template alive as long as the function. A default capture takes only names the body uses, so
    // the otherwise idle mention of element is what brings it in.
    made.initializeGraphs = [=, &inventory, &experience, &upgrades, &energy, &stats]() {
        // The content is as wide as the columns, so the charts above them scroll as far.
        content->SetSizeDelta({kStepWidth * static_cast<float>(records->SnapshotRecords().size()), 0});
        // With 12 records the content has just become 12 * 150 = 1800 units wide. The layout is
        // rebuilt before the systems start, so that charts are made against the new width and not
        // the single step set at first.
        RebuildLayout(*canvas);
        (void)element;
        inventory.Initialize();
        experience.Initialize();
        upgrades.Initialize();
        energy.Initialize();
        stats.Initialize();
    };
    return made;
}

}  // namespace quorvane
