/*
 * Puts together the node trees of the battle's popups and adds to each root the component that
 * runs it. Five builders start from AddPopupFrame and lift its root with Raise; the result popup
 * starts from AddEndPanelFrame, which sets the same draw order itself. In each builder the widgets
 * come first, because the component takes them when it is added, and the builder returns that
 * component. Nothing is kept here between calls: what is built lives in the tree under the safe
 * node.
 */
#include "ui/run/gameplay_popups_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/economy/ui_skip_it_indicator.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_rewards_view.h"
#include "ui/run/settings/ui_gameplay_settings_popup.h"
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"
#include "ui/run/ui_enemy_hint_popup.h"
#include "ui/run/ui_gameplay_end_popup.h"
#include "ui/run/ui_restore_gameplay_progress_popup.h"
#include "ui/run/ui_revive_popup.h"

namespace quorvane {
namespace {

// Popups of the battle lie over the header, the board and the hand.
constexpr int kPopupOrder = 4000;

// Adds a new UIButtonClick to the button's node at every call, so a button is passed here once.
UIButtonClick& AddClick(kit::ButtonParts parts) {
    return parts.rect.GetNode().AddComponent<UIButtonClick>(parts.button);
}

// The position is that of the button's centre, measured from the middle of the body's bottom edge:
// a button 110 high at y 70 covers 15 to 125.
kit::ButtonParts AddBodyButton(Node& body, const std::string& name, const Theme& theme, Ramp ramp,
                               glm::vec2 size, const std::string& label, glm::vec2 position) {
    kit::ButtonParts button = kit::AddButton(body, name, theme, ramp, size, label, TextRole::MainButton);
    button.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(position);
    return button;
}

void Raise(PopupFrameParts& frame) {
    frame.root.GetComponent<RectTransform>()->SetDrawOrder(kPopupOrder);
}

}  // namespace

Text& AddBodyText(Node& body, const std::string& name, const Theme& theme, const std::string& text,
                  TextRole role, glm::vec2 position, glm::vec2 size, Color color) {
    Text& line = kit::AddText(body, name, theme, text, role);
    // The role's style is copied, changed and set back whole, so what is not named here stays as
    // the role has it.
    TextStyle style = line.Style();
    style.color = color;
    style.outline = 0;
    style.dropShadow = 0;
    line.SetStyle(style);
    RectOf(line).Place({0.5f, 1}, position, size);
    return line;
}

UIRewardsView& AddEndPanelRewards(Node& list, RewardElementFactory rewardElement) {
    // Four cells of 180 and three gaps of 16 make a row 768 wide. One row is 220 high; two with
    // their gap need 456.
    list.AddComponent<Grid>()
        .SetCellSize({180, 220})
        .SetSpacing({16, 16})
        .SetColumns(4)
        .SetAlignment(Align::Center, Align::Center);
    return list.AddComponent<UIRewardsView>(std::move(rewardElement), UIRewardsView::Settings{});
}

// Leaves the root active and without a popup component: the caller adds its own and hides the root
// when it is done. The returned references point into the tree, so they hold only as long as its
// nodes do.
EndPanelFrame AddEndPanelFrame(Node& safe, const std::string& name, const Theme& theme,
                               const std::string& headerName, const std::string& titleName) {
    RectTransform& rootRect = AddRectChild(safe, name).Stretch();
    rootRect.SetDrawOrder(kPopupOrder);
    Node& root = rootRect.GetNode();
    Node& backgroundNode = AddRectChild(root, "Background").Stretch().GetNode();
    // The canvas group goes on this node alone. The header is a sibling, so fading the background
    // leaves it as it is.
    backgroundNode.AddComponent<Image>().SetColor(theme.ink.WithAlpha(0.85f));
    CanvasGroup& background = backgroundNode.AddComponent<CanvasGroup>();

    // The header: the result's picture over its ribbon; it pops in at the centre, then moves up.
    RectTransform& header = AddRectChild(root, headerName).Place({0.5f, 0.5f}, {0, 0}, {880, 400});
    // The picture and the ribbon fill the header's height exactly: 230 from the top and 170 from
    // the bottom make 400.
    Image& headerIcon = kit::AddPicture(header.GetNode(), "HeaderIcon", "icons/trophy");
    RectOf(headerIcon).Place({0.5f, 1}, {0, 0}, {230, 230});
    RectTransform& ribbon = AddRectChild(header.GetNode(), "Ribbon").Place({0.5f, 0}, {0, 0}, {880, 170});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& title = kit::AddText(ribbon.GetNode(), titleName, theme, "", TextRole::Title);
    RectOf(title).Stretch(80, 44, 80, 18);
    return {root, background, header, headerIcon, title};
}

UIRewardedVideoButton& AddRewardedVideoButton(Node& body, const std::string& name, const Theme& theme,
                                              const std::string& label, glm::vec2 size, glm::vec2 position,
                                              const std::string& placement) {
    // Placed by its centre, as the other buttons of the body.
    Node& holder = AddRectChild(body, name)
                       .SetAnchor({0.5f, 0})
                       .SetPivot({0.5f, 0.5f})
                       .SetSizeDelta(size)
                       .SetAnchoredPosition(position)
                       .GetNode();
    kit::ButtonParts button =
        kit::AddButton(holder, "Button", theme, Ramp::Green, size, label, TextRole::MainButton);
    // Stretched so that it follows the holder if that is resized. The holder carries the indicator
    // and the rewarded button, while the click stays on this inner node.
    button.rect.Stretch();
    Image& icon = kit::AddPicture(button.face.GetNode(), "AdsIcon", "icons/gift");
    RectOf(icon).Place({0, 0.5f}, {62, 4}, {80, 80});
    // While skip-it tokens are held the icon is the token's, with their count at its foot.
    Text& tokens = kit::AddText(icon.GetNode(), "SkipItCount", theme, "", TextRole::Number);
    RectOf(tokens).Place({1, 0}, {18, -6}, {72, 44});
    // The indicator works on the same icon that the rewarded button receives below, and is told
    // the picture the icon starts with.
    holder.AddComponent<UISkipItIndicator>(icon, tokens, "icons/gift");
    return holder.AddComponent<UIRewardedVideoButton>(AddClick(button), placement,
                                                      RewardedUnavailableBehavior::DISABLE, "coin", &icon);
}

UIGameplayEndPopup& BuildGameplayEndPopup(Node& safe, const Theme& theme,
                                          RewardElementFactory rewardElement) {
    EndPanelFrame frame = AddEndPanelFrame(safe, "UIGameplayEndPopup", theme, "Header", "StageCompletedText");
    Node& root = frame.root;
    RectTransform& header = frame.header;
    CanvasGroup& background = frame.background;
    Image& headerIcon = frame.headerIcon;
    Text& stageCompleted = frame.title;

    // The summary card, from under the raised header down to the buttons; top edges from its top.
    Image& card = kit::AddPanel(root, "Summary", "ui/panel-paper");
    // From the root's centre the card runs from 400 above to 600 below. The buttons, 150 high and
    // centred 720 below, begin at 645, which leaves a gap of 45.
    RectOf(card).Place({0.5f, 0.5f}, {0, -100}, {880, 1000});
    Node& summary = card.GetNode();
    Text& title = AddBodyText(summary, "Title", theme, "", TextRole::Title, {0, -50}, {760, 90}, theme.ink);
    Text& subtitle =
        AddBodyText(summary, "Subtitle", theme, "", TextRole::Heading, {0, -140}, {760, 64}, theme.shade);
    // The plate and its text hang under one node, which the popup receives, so both can be shown
    // or hidden together.
    Node& best = AddRectChild(summary, "BestResult").Place({0.5f, 1}, {0, -214}, {260, 60}).GetNode();
    best.AddComponent<Image>(theme.ButtonSprite(Ramp::Gold), ImageType::Sliced).SetRaycastTarget(false);
    Text& bestText = kit::AddText(best, "Text", theme, "New Best!", TextRole::Label);
    RectOf(bestText).Stretch(10, 8, 10, 4);

    // Starts 290 down the card and ends at 620. The statistics, 340 high and 36 above the foot of
    // the 1000 high card, start at 624, so only 4 units part the two blocks.
    RectTransform& total = AddRectChild(summary, "TotalReward").Place({0.5f, 1}, {0, -290}, {800, 330});
    AddBodyText(total.GetNode(), "Label", theme, "Rewards", TextRole::Heading, {0, 0}, {600, 56}, theme.ink);
    RectTransform& list = AddRectChild(total.GetNode(), "Rewards").Place({0.5f, 1}, {0, -66}, {800, 250});
    // The factory is moved away here, so nothing below may use it.
    UIRewardsView& rewardsView = AddEndPanelRewards(list.GetNode(), std::move(rewardElement));

    // The fight's statistics fill the card's foot; the scene puts the buildings' damage in it.
    Node& stats = AddRectChild(summary, "FightStats").Place({0.5f, 0}, {0, 36}, {800, 340}).GetNode();

    kit::ButtonParts continueButton =
        AddBodyButton(root, "ContinueButton", theme, Ramp::Gold, {400, 150}, "Continue", {0, 0});
    // AddBodyButton tied the button to the bottom edge; this ties it to the centre, as the card
    // is. With centres 215 to either side and widths of 400, the two buttons stand 30 apart.
    continueButton.rect.SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({215, -720});
    Node& doubleContainer =
        AddRectChild(root, "DoubleReward").Place({0.5f, 0.5f}, {-215, -720}, {400, 150}).GetNode();
    // Half of the container's height of 150 is 75, so the button covers its container exactly.
    UIRewardedVideoButton& doubleButton = AddRewardedVideoButton(
        doubleContainer, "DoubleRewardButton", theme, "   x2", {400, 150}, {0, 75}, "double_stage_reward");

    auto& popup = root.AddComponent<UIGameplayEndPopup>(UIGameplayEndPopup::Parts{
        header, background, stageCompleted, headerIcon, "icons/trophy", "icons/skull", "icons/hourglass",
        title, subtitle, best, total.GetNode(), rewardsView, stats, AddClick(continueButton), doubleContainer,
        doubleButton});
    root.SetActive(false);
    return popup;
}

UIRevivePopup& BuildRevivePopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIRevivePopup", theme, {860, 1000}, "Revive?");
    Raise(frame);
    // The popup component is not given the frame's close button, so that button is hidden and the
    // player is offered the two buttons below.
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    Image& castle = kit::AddPicture(body, "Castle", "buildings/castle");
    RectOf(castle).Place({0.5f, 1}, {0, -10}, {300, 300});
    Image& well = kit::AddPanel(body, "Timer", "ui/well");
    RectOf(well).Place({0.5f, 1}, {0, -330}, {640, 54});
    Image& fill =
        AddRectChild(well.GetNode(), "Fill").Stretch(6).GetNode().AddComponent<Image>("ui/bar-fill");
    // Starts full. Inset by 6 in the 640 by 54 well, the whole bar is 628 by 42, so a fill of 0.5
    // would show 314 of its width.
    fill.SetFill(FillMethod::Horizontal, 1);
    Text& timer =
        AddBodyText(body, "TimerText", theme, "", TextRole::Heading, {0, -400}, {700, 64}, theme.cream);
    UIRewardedVideoButton& revive =
        AddRewardedVideoButton(body, "ReviveButton", theme, "   Revive", {480, 150}, {0, 240}, "revive");
    // Despite its node's name this is the refusal, and it goes to the popup after the revive
    // button.
    kit::ButtonParts decline =
        AddBodyButton(body, "ContinueButton", theme, Ramp::Grey, {360, 110}, "No thanks", {0, 70});
    auto& popup = frame.root.AddComponent<UIRevivePopup>(revive, AddClick(decline), fill, timer);
    return popup;
}

