/*
 * Builds the node tree of the level-up panel in code and hands the finished widgets to the
 * components that drive them. BuildOfferPanelFrame lays down the ribbon, the card row, the reroll
 * slot and the peek button; BuildUpgradesPanel adds the dots, the reroll logic and the panel
 * itself around that frame. Cards are not built with the panel: it keeps a factory that calls
 * BuildUpgradeItem for the cards of a deal. Systems are not given here, so the Inject calls must
 * follow before the panel is opened.
 */
#include "ui/run/upgrades/upgrades_panel_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/run/upgrades/ui_peek_button.h"
#include "ui/run/upgrades/ui_reroll_all_cards.h"
#include "ui/run/upgrades/ui_upgrade_item.h"
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"
#include "ui/run/upgrades/ui_upgrades_panel.h"
#include "ui/run/upgrades/ui_upgrades_reroll.h"

#include <vector>

namespace quorvane {
namespace {

constexpr glm::vec2 kCardSize{320, 560};
// The tops and heights in BuildUpgradeItem are sized by this count, so raising it needs a new
// entry in both; a missing one would be zero.
constexpr int kDescriptionLines = 3;
// The most dots that can show: a sequence of eight picks still shows six.
constexpr int kProgressDots = 6;

}  // namespace

Text& AddOfferCardLine(Node& parent, const std::string& name, const Theme& theme, TextRole role, Color color,
                       glm::vec2 position, glm::vec2 size) {
    Text& text = kit::AddCardText(parent, name, theme, role, color);
    // Anchored at the top centre, so y is negative going down: -248 puts a line's top edge 248
    // below the card's top.
    RectOf(text).Place({0.5f, 1}, position, size);
    return text;
}

OfferPanelFrame BuildOfferPanelFrame(Node& root, const Theme& theme, const OfferPanelLook& look) {
    RectTransform& ribbon = AddRectChild(root, "Ribbon").Place({0.5f, 0.5f}, {0, look.ribbonY}, {820, 170});
    Image& ribbonImage = ribbon.GetNode().AddComponent<Image>("ui/ribbon");
    // The ribbon is decoration, so it lets presses through to what lies behind it.
    ribbonImage.SetRaycastTarget(false);
    Text& title = kit::AddText(ribbon.GetNode(), "Title", theme, look.title, TextRole::Title);
    RectOf(title).Stretch(80, 44, 80, 18);
    Text& subtitle = kit::AddText(root, look.subtitleName, theme, look.subtitle, TextRole::Heading);
    RectOf(subtitle).Place({0.5f, 0.5f}, {0, look.subtitleY}, {900, 70});

    RectTransform& row =
        AddRectChild(root, "Container").Place({0.5f, 0.5f}, {0, look.rowY}, {1040, look.rowHeight});
    Row& layout = row.GetNode().AddComponent<Row>();
    layout.SetSpacing(look.spacing);
    layout.SetAlignment(Align::Center, Align::Center);

    // The slot is 24 taller than the 130 of the reroll button in it, which leaves a strip for the
    // count below. That puts the button's centre at -442 + 12 = -430, level with the peek button.
    Node& rerollSlot =
        AddRectChild(root, "RerollSlot").Place({0.5f, 0.5f}, {-170, -442}, {420, 154}).GetNode();
    kit::ButtonParts peek = kit::AddButton(root, "UIPeekButton", theme, Ramp::Blue, {280, 120}, "Peek");
    peek.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({260, -430});
    // The peek acts while held, so it takes the press and the release itself: the kit's button on the
    // same node would take them first and only ever raise a click.
    peek.button.SetEnabled(false);
    UIPeekButton& peekButton = peek.rect.GetNode().AddComponent<UIPeekButton>();
    return {ribbonImage, subtitle, row, layout, rerollSlot, peekButton};
}

BaseUIUpgradesReroll::Parts BuildRerollButtonParts(Node& slot, const Theme& theme) {
    kit::ButtonParts button = kit::AddButton(slot, "RerollButton", theme, Ramp::Green, {420, 130}, "Reroll");
    button.rect.Stretch(0, 24, 0, 0);
    RectOf(*button.label).Stretch(92, 0, 96, 0);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Node& face = button.face.GetNode();
    RectOf(kit::AddPicture(face, "RerollIcon", "icons/reroll")).Place({0, 0.5f}, {18, 4}, {76, 76});
    Image& video = kit::AddPicture(face, "AdIcon", "icons/gift");
    // The ad, skip and free marks share the right end of the face, so they would cover one another
    // if shown together.
    RectOf(video).Place({1, 0.5f}, {-18, 4}, {76, 76});
    Image& skipIt = kit::AddPicture(face, "SkipItIcon", "icons/hourglass");
    RectOf(skipIt).Place({1, 0.5f}, {-18, 4}, {76, 76});
    Text& free = kit::AddText(face, "FreeText", theme, "Free", TextRole::Label);
    RectOf(free).Place({1, 0.5f}, {-8, 4}, {96, 60});
    Text& left = kit::AddText(button.rect.GetNode(), "RerollsRemainingText", theme, "", TextRole::Label);
    // The text hangs by its top edge, 2 below the button's bottom edge, in the strip the stretch
    // above keeps free.
    RectOf(left).SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetSizeDelta({300, 40}).SetAnchoredPosition(
        {0, -2});
    // The order matters: the ad, free and skip marks are passed alike as nodes, so swapping two
    // would still compile and show the wrong one.
    return {click, video.GetNode(), free.GetNode(), skipIt.GetNode(), left};
}

UIRerollAllCards& BuildRerollAllCardsButton(Node& slot, const Theme& theme) {
    // The component goes on the slot, one level above the button, so switching off the button's
    // node does not disable the component.
    return slot.AddComponent<UIRerollAllCards>(BuildRerollButtonParts(slot, theme));
}

UIUpgradeItem& BuildUpgradeItem(Node& container, const Theme& theme) {
    RectTransform& rect = AddRectChild(container, "UIUpgradeItem").SetSizeDelta(kCardSize);
    Node& node = rect.GetNode();
    // White holds until UIUpgradeItem::Construct gives the glow the rarity's colour, and stays if
    // there is no colour to give.
    Shadow& glow = node.AddComponent<Shadow>(Color::White(), glm::vec2{0, 0}, 28);
    node.AddComponent<Image>("ui/panel-paper", ImageType::Sliced);
    Button& button = node.AddComponent<Button>();

    // Top edges from the card's top: the icon, the name, the description lines and the hint.
    Image& iconWell = kit::AddPanel(node, "IconWell", "ui/well");
    RectOf(iconWell).Place({0.5f, 1}, {0, -56}, {180, 180});
    iconWell.SetRaycastTarget(false);
    Image& icon = kit::AddPicture(iconWell.GetNode(), "Icon", "icons/star");
    RectOf(icon).Stretch(18);

    Text& title = AddOfferCardLine(node, "Title", theme, TextRole::Heading, theme.ink, {0, -248}, {262, 62});
    // The lines keep to the title's width, inside the paper's frame.
    std::vector<Text*> lines;
    // Measured down from the card's top, the lines follow one another with small gaps: 316 to 410,
    // 414 to 456 and 458 to 500, then the hint from 504 to 542 in a card 560 high.
    const float tops[kDescriptionLines] = {-316, -414, -458};
    const float heights[kDescriptionLines] = {94, 42, 42};
    for (int i = 0; i < kDescriptionLines; ++i)
        lines.push_back(&AddOfferCardLine(node, "Description" + std::to_string(i), theme, TextRole::Sentence,
                                          theme.shade, {0, tops[i]}, {262, heights[i]}));
    Text& hint =
        AddOfferCardLine(node, "Hint", theme, TextRole::Label, Color::Hex("#8a6d4a"), {0, -504}, {262, 38});

    // The best pick: a gold tag over the card's top edge.
    Node& best = AddRectChild(node, "BestPick").Place({0.5f, 1}, {0, 24}, {220, 56}).GetNode();
    // The tag reaches from 24 above the card to 32 below its top edge, clear of the icon well,
    // which starts at 56. It takes no raycast, so a press on it can fall to the card's button.
    best.AddComponent<Image>(theme.ButtonSprite(Ramp::Gold), ImageType::Sliced).SetRaycastTarget(false);
    Text& bestText = kit::AddText(best, "Text", theme, "Best Pick", TextRole::Label);
    RectOf(bestText).Stretch(10, 8, 10, 4);
    RectTransform& newMark = kit::AddBadge(node, theme, "NEW");
    newMark.GetNode().SetName("NewMark");
    newMark.SetSizeDelta({96, 64});

    return node.AddComponent<UIUpgradeItem>(
        UIUpgradeItem::Parts{button, title, icon, std::move(lines), hint, best, &newMark.GetNode(), glow});
}

UpgradesPanelViews BuildUpgradesPanel(Node& safe, const Theme& theme) {
    RectTransform& rootRect = AddRectChild(safe, "UIUpgradesPanel").Stretch();
    rootRect.SetDrawOrder(3000);
    Node& root = rootRect.GetNode();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    Image& dimmer = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.72f));

    // Three cards fit the 1040-wide row: 3 x 320 + 2 x 24 = 1008.
    const OfferPanelFrame frame = BuildOfferPanelFrame(
        root, theme, {"Level Up!", "Subtitle", "Choose one upgrade", 520, 400, 20, kCardSize.y, 24});

    std::vector<UIUpgradeProgressItem> dots;
    RectTransform& dotsRow =
        AddRectChild(root, "UIUpgradeProgressIndicator").Place({0.5f, 0.5f}, {0, -310}, {600, 40});
    dotsRow.GetNode().AddComponent<Row>().SetSpacing(18).SetAlignment(Align::Center, Align::Center);
    for (int i = 0; i < kProgressDots; ++i) {
        Node& dot =
            AddRectChild(dotsRow.GetNode(), "Dot" + std::to_string(i)).SetSizeDelta({36, 36}).GetNode();
        dot.AddComponent<Image>("fx/dot").SetColor(theme.cream);
        // A dot needs a canvas group of its own, since the indicator marks its state by alpha
        // alone.
        dots.emplace_back(dot.AddComponent<CanvasGroup>());
        dot.SetActive(false);  // shown only for a sequence of two picks or more
    }
    auto& progress = dotsRow.GetNode().AddComponent<UIUpgradeProgressIndicator>(std::move(dots));

    UIUpgradesReroll& reroll =
        frame.rerollSlot.AddComponent<UIUpgradesReroll>(BuildRerollButtonParts(frame.rerollSlot, theme));

    // The factory runs at every deal, after this function has returned, so the theme must outlive
    // the panel.
    const Theme* look = &theme;
    auto& panel = root.AddComponent<UIUpgradesPanel>(
        UIUpgradesPanel::Parts{
            [look](Node& container) -> UIUpgradeItem& { return BuildUpgradeItem(container, *look); },
            frame.row, frame.layout, group, frame.peekButton},
        UIUpgradesPanel::Settings{});
    // Built hidden; Open switches the node on after dealing the first cards, and that enabling is
    // what connects the peek button and lays out the dots.
    root.SetActive(false);
    return {panel, progress, frame.rerollSlot, reroll};
}

}  // namespace quorvane
