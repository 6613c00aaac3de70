#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"

namespace quorvane {
namespace {

RectTransform& RectOf(Component& component) {
    return *component.GetNode().GetComponent<RectTransform>();
}

Image& Scenery(Node& parent, std::string name, std::string sprite, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size) {
    Image& image = kit::AddPicture(parent, std::move(name), std::move(sprite));
    RectOf(image).Place(anchor, position, size);
    return image;
}

// The stage's island under a sky of rays and clouds: the castle the player defends, among its trees.
void BuildIsland(Node& page) {
    Image& rays = Scenery(page, "Rays", "scenery/rays", {0.5f, 0.5f}, {0, 80}, {1500, 1500});
    rays.SetColor(Color::White().WithAlpha(0.55f));
    Scenery(page, "CloudLeft", "scenery/cloud", {0, 0.5f}, {170, 330}, {320, 130});
    Scenery(page, "CloudRight", "scenery/cloud", {1, 0.5f}, {-150, 420}, {280, 110});
    Scenery(page, "CloudLow", "scenery/cloud", {0, 0.5f}, {130, -260}, {300, 120});
    Scenery(page, "CloudLowRight", "scenery/cloud", {1, 0.5f}, {-140, -220}, {320, 130});
    Node& island = Scenery(page, "Island", "scenery/island", {0.5f, 0.5f}, {0, -40}, {800, 560}).GetNode();
    Scenery(island, "PineLeft", "props/pine", {0.5f, 1}, {-250, -20}, {170, 210});
    Scenery(island, "PineRight", "props/pine", {0.5f, 1}, {250, -10}, {160, 200});
    Scenery(island, "Castle", "buildings/castle", {0.5f, 1}, {0, 60}, {540, 400});
    Scenery(island, "TreeLeft", "props/tree", {0.5f, 1}, {-300, -110}, {170, 190});
    Scenery(island, "TreeRight", "props/tree", {0.5f, 1}, {300, -100}, {170, 190});
    Scenery(island, "Bush", "props/bush", {0.5f, 1}, {-150, -190}, {110, 80});
    Scenery(island, "Rock", "props/rock", {0.5f, 1}, {170, -200}, {90, 70});
}

}  // namespace

HomePageParts BuildHomePage(Node& page, const Theme& theme) {
    BuildIsland(page);

    RectTransform& stage = kit::AddPill(page, "StageNumber", theme, "", TextRole::Label);
    stage.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({260, 76}).SetAnchoredPosition({0, -258});
    Text& stageNumber = *stage.GetNode().Find("Text")->GetComponent<Text>();
    TextStyle gold = stageNumber.Style();
    gold.color = theme.GetRamp(Ramp::Gold).base;
    stageNumber.SetStyle(gold);
    RectTransform& ribbon = AddRectChild(page, "StageTitle");
    ribbon.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({760, 166}).SetAnchoredPosition({0, -370});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& stageName = kit::AddText(ribbon.GetNode(), "Name", theme, "", TextRole::Title);
    RectOf(stageName).Stretch(110, 44, 110, 20);

    // The free gift stands at the island's right, where a player looks for presents.
    Node& gift = AddRectChild(page, "Gift").Place({1, 1}, {-110, -560}, {170, 200}).GetNode();

    kit::ButtonParts play = kit::AddButton(page, "PlayButton", theme, Ramp::Gold, {500, 196});
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 370});
    Text& label = kit::AddText(play.face.GetNode(), "Label", theme, "PLAY", TextRole::MainButton);
    RectOf(label).Stretch(20, 92, 20, 8);
    RectOf(kit::AddPicture(play.face.GetNode(), "Energy", "icons/energy")).Place({0.5f, 0}, {-34, 66}, {56, 56});
    Text& price = kit::AddText(play.face.GetNode(), "Price", theme, "", TextRole::Number);
    RectOf(price).Place({0.5f, 0}, {26, 66}, {80, 56});
    UIButtonClick& click = play.rect.GetNode().AddComponent<UIButtonClick>(play.button);
    return {stageNumber, stageName, click, price, gift};
}

}  // namespace quorvane