UIRestoreGameplayProgressPopup& BuildRestoreGameplayProgressPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame =
        AddPopupFrame(safe, "UIRestoreGameplayProgressPopup", theme, {860, 820}, "Continue?");
    Raise(frame);
    // The close button is not handed to this popup either, which leaves a plain choice between
    // continuing and quitting.
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    Image& icon = kit::AddPicture(body, "Icon", "icons/swords");
    RectOf(icon).Place({0.5f, 1}, {0, -10}, {160, 160});
    AddBodyText(body, "Text", theme, "Your last battle was interrupted. Carry on where you left it?",
                TextRole::Sentence, {0, -190}, {700, 120}, theme.cream);
    kit::ButtonParts carryOn =
        AddBodyButton(body, "ContinueButton", theme, Ramp::Green, {440, 140}, "Continue", {0, 200});
    kit::ButtonParts quit = AddBodyButton(body, "QuitButton", theme, Ramp::Red, {320, 110}, "Quit", {0, 60});
    // Both arguments have the same type, so only their order tells them apart: continue first,
    // then quit.
    return frame.root.AddComponent<UIRestoreGameplayProgressPopup>(AddClick(carryOn), AddClick(quit));
}

UIGameplaySettingsPopup& BuildGameplaySettingsPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIGameplaySettingsPopup", theme, {860, 860}, "Paused");
    Raise(frame);
    Node& body = frame.body.GetNode();
    // One name serves as the label's text and as the start of both node names, so changing it
    // changes the words on screen. The y is the row's middle: at -90 the label, 90 high, has its
    // top at -45 and its foot at -135.
    auto addSwitch = [&](const std::string& name, float y) -> UIButtonClickSwitch& {
        AddBodyText(body, name + "Label", theme, name, TextRole::Heading, {-150, y + 45}, {360, 90},
                    theme.cream);
        return kit::AddOnOffSwitch(body, name + "Switcher", theme, {220, 100}, {190, y});
    };
    UIButtonClickSwitch& sound = addSwitch("Sound", -90);
    UIButtonClickSwitch& music = addSwitch("Music", -230);
    UIButtonClickSwitch& vibration = addSwitch("Vibration", -370);
    kit::ButtonParts quit = AddBodyButton(body, "QuitButton", theme, Ramp::Red, {420, 140}, "Quit", {0, 100});
    // Unlike the revive and restore popups, this one keeps the frame's close button and hands it
    // to the component.
    return frame.root.AddComponent<UIGameplaySettingsPopup>(UIGameplaySettingsPopup::Parts{
        frame.close, AddClick(quit), &frame.background, sound, music, vibration, &frame.frame.GetNode()});
}

