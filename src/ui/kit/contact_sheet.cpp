#include "ui/kit/contact_sheet.h"

#include "battle/units/looks/unit_size.h"
#include "defs/buildings/base_building_data.h"
#include "defs/cards/hero_item_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/content/content_database.h"
#include "engine/content/node_template.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/rig_record.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_scenery.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr float kWidth = 1080;
constexpr float kTop = 170;     // under the page's title
constexpr float kBottom = 200;  // over the Next button
constexpr float kCastleZ = -5;

// The battle's board, 5 by 5 slots, and the castle before it: what a theme's pieces must leave clear.
constexpr float kBoardLeft = -5.3f, kBoardBottom = -2.9f, kSlotWidth = 2.12f, kSlotHeight = 1.76f;

struct Picture {
    std::string label;
    std::vector<std::string> sprites;  // drawn over each other in one square
    float scale = 1;
};

// One page in the canvas: its title, and its pictures in rows of `columns`, each over its label.
class PageBuilder {
  public:
    PageBuilder(Node& page, const Theme& theme) : _page(page), _theme(theme) {}

    // Rows of cells `cell` high from `top` down, each picture `picture` wide (times its scale) and standing
    // on its label at the bottom of its cell.
    void Grid(const std::vector<Picture>& pictures, int columns, float cell, float picture, float top) {
        const float width = kWidth / static_cast<float>(columns);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const float x = width * (static_cast<float>(i % columns) + 0.5f);
            const float bottom = top + cell * static_cast<float>(i / columns + 1);
            AddCell(pictures[i], x, bottom, width, picture);
        }
    }

  private:
    void AddCell(const Picture& picture, float x, float bottom, float width, float size) {
        const float side = size * picture.scale;
        const float labelHeight = 40;
        RectTransform& art = AddRectChild(_page, picture.label);
        // A rig's parts leave room around the unit in their square, so neighbouring squares may overlap.
        art.Place({0, 1}, {x, -(bottom - labelHeight - side / 2)}, {side, side}).SetPivot({0.5f, 0.5f});
        for (std::size_t i = 0; i < picture.sprites.size(); ++i)
            kit::AddPicture(art.GetNode(), "Part" + std::to_string(i), picture.sprites[i])
                .GetNode()
                .GetComponent<RectTransform>()
                ->Stretch();
        TextStyle style = _theme.Style(TextRole::Sentence);
        style.overflow = TextOverflow::ShrinkToFit;
        style.size = 24;
        AddRectChild(_page, picture.label + "Label")
            .Place({0, 1}, {x, -(bottom - labelHeight / 2)}, {width - 8, labelHeight})
            .SetPivot({0.5f, 0.5f})
            .GetNode()
            .AddComponent<Text>(picture.label, style)
            .SetRaycastTarget(false);
    }

    Node& _page;
    const Theme& _theme;
};

// A unit's own template may set its size; a unit built from its definition alone stands as its category has
// it.
float DrawnScale(const UnitData& unit) {
    if (const NodeTemplate* prefab = unit.Prefab())
        for (const ComponentTemplate& component : prefab->components)
            if (const auto* size = dynamic_cast<const UnitSize*>(component.prototype.get()))
                return size->Scale();
    return UnitSize::ScaleFor(unit.EnemyCategory());
}

std::vector<Picture> Units(const ContentDatabase& content) {
    std::vector<Picture> units;
    for (const UnitData* unit : content.All<UnitData>()) {
        if (unit->Rig() == nullptr)
            continue;
        units.push_back({unit->Title(), RigPartSprites(*unit->Rig()), DrawnScale(*unit)});
    }
    // The player's side first, then the enemies from the smallest: the bosses close the sheet.
    std::stable_sort(units.begin(), units.end(),
                     [](const Picture& a, const Picture& b) { return a.scale < b.scale; });
    return units;
}

// A building's title; one without a card of its own (the castle) goes by the last word of its guid.
std::string Label(const BaseBuildingData& building) {
    std::string name = building.Name();
    if (name != building.Guid())
        return name;
    name = name.substr(name.rfind('.') + 1);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<Picture> Buildings(const ContentDatabase& content) {
    std::vector<Picture> buildings;
    for (const BaseBuildingData* building : content.All<BaseBuildingData>())
        if (!building->Sprite().IsEmpty())
            buildings.push_back({Label(*building), {building->Sprite().name}});
    return buildings;
}

std::vector<Picture> Heroes(const ContentDatabase& content) {
    std::vector<Picture> heroes;
    for (const HeroItemData* hero : content.All<HeroItemData>())
        heroes.push_back({hero->Title(), {hero->Icon().name}});
    return heroes;
}

std::vector<Picture> Runes(const ContentDatabase& content) {
    std::vector<Picture> runes;
    for (const BaseGameplayUpgrade* upgrade : content.All<BaseGameplayUpgrade>())
        if (upgrade->Guid().rfind("rune", 0) == 0)
            runes.push_back({upgrade->Name(), {upgrade->Icon().name}});
    return runes;
}

// A theme's field as a battle lays it out, with the slots of the board and the castle standing on it.
void BuildThemeField(Node& field, const NodeTemplate& layout) {
    BuildBattleScenery(field, kCastleZ, &layout);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            Node& slot = field.AddChild("Slot" + std::to_string(row) + std::to_string(column));
            slot.SetLocalPosition({kBoardLeft + kSlotWidth * (static_cast<float>(column) + 0.5f), 0,
                                   kBoardBottom + kSlotHeight * (static_cast<float>(row) + 0.5f)});
            SpriteRenderer& sprite = slot.AddComponent<SpriteRenderer>("ui/slot");
            sprite.SetSize({kSlotWidth - 0.15f, kSlotHeight - 0.15f});
            sprite.SetPivot({0.5f, 0.5f});
            sprite.SetSortingOrder(-10);
        }
    Node& castle = field.AddChild("Castle");
    castle.SetLocalPosition({0, 0, kCastleZ});
    castle.SetLocalScale(1.1f);
    castle.AddComponent<SpriteRenderer>("buildings/castle");
}

