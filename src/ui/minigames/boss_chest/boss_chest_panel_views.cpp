/*
 * Builds the node trees for the boss chest's rune choice and hands their pieces to the components
 * that run them. One builder makes a single card; the other makes the whole panel and gives it a
 * function that calls the first whenever it needs a card. The panel comes back switched off,
 * together with its reroll.
 */
#include "ui/minigames/boss_chest/boss_chest_panel_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrade_item.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_reroll.h"
#include "ui/minigames/boss_chest/ui_icon_roller.h"
#include "ui/run/upgrades/ui_peek_button.h"
#include "ui/run/upgrades/upgrades_panel_views.h"

#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr glm::vec2 kCardSize{310, 540};
// Centred on the card's width, the frame leaves (310 - 210) / 2 = 50 at each side.
constexpr glm::vec2 kFrameSize{210, 210};
// Sizes the arrays of tops and heights below, where a greater count without new entries would
// leave the added lines at zero.
constexpr int kDescriptionLines = 3;
constexpr int kReelImages = 5;
const Color kVeil = Color::Hex("#241d4d");
const Color kMagic = Color::Hex("#a95cf5");

}  // namespace

UIBossChestUpgradeItem& BuildBossChestUpgradeItem(Node& container, const Theme& theme) {
    RectTransform& rect = AddRectChild(container, "UIBossChestUpgradeItem").SetSizeDelta(kCardSize);
    Node& node = rect.GetNode();
    Button& button = node.AddComponent<Button>();
    node.AddComponent<Image>().SetColor(Color::Clear());  // the whole card takes the tap

    Image& glow = kit::AddPicture(node, "BackgroundGlow", "fx/chest-glow");
    RectOf(glow).Place({0.5f, 1}, {0, 40}, {380, 380});
    // Decoration lets taps through, so that they reach the clear image on the card itself.
    glow.SetRaycastTarget(false);

    // The body, hidden until the icons are revealed.
    Node& body = AddRectChild(node, "CardContainer").Stretch().GetNode();
    // This group covers the body alone. The glow, frame and final icon are children of the card,
    // so hiding the body leaves them be.
    CanvasGroup& bodyGroup = body.AddComponent<CanvasGroup>();
    body.AddComponent<Image>("ui/panel-paper", ImageType::Sliced).SetRaycastTarget(false);
    Text& title = AddOfferCardLine(body, "Title", theme, TextRole::Heading, theme.ink, {0, -256}, {258, 60});
    // The lines keep to the title's width, inside the paper's frame.
    std::vector<Text*> lines;
    // Measured down from the card's top, each line starts at or just under the end of the one
    // before: -322 - 72 = -394, then -396 - 36 = -432.
    const float tops[kDescriptionLines] = {-322, -396, -432};
    const float heights[kDescriptionLines] = {72, 36, 36};
    for (int i = 0; i < kDescriptionLines; ++i)
        lines.push_back(&AddOfferCardLine(body, "Description" + std::to_string(i), theme, TextRole::Sentence,
                                          theme.shade, {0, tops[i]}, {258, heights[i]}));
    Text& hint =
        AddOfferCardLine(body, "Hint", theme, TextRole::Label, Color::Hex("#7236c9"), {0, -474}, {258, 34});
    RectTransform& newMark = kit::AddBadge(body, theme, "NEW");
    newMark.GetNode().SetName("NewMark");
    newMark.SetSizeDelta({96, 64});

    // The frame with the reel, above the body; the reel is clipped to it.
    Image& frame = kit::AddPanel(node, "IconContainer", "ui/rune-frame");
    // Spans 40 to 250 below the card's top, just above the title at 256.
    RectOf(frame).Place({0.5f, 1}, {0, -40}, kFrameSize);
    frame.SetRaycastTarget(false);
    // An inset of 18 leaves a window of 210 - 36 = 174, so the moving icons are cut off inside the
    // frame's border.
    Node& window = AddRectChild(frame.GetNode(), "Reel").Stretch(18).GetNode();
    window.AddComponent<RectClip>();
    std::vector<Image*> reel;
    for (int i = 0; i < kReelImages; ++i) {
        Image& icon = kit::AddPicture(window, "ReelIcon" + std::to_string(i), "icons/rune-vigour");
        RectOf(icon).SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({104, 104});
        icon.SetRaycastTarget(false);
        reel.push_back(&icon);
    }
    UIIconRoller& roller = window.AddComponent<UIIconRoller>(std::move(reel), UIIconRoller::Settings{});
    Image& finalIcon = kit::AddPicture(node, "FinalIcon", "icons/rune-vigour");
    // Shares the frame's centre, 62 + 83 = 40 + 105 = 145 below the card's top, but lies outside
    // the clipped window.
    RectOf(finalIcon).Place({0.5f, 1}, {0, -62}, {166, 166});
    finalIcon.SetRaycastTarget(false);

    return node.AddComponent<UIBossChestUpgradeItem>(
        UIBossChestUpgradeItem::Parts{roller, frame, finalIcon, glow.GetNode(), bodyGroup, title,
                                      std::move(lines), hint, &newMark.GetNode(), button},
        UIBossChestUpgradeItem::Settings{});
}

BossChestPanelViews BuildBossChestUpgradesPanel(Node& safe, const Theme& theme) {
    RectTransform& rootRect = AddRectChild(safe, "UIBossChestUpgradesPanel").Stretch();
    rootRect.SetDrawOrder(3000);
    Node& root = rootRect.GetNode();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    // The negative inset carries the veil 400 past the safe area on each side; added first, it
    // lies behind the rest.
    Image& veil = AddRectChild(root, "DissolveVeil").Stretch(-400).GetNode().AddComponent<Image>();
    veil.SetColor(kVeil.WithAlpha(0.84f));

    const OfferPanelFrame frame = BuildOfferPanelFrame(
        root, theme, {"Boss Chest", "SelectRuneSubtitle", "Choose a rune", 540, 410, 30, kCardSize.y, 22});
    frame.ribbon.SetColor(kMagic);
    // Made before the panel, which takes the same slot, so it gets the panel only through Inject
    // below.
    UIBossChestUpgradesReroll& reroll = frame.rerollSlot.AddComponent<UIBossChestUpgradesReroll>(
        BuildRerollButtonParts(frame.rerollSlot, theme));

    // The function is kept by the panel and outlives this call, so the theme must live as long as
    // cards are built.
    const Theme* look = &theme;
    UIBossChestUpgradesPanel::Parts parts{[look](Node& container) -> UIBossChestUpgradeItem& {
                                              return BuildBossChestUpgradeItem(container, *look);
                                          },
                                          frame.row,
                                          frame.layout,
                                          frame.subtitle.GetNode(),
                                          veil,
                                          group,
                                          frame.peekButton,
                                          frame.rerollSlot};
    parts.dissolveSound = {{"shimmer"}, 0.8f};
    parts.wheelSpinSound = {{"reel"}, 0.6f};
    parts.upgradeRevealSounds = {{{"chime_low"}, 0.8f}, {{"chime_mid"}, 0.8f}, {{"chime_high"}, 0.9f}};
    UIBossChestUpgradesPanel& panel =
        root.AddComponent<UIBossChestUpgradesPanel>(std::move(parts), UIBossChestUpgradesPanel::Settings{});
    reroll.Inject(panel);
    root.SetActive(false);
    return {panel, reroll};
}

}  // namespace quorvane
