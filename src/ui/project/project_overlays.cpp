/*
 * Builds the node tree of what lies over the project's scenes, on one canvas: the shared popups,
 * the reward overlays, the flying rewards, the toast, the ads panel, the tutorial mark and the
 * curtain. BuildProjectOverlays calls the builders one after another, and the order of the calls
 * gives the order of the siblings, later ones over earlier ones, except where a draw order is set.
 * Each builder makes its nodes first and then the component that refers to them. The finished
 * components go both to the UIProjectHolder on the root and to the caller.
 */
#include "ui/project/project_overlays.h"

#include "core/sound/sound_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/ads/ui_fake_ads_panel.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/menu/ui_fade_display.h"
#include "ui/menu/ui_notification.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/rewards/reward_display_order.h"
#include "ui/rewards/ui_item_message.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_floating_text.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/settings/ui_settings_popup.h"

#include <string>

namespace quorvane {
namespace {

// Kept at namespace scope because the toast is handed its address.
const SoundData kToastSound{{"tap"}, 1};

UIFadeDisplay& BuildCurtain(Node& root) {
    Node& node = AddRectChild(root, "UIFadeDisplay").Stretch().GetNode();
    // The image itself is solid black; the curtain's opacity lies in the group's alpha, which
    // starts at 0.
    node.AddComponent<Image>().SetColor(Color::Hex("#000000"));
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    node.SetActive(false);
    return node.AddComponent<UIFadeDisplay>(group, 0.3f, 0.3f);
}

UINotification& BuildToast(Node& safe, const Theme& theme) {
    RectTransform& root = AddRectChild(safe, "UINotification").Stretch();
    root.SetDrawOrder(5000);  // over every page and popup
    Node& node = root.GetNode();
    // The toast may lie over buttons, so it lets taps through to them.
    node.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Node& holder = AddRectChild(node, "Holder")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 0.5f})
                       .SetSizeDelta({0, 100})
                       .SetAnchoredPosition({0, -560})
                       .GetNode();
    RectTransform& pill = kit::AddPill(holder, "Message", theme, "", TextRole::Sentence);
    pill.GetNode().GetComponent<Image>()->SetSprite("ui/well");  // solid, so that it reads over anything
    pill.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({760, 84});
    // Relies on AddPill naming its label "Text", as BuildItemMessage does too.
    Text& text = *pill.GetNode().Find("Text")->GetComponent<Text>();
    UINotification& toast =
        node.AddComponent<UINotification>(*node.GetComponent<CanvasGroup>(), pill, text, &kToastSound);
    node.SetActive(false);
    return toast;
}

// A labelled row whose switch button shows "ON" or "OFF".
UIButtonClickSwitch& AddSwitchRow(Node& body, const Theme& theme, const std::string& name, float y) {
    // The name serves as the caption and as the start of both node names: "Sound" gives
    // "SoundLabel" and "SoundSwitcher". The y is measured from the body's top and is the switch's
    // own; the label is offset from it.
    Text& label = kit::AddText(body, name + "Label", theme, name, TextRole::Heading);
    RectOf(label).Place({0.5f, 1}, {-150, y + 40}, {360, 90});
    return kit::AddOnOffSwitch(body, name + "Switcher", theme, {220, 100}, {190, y});
}

UISettingsPopup& BuildSettingsPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UISettingsPopup", theme, {860, 820}, "Settings");
    Node& body = frame.body.GetNode();
    // The rows follow each other at steps of 130, so a further row would go at -480.
    UIButtonClickSwitch& sfx = AddSwitchRow(body, theme, "Sound", -90);
    UIButtonClickSwitch& music = AddSwitchRow(body, theme, "Music", -220);
    UIButtonClickSwitch& vibration = AddSwitchRow(body, theme, "Vibration", -350);
    kit::ButtonParts privacy =
        kit::AddButton(body, "PrivacyButton", theme, Ramp::Blue, {420, 110}, "PRIVACY");
    privacy.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 90});
    UIButtonClick& privacyClick = privacy.rect.GetNode().AddComponent<UIButtonClick>(privacy.button);
    // The animation takes the dimmer's alpha in its constructor as the value to fade in to, so it
    // is added only after AddPopupFrame has coloured the dimmer.
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UISettingsPopup>(
        UISettingsPopup::Parts{frame.close, &frame.background, sfx, music, vibration, privacyClick});
}