// Shows one page at a time, the canvas's or a theme's field, and turns to the next on a tap.
class ContactSheet : public Component {
  public:
    struct Page {
        std::string title;
        Node* canvasPage;  // null for a field
        Node* field;       // null for a canvas page
    };
    ContactSheet(std::vector<Page> pages, Text& title, Button& next)
        : _pages(std::move(pages)), _title(title) {
        _connection = next.onClick.Connect([this] { Show((_current + 1) % _pages.size()); });
        Show(0);
    }

  private:
    void Show(std::size_t index) {
        _current = index;
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            if (_pages[i].canvasPage != nullptr)
                _pages[i].canvasPage->SetActive(i == index);
            if (_pages[i].field != nullptr)
                _pages[i].field->SetActive(i == index);
        }
        _title.SetText(_pages[index].title);
    }

    std::vector<Page> _pages;
    Text& _title;
    std::size_t _current = 0;
    Connection _connection;
};

}  // namespace

void BuildContactSheetScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();

    // Far enough out for a theme's second row of pieces down both sides.
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, 5.5f});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    camera.SetOrthographicSize(14.5f);

    Node& root = scene.CreateNode("UIContactSheet");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    std::vector<ContactSheet::Page> pages;
    auto canvasPage = [&](const std::string& title) -> Node& {
        Node& page = AddRectChild(root, title).Stretch().GetNode();
        page.AddComponent<Image>().SetColor(theme.GetRamp(Ramp::Panel).base);
        pages.push_back({title, &page, nullptr});
        return page;
    };

    const std::vector<Picture> units = Units(content);
    constexpr std::size_t kUnitsPerPage = 36;
    for (std::size_t first = 0; first < units.size(); first += kUnitsPerPage) {
        const std::vector<Picture> part(
            units.begin() + static_cast<std::ptrdiff_t>(first),
            units.begin() + static_cast<std::ptrdiff_t>(std::min(units.size(), first + kUnitsPerPage)));
        PageBuilder(canvasPage("Units " + std::to_string(first / kUnitsPerPage + 1)), theme)
            .Grid(part, 6, (1920 - kTop - kBottom) / 6, 180, kTop);
    }
    // Six across, in as many rows as the page holds.
    const std::vector<Picture> buildings = Buildings(content);
    const float rows = std::ceil(static_cast<float>(buildings.size()) / 6.0f);
    const float buildingCell = std::min(300.0f, (1920 - kTop - kBottom) / std::max(rows, 1.0f));
    PageBuilder(canvasPage("Buildings"), theme).Grid(buildings, 6, buildingCell, buildingCell * 0.62f, kTop);
    PageBuilder heroesAndRunes(canvasPage("Heroes and runes"), theme);
    heroesAndRunes.Grid(Heroes(content), 4, 260, 200, kTop);
    heroesAndRunes.Grid(Runes(content), 6, 190, 120, kTop + 560);

    const std::pair<const char*, const char*> themes[] = {{kMeadowLayout, "Meadow"},
                                                          {"template.layout_graveyard", "Graveyard"},
                                                          {"template.layout_desert", "Desert"},
                                                          {"template.layout_jungle", "Jungle"}};
    for (const auto& [guid, title] : themes)
        if (const NodeTemplate* layout = content.Find<NodeTemplate>(guid)) {
            Node& field = scene.CreateNode(layout->name);
            BuildThemeField(field, *layout);
            pages.push_back({title, nullptr, &field});
        }

    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();
    Text& title = kit::AddText(safe, "Title", theme, "", TextRole::Title);
    title.GetNode().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -80}, {900, 110});
    kit::ButtonParts next = kit::AddButton(safe, "NextButton", theme, Ramp::Blue, {260, 120}, "Next");
    next.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-40, 40});
    root.AddComponent<ContactSheet>(std::move(pages), title, next.button);
}

}  // namespace quorvane
