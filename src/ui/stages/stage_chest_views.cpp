/*
 * Builds the stage chest widgets in code: a row of chest tiers, the popup that lists such rows,
 * and the menu button for the chests. Each builder creates the nodes first, hides what depends on
 * state, and then adds the controlling component with references to the finished parts. The popup
 * does not build its rows itself but hands its component a function that does. Systems are passed
 * through to the components; the builders here only lay things out and wire them up.
 */
#include "ui/stages/stage_chest_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_kit_companions.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/stages/ui_stage_chest_group_element.h"
#include "ui/stages/ui_stage_chest_reward_button.h"
#include "ui/stages/ui_stage_info_panel.h"
#include "ui/stages/ui_stage_mode_tab_pair.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Tiers share the row's width, so that three or five fit alike.
constexpr glm::vec2 kElementSize{170, 250};

// Builds one tier under the row and returns its element, which gets the sprite sets and systems
// from the setup. The order of steps matters at the end: the parts must exist before the element
// can refer to them.
UIStageRewardElement& BuildTier(Node& row, int index, const Theme& theme, const StageChestRowSetup& setup) {
    RectTransform& rect = AddRectChild(row, fmt::format("UIStageRewardElement{}", index));
    rect.SetSize(kElementSize);
    Node& node = rect.GetNode();

    // The stretch of line to the next tier runs from this chest's middle to the next one's.
    RectTransform& line = AddRectChild(node, "Progress");
    // Anchors from 0.5 to 1.5 with no extra size make the line one tier wide at any width: on a
    // 170 wide tier it runs from 85 to 255. It meets the next chest's middle as long as the tiers
    // are equally wide and stand side by side.
    line.SetAnchors({0.5f, 1}, {1.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 22});
    // The tiers hang 74 below the row's top, so the line's middle lies at 224 and its 22 units
    // cover 213 to 235. That stays inside the row's well, which covers 213 to 243; move one and
    // the other must follow.
    line.SetAnchoredPosition({0, -150});
    line.GetNode().AddComponent<Image>("ui/bar-fill", ImageType::Sliced).SetRaycastTarget(false);

    Image& effect = kit::AddPicture(node, "OpenEffect", "fx/chest-glow");
    RectOf(effect).Place({0.5f, 1}, {0, 45}, {250, 250});  // centred on the chest
    RectOf(kit::AddPicture(effect.GetNode(), "SparkLeft", "fx/spark")).Place({0.2f, 0.8f}, {0, 0}, {54, 54});
    RectOf(kit::AddPicture(effect.GetNode(), "SparkRight", "fx/spark"))
        .Place({0.85f, 0.3f}, {0, 0}, {40, 40});
    kit::ButtonParts button = kit::AddButton(node, "ChestButton", theme, Ramp::Panel, {170, 150});
    // The button's face is made transparent, which leaves the chest picture as its visible part.
    button.face.SetColor(Color::Clear());
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -4});
    // The chest starts without a picture, since the one to show depends on the chest's look and
    // claim state.
    Image& chest = kit::AddPicture(button.rect.GetNode(), "Chest", "");
    RectOf(chest).Stretch(-10, -20, -10, 0);
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    badge.SetSizeDelta({56, 56}).SetAnchoredPosition({-14, -8});

    Text& requirement = kit::AddText(node, "Requirement", theme, "", TextRole::Label);
    requirement.SetFontSize(theme.sizes.label * 0.85f);
    // The text is 40 wider than its tier, 20 past each side, which gives longer requirements some
    // room: 210 on a 170 wide tier.
    RectOf(requirement).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({40, 84});

    // What the chest holds, over the row's neighbours.
    Image& preview = kit::AddPanel(node, "RewardPreview", "ui/well");
    RectOf(preview).Place({0.5f, 1}, {0, 150}, {380, 150});
    // At 380 on a 170 wide tier the preview reaches 105 past each side, so it needs a draw order
    // above the neighbouring tiers.
    RectOf(preview).SetDrawOrder(700);
    preview.SetRaycastTarget(false);
    // Left out of masking so that a scroll view's viewport round the row does not cut the preview
    // off.
    preview.SetMaskable(false);
    Node& container = AddRectChild(preview.GetNode(), "Rewards").Stretch(14).GetNode();
    container.AddComponent<Row>().SetSpacing(10).SetAlignment(Align::Center, Align::Center);

    // The parts are matched by position, and the last five are all nodes: swapping two of them
    // would still compile and make the element switch the wrong one.
    UIStageRewardElement::Parts parts{button.rect.GetNode().AddComponent<UIButtonClick>(button.button),
                                      chest,
                                      requirement,
                                      line.GetNode(),
                                      badge.GetNode(),
                                      effect.GetNode(),
                                      preview.GetNode(),
                                      container};
    // What depends on the tier's state starts hidden, so a tier that has not been given a state
    // shows none of it.
    line.GetNode().SetActive(false);
    effect.GetNode().SetActive(false);
    badge.GetNode().SetActive(false);
    preview.GetNode().SetActive(false);
    return node.AddComponent<UIStageRewardElement>(parts, setup.stageChestSystem, setup.spriteSets,
                                                   setup.createElement);
}