Text& AddWrappedText(Node& parent, const std::string& name, const Theme& theme, glm::vec2 place,
                     glm::vec2 size) {
    TextStyle style = theme.Style(TextRole::Sentence);
    style.overflow = TextOverflow::Wrap;
    // Cream, as every sentence on the popups' blue body, where ink would hardly read.
    style.color = theme.cream;
    Text& text =
        AddRectChild(parent, name).Place({0.5f, 0.5f}, place, size).GetNode().AddComponent<Text>("", style);
    // Text that took raycasts would be hit in place of whatever lies behind it.
    text.SetRaycastTarget(false);
    return text;
}

UIInfoPopup& BuildInfoPopup(Node& safe, const Theme& theme) {
    // Sized for a sentence or two, such as a locked hero's condition, so that it does not float in an empty
    // box.
    PopupFrameParts frame = AddPopupFrame(safe, "UIInfoPopup", theme, {860, 480}, "");
    Text& description = AddWrappedText(frame.body.GetNode(), "Description", theme, {0, 0}, {740, 260});
    description.SetFontSize(theme.sizes.number);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The ribbon's text is the popup's title, built empty above because UIInfoPopup::Show fills it
    // together with the description.
    return frame.root.AddComponent<UIInfoPopup>(frame.close, &frame.background, frame.title, description);
}

UIConfirmationPopup& BuildConfirmationPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIConfirmationPopup", theme, {860, 700}, "");
    frame.close.GetNode().SetActive(false);  // the answer is one of the two buttons
    Node& body = frame.body.GetNode();
    Text& description = AddWrappedText(body, "Description", theme, {0, 90}, {720, 260});
    kit::ButtonParts yes =
        kit::AddButton(body, "ConfirmButton", theme, Ramp::Green, {330, 130}, "YES", TextRole::Heading);
    // At 180 to either side of the middle and 330 wide, the two buttons leave a gap of 30 between
    // them.
    yes.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({180, 110});
    kit::ButtonParts no =
        kit::AddButton(body, "CancelButton", theme, Ramp::Red, {330, 130}, "NO", TextRole::Heading);
    no.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-180, 110});
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The dimmer is not handed over, so a tap on it does not answer the question.
    return frame.root.AddComponent<UIConfirmationPopup>(
        yes.rect.GetNode().AddComponent<UIButtonClick>(yes.button),
        no.rect.GetNode().AddComponent<UIButtonClick>(no.button), frame.title, description);
}

