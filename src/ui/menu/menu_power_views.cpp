#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_power_change_floating.h"
#include "ui/menu/ui_power_text.h"

namespace quorvane {
namespace {

constexpr const char* kPowerIcon = "icons/swords";
constexpr const char* kArrowUp = "icons/arrow-up";
constexpr const char* kArrowDown = "icons/arrow-down";

// A pill with the power's swords at its left, its number, and the arrow of the last change at its right.
struct PowerPill {
    RectTransform& rect;
    Text& value;
    Image& arrow;
};

PowerPill AddPowerPill(Node& parent, const char* name, const Theme& theme, glm::vec2 size) {
    RectTransform& pill = kit::AddPill(parent, name, theme, "", TextRole::Number);
    pill.SetSizeDelta(size);
    RectOf(kit::AddPicture(pill.GetNode(), "Icon", kPowerIcon)).Place({0, 0.5f}, {34, 0}, {64, 64});
    Text& value = *pill.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(value).Stretch(70, 4, 60, 4);
    Image& arrow = kit::AddPicture(pill.GetNode(), "Arrow", kArrowUp);
    RectOf(arrow).Place({1, 0.5f}, {-34, 0}, {48, 48});
    return {pill, value, arrow};
}

}  // namespace

void BuildPowerViews(Node& homePage, Node& overlay, const Theme& theme, IPlayerPower& power,
                     ICardPackCohort& cohort) {
    // Left of the stage's name, under the player's level.
    PowerPill counter = AddPowerPill(homePage, "UIPowerText", theme, {300, 80});
    counter.rect.SetAnchor({0, 1}).SetPivot({0, 1}).SetAnchoredPosition({30, -196});
    counter.rect.GetNode().AddComponent<UIPowerText>(power, counter.value, counter.arrow, kArrowUp,
                                                     kArrowDown);

    // Under the header, over whatever page or popup raised the power; it never takes a tap.
    for (const bool isCohortB : {false, true}) {
        RectTransform& holder =
            AddRectChild(overlay, isCohortB ? "UIPowerChangeFloatingB" : "UIPowerChangeFloating");
        holder.Place({0.5f, 1}, {0, -230}, {340, 90});
        holder.SetDrawOrder(800);
        PowerPill element = AddPowerPill(holder.GetNode(), "Element", theme, {340, 90});
        element.rect.Stretch();
        CanvasGroup& group = element.rect.GetNode().AddComponent<CanvasGroup>();
        group.SetBlocksRaycasts(false);
        holder.GetNode().AddComponent<UIPowerChangeFloating>(
            isCohortB,
            UIPowerChangeFloating::Parts{element.value, group, element.arrow, kArrowUp, kArrowDown}, power,
            cohort);
    }
}

}  // namespace quorvane
