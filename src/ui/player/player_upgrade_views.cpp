/*
 * Builds the castle upgrades: the panel with its scrolling column of steps, the bubble that offers
 * a step for sale, and the button that opens the panel. The panel's builder makes the frame, the
 * viewport and the bubble, then gives the panel a callback that builds one step, and at the end
 * has the panel create its elements. The builders shape and wire the nodes; what they leave blank,
 * such as icons, prices and level numbers, goes to the components as parts.
 */
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/kit/ui_kit_companions.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_player_upgrade_element.h"
#include "ui/player/ui_player_upgrade_message.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

namespace quorvane {
namespace {

// One step: the connector down to the step below, the step's tile, its level star to the left, and the
// gold line that marks the last step of the level group reached.
UIPlayerUpgradeElement& BuildElement(Node& content, const std::string& name, const Theme& theme) {
    Node& node = AddRectChild(content, name).GetNode();
    const float h = UIPlayerUpgradesPanel::ELEMENT_HEIGHT;

    // Centred half a step below the tile's centre and one step long, so it ends at the centre of
    // the next tile: with a height of 200 it sits at -100 and runs from 0 to -200. The height is
    // the panel's constant, so a change there carries over.
    Node& connector = AddRectChild(node, "Line").Place({0.5f, 0.5f}, {0, -h / 2}, {30, h}).GetNode();
    connector.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& fill = AddRectChild(connector, "Fill");
    Image& fillImage = fill.GetNode().AddComponent<Image>();
    fillImage.SetColor(theme.GetRamp(Ramp::Green).base);
    fillImage.SetRaycastTarget(false);

    Node& required = AddRectChild(node, "LevelLine").Place({0.5f, 1}, {0, 0}, {900, 10}).GetNode();
    Image& requiredImage = required.AddComponent<Image>();
    requiredImage.SetColor(theme.GetRamp(Ramp::Gold).base);
    requiredImage.SetRaycastTarget(false);
    required.SetActive(false);

    kit::ButtonParts tile = kit::AddButton(node, "MessageButton", theme, Ramp::Blue, {190, 190});
    tile.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    Image& icon = kit::AddPicture(tile.face.GetNode(), "Icon", "");
    RectOf(icon).Place({0.5f, 0.55f}, {0, 0}, {130, 130});
    // Not bought yet: the tile dimmed, with a padlock in its corner.
    Image& inactive = kit::AddPanel(tile.face.GetNode(), "Inactive", "ui/well");
    inactive.SetColor(Color::White().WithAlpha(0.6f));
    // Covers the tile's face, so with raycasts on it would take the taps from the tile's button.
    inactive.SetRaycastTarget(false);
    RectOf(inactive).Stretch(6, 16, 6, 6);
    RectOf(kit::AddPicture(inactive.GetNode(), "Padlock", "icons/lock")).Place({1, 0}, {-24, 28}, {56, 56});
    RectTransform& badge = kit::AddBadge(tile.rect.GetNode(), theme);
    badge.GetNode().SetActive(false);

    // The star spans -325 to -175 from the centre and the 190 wide tile starts at -95, which
    // leaves 80 between them.
    Node& levelContainer = AddRectChild(node, "Level").Place({0.5f, 0.5f}, {-250, 0}, {150, 150}).GetNode();
    // A white star, tinted steel until its level is reached and gold from then on.
    Image& levelIcon =
        kit::AddPicture(levelContainer, "Star", "icons/star?ffcb30=ffffff&f0931c=c6c5dc&fff09a=ffffff");
    RectOf(levelIcon).Stretch();
    levelIcon.SetColor(theme.GetRamp(Ramp::Grey).base);
    Text& levelText = kit::AddText(levelContainer, "Number", theme, "", TextRole::Number);
    RectOf(levelText).Stretch(30, 30, 30, 36);
    Text& caption = kit::AddText(levelContainer, "Caption", theme, "Level", TextRole::Label);
    RectOf(caption).Place({0.5f, 0}, {0, -10}, {170, 44});

    // Filled by position, in the order of the struct's fields. The click component is added in
    // passing, on the tile's own node.
    UIPlayerUpgradeElement::Parts parts{icon,
                                        connector,
                                        fill,
                                        required,
                                        inactive.GetNode(),
                                        levelContainer,
                                        levelText,
                                        levelIcon,
                                        badge.GetNode(),
                                        tile.rect.GetNode().AddComponent<UIButtonClick>(tile.button),
                                        theme.GetRamp(Ramp::Gold).base};
    return node.AddComponent<UIPlayerUpgradeElement>(parts);
}

UIPlayerUpgradeMessage& BuildMessage(Node& parent, const Theme& theme, const UpgradesPanelSystems& systems) {
    Image& paper = kit::AddPanel(parent, "UIPlayerUpgradeMessage", "ui/panel-paper");
    RectTransform& bubble = RectOf(paper);
    // The pivot is at the bottom centre, so a position set on the bubble is that of its lower
    // edge, and the 300 of height rise from it.
    bubble.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0}).SetSizeDelta({640, 300});
    bubble.SetDrawOrder(650);
    // A copy, so the changes below don't reach the theme.
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.ink;
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(paper.GetNode(), "Description")
                            .Place({0.5f, 1}, {0, -30}, {560, 110})
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);
    kit::ButtonParts buy = kit::AddButton(paper.GetNode(), "UpgradeButton", theme, Ramp::Green, {340, 120});
    buy.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 34});
    Image& priceIcon = kit::AddPicture(buy.face.GetNode(), "PriceIcon", "");
    // On a face 340 wide the icon spans 35 to 105, just short of the price text, which starts at
    // 110.
    RectOf(priceIcon).Place({0.5f, 0.58f}, {-100, 0}, {70, 70});
    Text& price = kit::AddText(buy.face.GetNode(), "Price", theme, "", TextRole::Number);
    RectOf(price).Stretch(110, 20, 20, 8);
    UIButtonClick& click = buy.rect.GetNode().AddComponent<UIButtonClick>(buy.button);
    // Takes the same place as the buy button: 44 to 134 above the paper's lower edge against the
    // button's 34 to 154, so the two would overlap if shown together. Its anchors span the paper,
    // so a width of -60 means 640 - 60 = 580.
    Text& requirement = kit::AddText(paper.GetNode(), "Requirement", theme, "", TextRole::Heading);
    RectOf(requirement)
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({-60, 90})
        .SetAnchoredPosition({0, 44});

    // A refused tap says why, in a bubble over the button.
    RectTransform& refusal = kit::AddPill(paper.GetNode(), "RefusalMessage", theme, "", TextRole::Sentence);
    // Relies on the kit's pill having an Image on its own node and a Text on a child named "Text";
    // both are used without a null check, so the names and layout there must stay.
    refusal.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // The pill's top sits on the paper's lower edge, so it hangs 80 down below the paper.
    refusal.SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetSizeDelta({600, 80}).SetAnchoredPosition({0, 0});
    Text& refusalText = *refusal.GetNode().Find("Text")->GetComponent<Text>();
    auto& message = refusal.GetNode().AddComponent<UIButtonMessage>(
        refusalText, refusal.GetNode().AddComponent<CanvasGroup>());
    refusal.GetNode().SetActive(false);
    click.SetButtonMessage(&message);

    paper.GetNode().AddComponent<UICloseOnOutsideClick>();
    paper.GetNode().SetActive(false);
    return paper.GetNode().AddComponent<UIPlayerUpgradeMessage>(
        UIPlayerUpgradeMessage::Parts{bubble, click, priceIcon, price, description, &requirement},
        systems.upgrades, systems.level, systems.describe);
}

}  // namespace