// The three names go in as locked, unlocked and claimed. The first two share the closed chest, so
// the picture alone does not tell them apart; only a claimed chest is open. The colours must bring
// their own leading "?".
StageChestSpriteSet Recoloured(const std::string& colours) {
    return {
        {"chests/wood-closed" + colours}, {"chests/wood-closed" + colours}, {"chests/wood-open" + colours}};
}

}  // namespace

StageChestSpriteSets DefaultStageChestSpriteSets() {
    // Wood with steel bands; blue with gold; the panel's dusk blue with steel; purple with gold.
    const std::string steel = "ffcb30=93a4c8&f0931c=65719c&fff09a=dbe6f5";
    // The steel pairs carry no mark of their own, so they can follow "?" directly or be joined
    // with "&" after other pairs. Gold and Legendary leave them out and thereby keep the bands
    // gold.
    return {{StageChestType::Default, Recoloured("?" + steel)},
            {StageChestType::Gold, Recoloured("?c47f42=3d9bff&874a2e=2468d6")},
            {StageChestType::Dark, Recoloured("?c47f42=4a5cc0&874a2e=2f3a86&" + steel)},
            {StageChestType::Legendary, Recoloured("?c47f42=a95cf5&874a2e=7236c9")}};
}

// Builds a row that fills its parent, with a fixed number of tier slots made up front. A
// selectable row also gets a button over its whole panel and a frame to mark it as picked;
// otherwise those two parts stay null.
UIStageChestGroupElement& BuildStageChestRow(Node& parent, const Theme& theme,
                                             const StageChestRowSetup& setup, int tierSlots,
                                             bool selectable) {
    Image& panel = kit::AddPanel(parent, "UIStageChestGroupElement");
    RectTransform& rect = RectOf(panel);
    rect.Stretch();
    Node& node = rect.GetNode();
    panel.SetRaycastTarget(false);

    Text& title = kit::AddText(node, "Title", theme, "", TextRole::Label);
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-60, 56})
        .SetAnchoredPosition({0, -14});
    // The line the tiers' stretches fill, under the chests.
    RectTransform& well = AddRectChild(node, "Line");
    // On a 1000 wide row the well runs from 120 to 880. Five equal tiers have their outer middles
    // at 100 and 900, three at about 167 and 833, so one pair of anchors serves both counts.
    well.SetAnchors({0.12f, 1}, {0.88f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({0, 30});
    well.SetAnchoredPosition({0, -228});
    well.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);

    RectTransform& tiers = AddRectChild(node, "Tiers");
    tiers.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, kElementSize.y})
        .SetAnchoredPosition({0, -74});
    // Widths are shared out and heights left alone: before any spacing, five tiers on a 1000 wide
    // row get 200 each and three get about 333, all of them 250 high.
    tiers.GetNode()
        .AddComponent<Row>()
        .ControlChildSize(true, false)
        .ExpandChildren(true, false)
        .SetAlignment(Align::Center, Align::Start);
    UIStageChestGroupElement::Parts parts{title, nullptr, nullptr, nullptr, {}};
    if (selectable) {
        // The row's button needs the panel to take pointer input again, which was turned off above
        // for rows that cannot be picked.
        panel.SetRaycastTarget(true);
        parts.groupButton = &node.AddComponent<UIButtonClick>(node.AddComponent<Button>());
        // A gold frame round the row: four edges, so that the row shows through.
        Node& frame = AddRectChild(node, "SelectionIndicator").Stretch(-6).GetNode();
        // In each edge the anchors span one axis and coincide on the other, where the size gives
        // the thickness. The first runs from {0, 1} to {1, 1} with size {0, 10}: the full width
        // along the top, 10 high.
        const struct {
            glm::vec2 min, max, size;
        } edges[] = {{{0, 1}, {1, 1}, {0, 10}},
                     {{0, 0}, {1, 0}, {0, 10}},
                     {{0, 0}, {0, 1}, {10, 0}},
                     {{1, 0}, {1, 1}, {10, 0}}};
        for (const auto& edge : edges) {
            // The pivot is the middle of the two anchors, which puts it on the frame's border and
            // makes the bar grow inwards: the top edge gets {0.5, 1} and reaches 10 down.
            RectTransform& bar = AddRectChild(frame, "Edge")
                                     .SetAnchors(edge.min, edge.max)
                                     .SetPivot((edge.min + edge.max) * 0.5f);
            bar.SetSizeDelta(edge.size).SetAnchoredPosition({0, 0});
            Image& gold = bar.GetNode().AddComponent<Image>();
            gold.SetColor(theme.GetRamp(Ramp::Gold).base);
            // The edges lie over the row and must not take the taps meant for its button.
            gold.SetRaycastTarget(false);
        }
        frame.SetActive(false);
        parts.selectionIndicator = &frame;
    }
    // A slot's index is both its place in chestElements and the number in its node's name, so the
    // order here must stay that of the row.
    for (int i = 0; i < tierSlots; ++i)
        parts.chestElements.push_back(&BuildTier(tiers.GetNode(), i, theme, setup));
    return node.AddComponent<UIStageChestGroupElement>(std::move(parts), setup.navigation);
}

