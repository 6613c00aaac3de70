#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"

namespace quorvane {
namespace {

Image& Scenery(Node& parent, std::string name, std::string sprite, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size) {
    Image& image = kit::AddPicture(parent, std::move(name), std::move(sprite));
    RectOf(image).Place(anchor, position, size);
    return image;
}

// The stage's island under a sky of rays and clouds: the castle the player defends, among its trees.
void BuildIsland(Node& page) {
    // The sky is drawn for the whole screen, so it is stretched over the page from edge to edge.
    AddRectChild(page, "Rays")
        .Stretch()
        .GetNode()
        .AddComponent<Image>("scenery/rays")
        .SetRaycastTarget(false);
    Scenery(page, "CloudLeft", "scenery/cloud", {0, 0.5f}, {170, 330}, {320, 130});
    Scenery(page, "CloudRight", "scenery/cloud", {1, 0.5f}, {-150, 420}, {280, 110});
    Scenery(page, "CloudLow", "scenery/cloud", {0, 0.5f}, {130, -260}, {300, 120});
    Scenery(page, "CloudLowRight", "scenery/cloud", {1, 0.5f}, {-140, -220}, {320, 130});
    Node& island = Scenery(page, "Island", "scenery/island", {0.5f, 0.5f}, {0, -40}, {800, 560}).GetNode();
    Scenery(island, "PineLeft", "props/pine", {0.5f, 1}, {-250, 150}, {170, 210});
    Scenery(island, "PineRight", "props/pine", {0.5f, 1}, {250, 140}, {160, 200});
    Scenery(island, "Castle", "buildings/castle", {0.5f, 1}, {0, 250}, {560, 410});
    Scenery(island, "TreeLeft", "props/tree", {0.5f, 1}, {-290, 70}, {170, 190});
    Scenery(island, "TreeRight", "props/tree", {0.5f, 1}, {290, 80}, {170, 190});
    Scenery(island, "Bush", "props/bush", {0.5f, 1}, {-190, -90}, {110, 80});
    Scenery(island, "Rock", "props/rock", {0.5f, 1}, {200, -100}, {90, 70});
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
    ribbon.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({760, 166})
        .SetAnchoredPosition({0, -370});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& stageName = kit::AddText(ribbon.GetNode(), "Name", theme, "", TextRole::Title);
    RectOf(stageName).Stretch(110, 44, 110, 20);
    RectTransform& lock = RectOf(kit::AddPicture(stage.GetNode(), "LockMark", "icons/lock"));
    lock.Place({0, 0.5f}, {-30, 0}, {64, 64});
    lock.GetNode().SetActive(false);
    // The stage selector's arrows, outside the ribbon's tails.
    auto arrow = [&](const char* name, const char* glyph, float x) -> UIButtonClick& {
        kit::ButtonParts button =
            kit::AddButton(page, name, theme, Ramp::Blue, {96, 96}, glyph, TextRole::Heading);
        button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({x, -236});
        return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    };
    UIButtonClick& back = arrow("BackButton", "<", -240);
    UIButtonClick& next = arrow("NextButton", ">", 240);

    // Two columns of floating buttons beside the island, between the stage's ribbon and its chests: the
    // daily rewards, the castle's own upgrades and the stage chests at the left; the free gift, where a
    // player looks for presents, the patrol and the daily streak at the right, with the offers' button.
    const auto column = [&page](const char* name, float x, int row) -> Node& {
        return AddRectChild(page, name)
            .Place({x < 0 ? 1.0f : 0.0f, 1}, {x, -470 - 170.0f * row}, {170, 200})
            .GetNode();
    };
    Node& dailyRewards = column("DailyRewards", 110, 0);
    Node& upgrades = column("Upgrades", 110, 1);
    Node& chestsButton = column("ChestsButton", 110, 2);
    // The gift's button is the tallest: it stands a little higher, clear of the patrol's.
    Node& gift = column("Gift", -110, 0);
    RectTransform& giftRect = *gift.GetComponent<RectTransform>();
    giftRect.SetAnchoredPosition(giftRect.AnchoredPosition() + glm::vec2(0, 36));
    Node& patrol = column("Patrol", -110, 1);
    Node& streak = column("Streak", -110, 2);
    // The quest chain's strip, between the stage's chests and Play.
    Node& quest = AddRectChild(page, "Quest").Place({0.5f, 0}, {0, 484}, {840, 100}).GetNode();
    Node& chests = AddRectChild(page, "StageChests").Place({0.5f, 0}, {0, 640}, {900, 300}).GetNode();

    kit::ButtonParts play = kit::AddButton(page, "PlayButton", theme, Ramp::Gold, {520, 216});
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 370});
    Text& label = kit::AddText(play.face.GetNode(), "Label", theme, "PLAY", TextRole::MainButton);
    RectOf(label).Stretch(20, 108, 20, 14);
    Image& energyIcon = kit::AddPicture(play.face.GetNode(), "Energy", "icons/energy");
    RectOf(energyIcon).Place({0.5f, 0}, {-34, 44}, {58, 58});
    Text& price = kit::AddText(play.face.GetNode(), "Price", theme, "", TextRole::Number);
    RectOf(price).Place({0.5f, 0}, {30, 44}, {90, 58});
    UIButtonClick& click = play.rect.GetNode().AddComponent<UIButtonClick>(play.button);
    // A locked stage greys the button out, so that it does not offer what its tap refuses.
    click.UseStateSprites(play.face, theme.ButtonSprite(Ramp::Gold), theme.ButtonSprite(Ramp::Grey));
    kit::AddRefusalBubble(click, theme, "");
    return {stageNumber, stageName, back,         next,   lock.GetNode(), click,  price,        energyIcon,
            gift,        upgrades,  chestsButton, chests, quest,          streak, dailyRewards, patrol};
}

}  // namespace quorvane