UIPlayerUpgradesPanel& BuildPlayerUpgradesPanel(Node& parent, const Theme& theme,
                                                const UpgradesPanelSystems& systems) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIPlayerUpgradesPanel", theme, {1000, 1480}, "Castle Upgrades");
    Node& body = frame.body.GetNode();
    RectTransform& viewport = AddRectChild(body, "Viewport").Stretch(0, 0, 0, 10);
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport.GetNode(), "Content");
    // Pinned to the viewport's top and as wide as it, with no height yet; with the pivot at the
    // top, added height extends it downwards.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    // A child of the viewport and not of the content, so scrolling the content doesn't carry it
    // along.
    UIPlayerUpgradeMessage& message = BuildMessage(viewport.GetNode(), theme, systems);

    // The callback keeps a reference to the theme and may be called after this function returns,
    // so the theme must outlive the panel.
    UIPlayerUpgradesPanel::Parts parts{
        frame.close,
        &frame.background,
        viewport,
        content,
        message,
        [&theme](Node& parentContent, const std::string& name) -> UIPlayerUpgradeElement& {
            return BuildElement(parentContent, name, theme);
        }};
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    auto& panel = frame.root.AddComponent<UIPlayerUpgradesPanel>(
        std::move(parts), UIPlayerUpgradesPanel::Systems{systems.config, systems.upgrades, systems.level});
    // Needs the component with its parts in place, so it comes last; the caller gets a panel whose
    // elements were already requested.
    panel.CreateElements();
    return panel;
}

RectTransform& BuildPlayerUpgradesButton(Node& parent, const Theme& theme, PlayerUpgradesSystem& upgrades,
                                         UIPlayerUpgradesPanel& panel) {
    kit::ButtonParts button = kit::AddButton(parent, "PlayerUpgradesButton", theme, Ramp::Blue, {150, 150});
    RectOf(kit::AddPicture(button.face.GetNode(), "Icon", "icons/shield"))
        .Place({0.5f, 0.58f}, {0, 0}, {104, 104});
    Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, "Upgrades", TextRole::Label);
    RectOf(label).Place({0.5f, 0}, {0, 4}, {200, 48});
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    button.rect.GetNode().AddComponent<UIPlayerUpgradeAlert>(badge.GetNode(), upgrades);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The handle, unlike a raw pointer, gives null once the panel is destroyed, and a tap then
    // does nothing. The connection isn't kept, so the handler can't be disconnected through it
    // later.
    click.OnClick()
        .Connect([panel = Handle<UIPlayerUpgradesPanel>(&panel)] {
            if (UIPlayerUpgradesPanel* alive = panel.Get())
                alive->OpenPopup();
        })
        .Release();
    return button.rect;
}

}  // namespace quorvane