UIRewardOverlay& BuildRewardOverlay(Node& safe, const ProjectOverlaySetup& setup) {
    const Theme& theme = setup.theme;
    Node& root = AddRectChild(safe, "UIRewardOverlay").Stretch().GetNode();
    AddRectChild(root, "Background")
        .Stretch()
        .GetNode()
        .AddComponent<Image>()
        .SetColor(theme.ink.WithAlpha(0.8f));
    // A panel of its own with the title on its ribbon, as the popups have, so that the rewards do not
    // float over whatever popup lies beneath and the title never lands on one of its tiles.
    Image& panel = kit::AddPanel(root, "Panel");
    panel.SetRaycastTarget(false);
    // The panel's top edge is at 20 + 500 = 520. The ribbon is centred at 526, 6 above that edge
    // as on the popups' frame, so moving or resizing the panel means moving the ribbon and the
    // title with it.
    RectOf(panel).Place({0.5f, 0.5f}, {0, 20}, {1000, 1000});
    RectTransform& ribbon = AddRectChild(root, "Ribbon").Place({0.5f, 0.5f}, {0, 526}, {860, 150});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& title = kit::AddText(root, "Title", theme, "Rewards", TextRole::Title);
    RectOf(title).Place({0.5f, 0.5f}, {0, 515}, {700, 96});
    RectTransform& list = AddRectChild(root, "Rewards").Place({0.5f, 0.5f}, {0, 60}, {960, 520});
    // Four cells of 220 with three gaps of 20 take 940 of the list's 960, so a wider cell or a
    // fifth column would not fit.
    list.GetNode()
        .AddComponent<Grid>()
        .SetCellSize({220, 260})
        .SetSpacing({20, 20})
        .SetColumns(4)
        .SetAlignment(Align::Center, Align::Center);
    // The lambda holds its own copy of the getter and asks it for the factory at each element, not
    // here. The overlay can therefore be built before the factory is ready, and it does not depend
    // on setup living on.
    UIRewardsView& view = list.GetNode().AddComponent<UIRewardsView>(
        [factory = setup.rewardsFactory](Node& parent, const ShownReward& reward) -> RectTransform& {
            return factory().CreateElement(reward, parent);
        },
        UIRewardsView::Settings{});
    kit::ButtonParts claim =
        kit::AddButton(root, "ClaimButton", theme, Ramp::Gold, {420, 160}, "CLAIM", TextRole::MainButton);
    claim.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -360});
    auto& overlay = root.AddComponent<UIRewardOverlay>(
        claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button), view,
        std::vector<std::string>{"item.coins", "item.gems", "item.energy"});
    root.SetActive(false);
    return overlay;
}