namespace {

// A tab of the panel: grey with a grey name while off, blue while on, with its mark for a waiting tier on
// its corner.
Toggle& AddModeTab(Node& parent, const std::string& name, const Theme& theme, const std::string& label,
                   float x, Node*& alert) {
    RectTransform& rect = AddRectChild(parent, name).Place({0.5f, 1}, {x, 0}, {380, 110});
    Node& node = rect.GetNode();
    node.AddComponent<Image>(theme.ButtonSprite(Ramp::Grey), ImageType::Sliced);
    Toggle& toggle = node.AddComponent<Toggle>();
    // The grey face belongs to the tab itself and the blue one lies over it as the toggle's
    // checkmark, so switching on covers the grey without changing any sprite.
    Node& on = AddRectChild(node, "On").Stretch().GetNode();
    on.AddComponent<Image>(theme.ButtonSprite(Ramp::Blue), ImageType::Sliced).SetRaycastTarget(false);
    toggle.SetCheckmark(&on);
    Text& text = kit::AddText(node, "Label", theme, label, TextRole::Heading);
    RectOf(text).Stretch(16, 18, 16, 6);
    // The tab taps as a button does, and its name greys while the other is picked.
    node.AddComponent<UIToggleSound>(toggle, "tap");
    node.AddComponent<UIToggleTextColor>(toggle, text, Color::White(), Color::Hex("#4a5578"));
    // The mark is handed out through the reference parameter, because the panel and not the tab
    // switches it.
    alert = &kit::AddBadge(node, theme).GetNode();
    alert->SetActive(false);
    return toggle;
}

}  // namespace

