/*
 * Assembles the node trees of the battle's interface pieces in code. Each builder creates its
 * pictures, texts and panels under the given parent, places them, and adds the view component
 * last, because the component takes references to the finished parts. The builders keep no state
 * and leave the changing texts empty for the components to fill. The damage statistics go one step
 * further: their rows are not built here but through a callback handed to the view.
 */
#include "ui/battle/battle_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_building_damage_stats.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/battle/ui_wave_progress.h"
#include "ui/battle/ui_wave_text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <string>

namespace quorvane {

UIBossHealthPoints& BuildBossHealthBar(Node& parent, const Theme& theme) {
    Node& root = AddRectChild(parent, "UIBossHealthPoints").SetSizeDelta({760, 84}).GetNode();
    kit::BarParts bar = kit::AddBar(root, "HealthSlider", theme, "icons/skull", 1, "");
    // The root's 760 by 84 decides the size, and the bar only stretches to it.
    bar.rect.Stretch();
    // In the enemy's red, so that it does not read as the army's health.
    bar.fill.GetNode().GetComponent<Image>()->SetSprite("ui/bar-fill?35a03a=b82a4a&6fd63c=f0484f");
    return root.AddComponent<UIBossHealthPoints>(root, bar);
}

// Makes two siblings under the parent, the counter and the preview popup. The popup is not a child
// of the counter, so it does not move with it; the component on the counter ties them together
// through its parts.
UIWaveText& BuildWaveText(Node& parent, const Theme& theme, WaveSystem& waves) {
    kit::ButtonParts counter = kit::AddButton(parent, "UIWaveText", theme, Ramp::Blue, {300, 110});
    counter.rect.SetPivot({0.5f, 0.5f});
    Image& icon = kit::AddPicture(counter.face.GetNode(), "WaveTypeIcon", "icons/swords");
    RectOf(icon).Place({0, 0.5f}, {60, 0}, {76, 76});
    Text& text = kit::AddText(counter.face.GetNode(), "WaveText", theme, "", TextRole::Heading);
    RectOf(text).Place({0.5f, 0.5f}, {40, 0}, {190, 90});
    UIButtonClick& toggle = counter.rect.GetNode().AddComponent<UIButtonClick>(counter.button);

    Image& popup = kit::AddPanel(parent, "WavePreviewPopup");
    // With the pivot on its top edge, the popup hangs down from the point where it is placed.
    RectOf(popup).SetPivot({0.5f, 1}).SetSizeDelta({420, 380});
    // Over the rest of the header, which it covers while open.
    RectOf(popup).SetDrawOrder(100);
    // Builds one preview row. Rows step down by 80 and are 72 high, which leaves 8 between them:
    // the offsets run -70, -150, -230 and -310. A fifth row would need a taller popup than 380.
    auto element = [&](int i) {
        Node& row = AddRectChild(popup.GetNode(), "Wave" + std::to_string(i))
                        .Place({0.5f, 1}, {0, -70.0f - 80.0f * static_cast<float>(i)}, {360, 72})
                        .GetNode();
        Image& rowIcon = kit::AddPicture(row, "Icon", "icons/swords");
        RectOf(rowIcon).Place({0, 0.5f}, {40, 0}, {64, 64});
        Text& label = kit::AddText(row, "Label", theme, "", TextRole::Label);
        RectOf(label).Place({0.5f, 0.5f}, {30, 0}, {260, 64});
        return UIWavePreviewElement(row, rowIcon, label);
    };
    // Braced lists are evaluated left to right, so Wave0 to Wave3 are added to the popup in that
    // order; plain function arguments would give no such guarantee.
    return counter.rect.GetNode().AddComponent<UIWaveText>(
        UIWaveText::Parts{
            text, icon, popup.GetNode(), {element(0), element(1), element(2), element(3)}, toggle},
        waves);
}

UIWaveProgress& BuildWaveProgress(Node& parent, WaveSystem& waves) {
    RectTransform& root = AddRectChild(parent, "UIWaveProgress");
    Node& container = AddRectChild(root.GetNode(), "Container").Stretch().GetNode();
    // The component sits on the root, outside the container that starts hidden, so hiding the
    // container leaves the component's own node active.
    container.SetActive(false);
    return root.GetNode().AddComponent<UIWaveProgress>(container, waves);
}

UIRoundAnnouncer& BuildRoundAnnouncer(Node& parent, const Theme& theme) {
    Image& ribbon = kit::AddPicture(parent, "UIRoundAnnouncer", "ui/ribbon");
    RectOf(ribbon).SetSizeDelta({640, 200});
    // Placed on the ribbon itself, so that the group takes in both the ribbon and the text under
    // it.
    CanvasGroup& group = ribbon.GetNode().AddComponent<CanvasGroup>();
    Text& text = kit::AddText(ribbon.GetNode(), "RoundText", theme, "", TextRole::Title);
    RectOf(text).Place({0.5f, 0.5f}, {0, 18}, {520, 120});
    return ribbon.GetNode().AddComponent<UIRoundAnnouncer>(ribbon.GetNode(), text, group);
}

UIWaveAlertMessage& BuildWaveAlert(Node& parent, const Theme& theme) {
    Image& panel = kit::AddPanel(parent, "UIWaveAlertMessage");
    RectOf(panel).SetSizeDelta({760, 170});
    Image& icon = kit::AddPicture(panel.GetNode(), "AlertIcon", "icons/skull");
    RectOf(icon).Place({0, 0.5f}, {100, 0}, {110, 110});
    Text& message = kit::AddText(panel.GetNode(), "MessageText", theme, "", TextRole::Heading);
    RectOf(message).Place({0.5f, 0.5f}, {60, 0}, {540, 130});
    // The component is given the same node it sits on, so switching that node off switches off the
    // component's own node too.
    return panel.GetNode().AddComponent<UIWaveAlertMessage>(panel.GetNode(), icon, message);
}

namespace {

// The statistics' columns, in canvas units across the list: the card, what it dealt, what it took.
constexpr float kStatsRowHeight = 64;
constexpr float kStatsNameLeft = 84;
// Right edges, measured back from the right side of the parent, hence negative. With the width of
// 150 the dealt column runs from -340 to -190 and the taken column from -174 to -24, which leaves
// 16 between them.
constexpr float kStatsDealtRight = -190;
constexpr float kStatsTakenRight = -24;
constexpr float kStatsValueWidth = 150;

Text& AddStatsText(Node& parent, const char* name, const Theme& theme, const std::string& text,
                   TextAlign align, Color color) {
    Text& line = kit::AddText(parent, name, theme, text, TextRole::Label);
    // Works on a copy of the label role's style, so whatever is not set below keeps the theme's
    // value.
    TextStyle style = line.Style();
    style.align = align;
    style.color = color;
    style.outline = 0;
    style.dropShadow = 0;
    // The columns have fixed widths, so a long name or a large number shrinks instead of running
    // into its neighbour.
    style.overflow = TextOverflow::ShrinkToFit;
    line.SetStyle(style);
    return line;
}

// A value column, placed by its right edge.
void PlaceValueColumn(Text& text, float right) {
    // Anchored over the parent's full height, so the same call serves the heading of 56 and the
    // rows of 64. Both take their right edges from the shared constants, so a change there moves
    // titles and values together.
    RectOf(text)
        .SetAnchors({1, 0}, {1, 1})
        .SetPivot({1, 0.5f})
        .SetSizeDelta({kStatsValueWidth, 0})
        .SetAnchoredPosition({right, 0});
}

UIBuildingDamageStatsItem& BuildBuildingDamageStatsItem(Node& container, const Theme& theme) {
    Node& row =
        AddRectChild(container, "UIBuildingDamageStatsItem").SetSizeDelta({0, kStatsRowHeight}).GetNode();
    // The height is given again here for the layout that stacks the rows, beside the size set on
    // the rect.
    row.AddComponent<LayoutElement>().preferredHeight = kStatsRowHeight;
    Image& background = AddRectChild(row, "Background").Stretch().GetNode().AddComponent<Image>();
    background.SetColor(theme.cream.WithAlpha(0.07f));
    // The background is only a tint and should not catch touches.
    background.SetRaycastTarget(false);
    Image& icon = kit::AddPicture(row, "Icon", "icons/star");
    RectOf(icon).Place({0, 0.5f}, {16, 0}, {54, 54});
    Text& name = AddStatsText(row, "Name", theme, "", TextAlign::Left, theme.cream);
    // The right inset is the dealt column's left edge plus a margin, 190 + 150 + 10 = 350, so the
    // name ends before the numbers at any row width.
    RectOf(name).Stretch(kStatsNameLeft, 4, -kStatsDealtRight + kStatsValueWidth + 10, 4);
    Text& dealt = AddStatsText(row, "DamageDealt", theme, "", TextAlign::Right, theme.cream);
    PlaceValueColumn(dealt, kStatsDealtRight);
    Text& taken = AddStatsText(row, "DamageReceived", theme, "", TextAlign::Right, theme.cream);
    PlaceValueColumn(taken, kStatsTakenRight);
    return row.AddComponent<UIBuildingDamageStatsItem>(
        UIBuildingDamageStatsItem::Parts{icon, background, name, dealt, taken});
}

}  // namespace

UIBuildingDamageStatsView& BuildBuildingDamageStats(Node& parent, const Theme& theme,
                                                    const BuildingDamageTracker& tracker) {
    Image& well = kit::AddPanel(parent, "UIBuildingDamageStatsView", "ui/well");
    RectOf(well).Stretch();
    Node& root = well.GetNode();
    const Color muted = theme.cream.WithAlpha(0.6f);

    Node& heading = AddRectChild(root, "Heading")
                        .SetAnchors({0, 1}, {1, 1})
                        .SetPivot({0.5f, 1})
                        .SetSizeDelta({0, 56})
                        .GetNode();
    // The 340 equals the dealt column's 190 + 150 but is written out, so it has to be changed by
    // hand along with those constants.
    RectOf(AddStatsText(heading, "Building", theme, "Building", TextAlign::Left, muted))
        .Stretch(16, 0, 340, 0);
    PlaceValueColumn(AddStatsText(heading, "Dealt", theme, "Dealt", TextAlign::Right, muted),
                     kStatsDealtRight);
    PlaceValueColumn(AddStatsText(heading, "Taken", theme, "Taken", TextAlign::Right, muted),
                     kStatsTakenRight);

    // The inset of 60 keeps the list below the heading, which is 56 high.
    RectTransform& list = AddRectChild(root, "List").Stretch(6, 6, 6, 60);
    kit::ScrollColumnParts scroll = kit::AddScrollColumn(list.GetNode(), 0, {0, 0, 0, 0});

    // Lies over the list's area and is not hidden here; the view receives its node along with the
    // list's content.
    Text& empty =
        AddStatsText(root, "EmptyState", theme, "No building fought in this run", TextAlign::Center, muted);
    RectOf(empty).Stretch(20, 10, 20, 60);

    // The callback carries a pointer to the theme and can run after this function has returned, so
    // the theme must outlive the view's use of it.
    const Theme* look = &theme;
    return root.AddComponent<UIBuildingDamageStatsView>(
        [look](Node& container) -> UIBuildingDamageStatsItem& {
            return BuildBuildingDamageStatsItem(container, *look);
        },
        scroll.content.GetNode(), empty.GetNode(), tracker);
}

}  // namespace quorvane