UIRewardOverlaySpecial& BuildSpecialOverlay(Node& safe, const ProjectOverlaySetup& setup) {
    const Theme& theme = setup.theme;
    Node& root = AddRectChild(safe, "UIRewardOverlaySpecial").Stretch().GetNode();
    AddRectChild(root, "Background")
        .Stretch()
        .GetNode()
        .AddComponent<Image>()
        .SetColor(theme.ink.WithAlpha(0.75f));
    Text& congratulations = kit::AddText(root, "Congratulations", theme, "Well done!", TextRole::Title);
    congratulations.SetFontSize(96);
    RectOf(congratulations).Place({0.5f, 0.5f}, {0, 420}, {900, 140});
    Node& confetti = AddRectChild(root, "Confetti").Stretch().GetNode();
    // The loop below runs over exactly these six. It spreads them from -400 to 400 in steps of
    // 160, at heights 560, 520 and 480 in turn: piece 4 lands at 240, 520.
    const char* pieces[] = {"icons/star", "icons/gem", "icons/star", "icons/coin", "icons/star", "icons/gem"};
    for (int i = 0; i < 6; ++i)
        RectOf(kit::AddPicture(confetti, "Piece" + std::to_string(i), pieces[i]))
            .Place({0.5f, 0.5f},
                   {-400.0f + 160.0f * static_cast<float>(i), 560.0f - 40.0f * static_cast<float>(i % 3)},
                   {60, 60});
    // Places for each count of rewards the overlay shows: up to four in one row, five and six in two rows
    // of three above the rest.
    UIRewardOverlaySpecial::LayoutEntries entries(kMaxSpecialRewards);
    // entries[k] holds the places for k + 1 rewards, so each count has a full set of its own and
    // nothing is moved when the overlay is shown.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::size_t count = k + 1;
        const std::size_t top = count <= 4 ? count : 3;
        for (std::size_t i = 0; i < count; ++i) {
            const bool upper = i < top;
            // A place falls in the lower row only when i has reached top, which needs count above
            // top. The row's size is thus at least 1 when it is used, and the unsigned inRow - 1
            // below cannot wrap.
            const std::size_t inRow = upper ? top : count - top;
            const float column = static_cast<float>(upper ? i : i - top);
            // Centres the row on 0 with 250 between places. Five rewards give -250, 0 and 250
            // above, and -125 and 125 below; four in one row give -375 to 375, which is 980 wide
            // with places of 230.
            const float x = (column - static_cast<float>(inRow - 1) / 2) * 250;
            // With places 300 high, the upper row ends at 40 and the lower one runs from 25 down
            // to -275, just above the claim button, whose top is at -280. There is little room to
            // move either row.
            const float y = count <= 4 ? 60.0f : (upper ? 190.0f : -125.0f);
            entries[k].Add(AddRectChild(root, "Place" + std::to_string(k) + std::to_string(i))
                               .Place({0.5f, 0.5f}, {x, y}, {230, 300}));
        }
    }
    kit::ButtonParts claim =
        kit::AddButton(root, "ClaimButton", theme, Ramp::Gold, {420, 160}, "CLAIM", TextRole::MainButton);
    claim.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -360});
    // The lambda is kept by the overlay and runs after this function has returned, so the theme
    // behind this pointer has to live as long as the overlay does.
    const Theme* style = &theme;
    auto& overlay = root.AddComponent<UIRewardOverlaySpecial>(
        congratulations, confetti, claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button), entries,
        [style](RectTransform& place, const ShownReward& reward) -> RectTransform& {
            Image& card = kit::AddPanel(place.GetNode(), "UISpecialRewardElement", "ui/panel-paper");
            RectTransform& rect = RectOf(card);
            // The card takes the size of its place, so the 230 by 300 set above decides how large
            // it is.
            rect.Stretch();
            RectOf(kit::AddPicture(card.GetNode(), "Icon", reward.icon))
                .Place({0.5f, 0.5f}, {0, 30}, {150, 150});
            Text& name = kit::AddText(card.GetNode(), "Name", *style, reward.title, TextRole::Heading);
            TextStyle fitted = name.Style();
            // Titles differ in length; a long one shrinks to the 210 given here and stays on the
            // card.
            fitted.overflow = TextOverflow::ShrinkToFit;
            name.SetStyle(fitted);
            RectOf(name).Place({0.5f, 0}, {0, 50}, {210, 60});
            return rect;
        });
    root.SetActive(false);
    return overlay;
}

UIRewardFloatingText& BuildFloatingText(Node& safe, const Theme& theme) {
    RectTransform& layer = AddRectChild(safe, "UIRewardFloatingText").Stretch();
    // The layer covers the whole safe area and, unlike the popups, is not switched off here, so it
    // must let taps through.
    layer.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    const Theme* style = &theme;
    return layer.GetNode().AddComponent<UIRewardFloatingText>(
        layer, [style](RectTransform& parent) -> UIRewardFloatingTextElement& {
            Node& node = AddRectChild(parent.GetNode(), "UIRewardFloatingTextElement")
                             .Place({0.5f, 0.5f}, {0, 0}, {260, 90})
                             .GetNode();
            // A group for each element, so that one text's alpha can change without touching the
            // others.
            CanvasGroup& group = node.AddComponent<CanvasGroup>();
            Image& icon = kit::AddPicture(node, "Icon", "icons/coin");
            RectOf(icon).Place({0, 0.5f}, {45, 0}, {80, 80});
            Text& amount = kit::AddText(node, "Amount", *style, "", TextRole::Number);
            RectOf(amount).Place({0, 0.5f}, {170, 0}, {170, 80});
            return node.AddComponent<UIRewardFloatingTextElement>(group, icon, amount,
                                                                  FloatingTextSettings{});
        });
}