// Builds the popup with its scroll area, its button and, when tabs is not null, the pair of mode
// tabs. Without tabs the pair and both alert marks are passed on as null.
UIStageInfoPanel& BuildStageInfoPanel(Node& parent, const Theme& theme, const StageChestRowSetup& setup,
                                      StageSystem& stageSystem, const StageModeTabsSetup* tabs) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIStageInfoPanel", theme, {1000, 1400}, "Stage Chests");
    // The lower inset of 170 clears the 140 high button by 30. The upper one of 130 clears the 110
    // high tabs by 20 and shrinks to 10 when there are none.
    RectTransform& viewport =
        AddRectChild(frame.body.GetNode(), "Viewport").Stretch(0, 170, 0, tabs != nullptr ? 130 : 10);
    UIStageModeTabPair* tabPair = nullptr;
    Node* normalAlert = nullptr;
    Node* hardAlert = nullptr;
    if (tabs != nullptr) {
        Node& row = AddRectChild(frame.body.GetNode(), "UIStageModeTabPair")
                        .Place({0.5f, 1}, {0, 0}, {800, 110})
                        .GetNode();
        ToggleGroup& group = row.AddComponent<ToggleGroup>();
        // At 200 either side of the middle and 380 wide, the tabs cover -390 to -10 and 10 to 390,
        // which leaves a gap of 20 and fits the 800 wide row.
        Toggle& normal = AddModeTab(row, "NormalTab", theme, "Normal", -200, normalAlert);
        Toggle& hard = AddModeTab(row, "HardTab", theme, "Hard", 200, hardAlert);
        Node& lock = RectOf(kit::AddPicture(hard.GetNode(), "HardTabLock", "icons/lock"))
                         .Place({0, 0.5f}, {20, 4}, {64, 64})
                         .GetNode();
        tabPair = &row.AddComponent<UIStageModeTabPair>(
            UIStageModeTabPair::Parts{group, normal, hard, tabs->hardModeFeatureData, &lock},
            UIStageModeTabPair::Systems{stageSystem, tabs->featureUnlockSystem, tabs->hardModeAlertSystem});
    }
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // The content is pinned to the viewport's top with no height yet. Its pivot is at the top too,
    // so any height it is given later grows downwards.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    kit::ButtonParts go = kit::AddButton(frame.body.GetNode(), "GoToStageButton", theme, Ramp::Gold,
                                         {520, 140}, "Go to Stage", TextRole::MainButton);
    go.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 70});
    UIButtonClick& goClick = go.rect.GetNode().AddComponent<UIButtonClick>(go.button);
    // The row function is kept beyond this call: it copies the setup but holds the theme by
    // reference, so the theme must outlive the panel, as must whatever the setup refers to.
    UIStageInfoPanel::Parts parts{frame.close,
                                  &frame.background,
                                  scroll,
                                  content,
                                  [&theme, setup](Node& rows) -> UIStageChestGroupElement& {
                                      // Rows of the popup can be picked and have five tier slots
                                      // each, whatever the number of tiers a stage fills.
                                      return BuildStageChestRow(rows, theme, setup, 5, true);
                                  },
                                  330,
                                  &goClick,
                                  go.label,
                                  tabPair,
                                  normalAlert,
                                  hardAlert};
    return frame.root.AddComponent<UIStageInfoPanel>(std::move(parts), stageSystem, setup.stageChestSystem);
}

// Builds the button and returns its rect without placing it, so the caller decides where it goes.
RectTransform& BuildStageChestRewardButton(Node& parent, const Theme& theme,
                                           StageChestSystem& stageChestSystem,
                                           UIMenuSceneNavigation& navigation) {
    kit::ButtonParts button =
        kit::AddButton(parent, "UIStageChestRewardButton", theme, Ramp::Blue, {150, 150});
    // The colours repeat the steel pairs of DefaultStageChestSpriteSets, so the icon looks like a
    // closed Default chest. A change of that look has to be made in both places.
    RectOf(kit::AddPicture(button.face.GetNode(), "Icon",
                           "chests/wood-closed?ffcb30=93a4c8&f0931c=65719c&fff09a=dbe6f5"))
        .Place({0.5f, 0.55f}, {0, 0}, {120, 120});
    Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, "Chests", TextRole::Label);
    // The label is 200 wide on a 150 wide button and so reaches 25 past each side.
    RectOf(label).Place({0.5f, 0}, {0, 4}, {200, 48});
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    button.rect.GetNode().AddComponent<UIStageChestRewardButton>(click, badge.GetNode(), stageChestSystem,
                                                                 navigation);
    return button.rect;
}

}  // namespace quorvane