UISpeedUpPurchasePopup& BuildSpeedUpPurchasePopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UISpeedUpPurchasePopup", theme, {860, 820}, "Speed Up");
    Raise(frame);
    Node& body = frame.body.GetNode();
    Image& icon = kit::AddPicture(body, "Icon", "icons/hourglass");
    RectOf(icon).Place({0.5f, 1}, {0, -10}, {220, 220});
    // The x1.5 is fixed text and is not read from any speed setting here, so the two have to be
    // changed together.
    AddBodyText(body, "Text", theme, "Play this stage at x1.5 speed!", TextRole::Heading, {0, -260},
                {720, 120}, theme.cream);
    UIRewardedVideoButton& video =
        AddRewardedVideoButton(body, "UnlockButton", theme, "   Unlock", {480, 150}, {0, 130}, "speed_up");
    return frame.root.AddComponent<UISpeedUpPurchasePopup>(frame.close, &frame.background, video);
}

// The fight goes on under the hint, so it is a low banner on the ground below the castle: the field stays in
// sight, and nothing dims what it does not cover.
UIEnemyHintPopup& BuildEnemyHintPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIEnemyHintPopup", theme, {1000, 360}, "New Enemy");
    Raise(frame);
    // Replaces the size given to AddPopupFrame: the frame becomes 250 high and stands 14 above the
    // bottom edge.
    frame.frame.Place({0.5f, 0}, {0, 14}, {1000, 250});
    // Found by its node name, so a new name in AddPopupFrame has to be matched here.
    frame.frame.GetNode().Find("Ribbon")->SetActive(false);
    // The clear colour takes away the dimming, and the raycast flag lets touches through to the
    // field. The image itself stays, as the popup is given it.
    frame.background.SetColor(Color::Clear());
    frame.background.SetRaycastTarget(false);
    frame.body.Stretch(24, 18, 96, 18);
    Node& body = frame.body.GetNode();
    Image& well = kit::AddPanel(body, "IconWell", "ui/well");
    RectOf(well).Place({0, 0.5f}, {0, 0}, {196, 196});
    Image& icon = kit::AddPicture(well.GetNode(), "UnitIcon", "icons/skull");
    // Insets of 30 in the 196 well leave the icon 136 square.
    RectOf(icon).Stretch(30);
    // The rig's box has room round the unit for its swings: the portrait is larger than the well, and
    // stands the unit's feet just above the well's rim.
    Node& portrait = AddRectChild(well.GetNode(), "UnitPortrait").Stretch(-36, 20, -36, -44).GetNode();
    // Shares the well with the icon, so it starts hidden and the icon shows alone.
    portrait.SetActive(false);
    // The side insets leave the body 880 wide. A line of 660 centred 108 right of its middle runs
    // from 218 to 878, clear of the well, which ends at 196.
    Text& title =
        AddBodyText(body, "UnitTitle", theme, "", TextRole::Heading, {108, 0}, {660, 60}, theme.cream);
    Text& hint = AddBodyText(body, "HintDescription", theme, "", TextRole::Sentence, {108, -60}, {660, 150},
                             theme.cream);
    return frame.root.AddComponent<UIEnemyHintPopup>(frame.close, &frame.background, icon, portrait, title,
                                                     hint, "icons/skull");
}

}  // namespace quorvane