UIItemMessage& BuildItemMessage(Node& safe, const Theme& theme) {
    RectTransform& box = kit::AddPill(safe, "UIItemMessage", theme, "", TextRole::Heading);
    box.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // The pivot is at the middle of the bottom edge, so the box stands above whatever position it
    // is given. Draw order 4000 keeps it under the toast's 5000.
    box.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0}).SetSizeDelta({620, 220}).SetDrawOrder(4000);
    Text& title = *box.GetNode().Find("Text")->GetComponent<Text>();
    // The pill's own label becomes the title row: 18 down and 70 high, it ends 88 below the top,
    // and the 90 in the description's insets keeps the sentence clear of it.
    RectOf(title)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-40, 70})
        .SetAnchoredPosition({0, -18});
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(box.GetNode(), "Description")
                            .Stretch(24, 16, 24, 90)
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);
    UIItemMessage& message = box.GetNode().AddComponent<UIItemMessage>(title, description);
    box.GetNode().SetActive(false);
    return message;
}

// The tap mark of the tutorials: above the scenes and the popups, below the curtain. It takes no presses.
UITutorialTap& BuildTutorialTap(Node& root) {
    // The pointer has no size, so its position is a single point on the screen. The mark hangs
    // below that point, with its pivot on its top edge.
    RectTransform& pointer = AddRectChild(root, "UITutorialTap").Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    pointer.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    RectTransform& mark = AddRectChild(pointer.GetNode(), "Mark").Place({0.5f, 0.5f}, {0, -50}, {110, 110});
    mark.SetPivot({0.5f, 1});
    Image& image = kit::AddPicture(mark.GetNode(), "MarkImage", "icons/tap");
    image.SetRaycastTarget(false);
    // Only the mark is hidden. The pointer node stays active, and with it the component added to
    // it next.
    mark.GetNode().SetActive(false);
    return pointer.GetNode().AddComponent<UITutorialTap>(UITutorialTap::Parts{mark, image});
}

}  // namespace

ProjectOverlays BuildProjectOverlays(Node& root, const ProjectOverlaySetup& setup) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortOrder(1000);
    // What hangs from this node is laid out within the safe area. The ads panel, the tutorial mark
    // and the curtain hang from the root instead, so the curtain covers the whole canvas up to its
    // edges.
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    UISettingsPopup& settings = BuildSettingsPopup(safe, setup.theme);
    UIInfoPopup& info = BuildInfoPopup(safe, setup.theme);
    UIConfirmationPopup& confirmation = BuildConfirmationPopup(safe, setup.theme);
    UIRewardOverlay& overlay = BuildRewardOverlay(safe, setup);
    UIRewardOverlaySpecial& special = BuildSpecialOverlay(safe, setup);
    // The icons fly above the overlays, so they are seen reaching the counters.
    RectTransform& flights = AddRectChild(safe, "UIRewardFloating").Stretch();
    // Icons in flight must not take the taps meant for the overlays beneath them.
    flights.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    UIRewardFloating& floating = flights.GetNode().AddComponent<UIRewardFloating>(flights);
    UIRewardFloatingText& floatingText = BuildFloatingText(safe, setup.theme);
    UIItemMessage& message = BuildItemMessage(safe, setup.theme);
    UINotification& toast = BuildToast(safe, setup.theme);
    UIFakeAdsPanel& ads = UIFakeAdsPanel::Create(root, setup.theme);
    UITutorialTap& tap = BuildTutorialTap(root);
    // Built last among the root's children, so that it closes over everything made before it, the
    // tutorial mark included.
    UIFadeDisplay& curtain = BuildCurtain(root);

    UIProjectHolder& holder = root.AddComponent<UIProjectHolder>(UIProjectHolder::Parts{
        .settings = &settings,
        .fadeDisplay = &curtain,
        .notification = &toast,
        .tutorialTap = &tap,
        .infoPopup = &info,
        .confirmationPopup = &confirmation,
    });
    // These are matched by position, so a new overlay has to be put in the same place here as in
    // ProjectOverlays.
    return {holder,       curtain, toast,   settings, info, confirmation, floating,
            floatingText, overlay, special, message,  ads,  tap};
}

}  // namespace quorvane
