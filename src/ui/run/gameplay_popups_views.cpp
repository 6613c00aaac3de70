#include "ui/run/gameplay_popups_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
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

UIButtonClick& AddClick(kit::ButtonParts parts) { return parts.rect.GetNode().AddComponent<UIButtonClick>(parts.button); }

kit::ButtonParts AddBodyButton(Node& body, const std::string& name, const Theme& theme, Ramp ramp, glm::vec2 size,
                               const std::string& label, glm::vec2 position) {
    kit::ButtonParts button = kit::AddButton(body, name, theme, ramp, size, label, TextRole::MainButton);
    button.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(position);
    return button;
}

Text& AddBodyText(Node& body, const std::string& name, const Theme& theme, const std::string& text, TextRole role,
                  glm::vec2 position, glm::vec2 size, Color color) {
    Text& line = kit::AddText(body, name, theme, text, role);
    TextStyle style = line.Style();
    style.color = color;
    style.outline = 0;
    style.dropShadow = 0;
    line.SetStyle(style);
    RectOf(line).Place({0.5f, 1}, position, size);
    return line;
}

// The rewarded button: a green button with a gift, paid by video or a skip-it token.
UIRewardedVideoButton& AddVideoButton(Node& body, const std::string& name, const Theme& theme, const std::string& label,
                                      glm::vec2 size, glm::vec2 position, const std::string& placement) {
    Node& holder = AddRectChild(body, name).Place({0.5f, 0}, position, size).GetNode();
    kit::ButtonParts button = kit::AddButton(holder, "Button", theme, Ramp::Green, size, label, TextRole::MainButton);
    button.rect.Stretch();
    Image& icon = kit::AddPicture(button.face.GetNode(), "AdsIcon", "icons/gift");
    RectOf(icon).Place({0, 0.5f}, {62, 4}, {80, 80});
    return holder.AddComponent<UIRewardedVideoButton>(AddClick(button), placement, RewardedUnavailableBehavior::DISABLE,
                                                      "coin", &icon);
}

void Raise(PopupFrameParts& frame) { frame.root.GetComponent<RectTransform>()->SetDrawOrder(kPopupOrder); }

}  // namespace

UIGameplayEndPopup& BuildGameplayEndPopup(Node& safe, const Theme& theme, RewardElementFactory rewardElement) {
    RectTransform& rootRect = AddRectChild(safe, "UIGameplayEndPopup").Stretch();
    rootRect.SetDrawOrder(kPopupOrder);
    Node& root = rootRect.GetNode();
    Node& backgroundNode = AddRectChild(root, "Background").Stretch().GetNode();
    backgroundNode.AddComponent<Image>().SetColor(theme.ink.WithAlpha(0.85f));
    CanvasGroup& background = backgroundNode.AddComponent<CanvasGroup>();

    RectTransform& header = AddRectChild(root, "Header").Place({0.5f, 0.5f}, {0, 0}, {880, 420});
    Image& headerIcon = kit::AddPicture(header.GetNode(), "HeaderIcon", "icons/trophy");
    RectOf(headerIcon).Place({0.5f, 1}, {0, -130}, {240, 240});
    RectTransform& ribbon = AddRectChild(header.GetNode(), "Ribbon").Place({0.5f, 0}, {0, 90}, {880, 170});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& stageCompleted = kit::AddText(ribbon.GetNode(), "StageCompletedText", theme, "", TextRole::Title);
    RectOf(stageCompleted).Stretch(80, 44, 80, 18);

    Image& card = kit::AddPanel(root, "Summary", "ui/panel-paper");
    RectOf(card).Place({0.5f, 0.5f}, {0, -120}, {880, 860});
    Node& summary = card.GetNode();
    Text& title = AddBodyText(summary, "Title", theme, "", TextRole::Title, {0, -80}, {760, 90}, theme.ink);
    Text& subtitle = AddBodyText(summary, "Subtitle", theme, "", TextRole::Heading, {0, -160}, {760, 64}, theme.shade);
    RectTransform& best = kit::AddPill(summary, "BestResult", theme, "New Best!", TextRole::Label);
    best.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({260, 60}).SetAnchoredPosition({0, -220});
    best.GetNode().GetComponent<Image>()->SetColor(Color::Hex("#f0a42b"));

    RectTransform& total = AddRectChild(summary, "TotalReward").Place({0.5f, 1}, {0, -420}, {800, 300});
    AddBodyText(total.GetNode(), "Label", theme, "Rewards", TextRole::Heading, {0, -10}, {600, 56}, theme.ink);
    RectTransform& list = AddRectChild(total.GetNode(), "Rewards").Place({0.5f, 0}, {0, 120}, {800, 240});
    list.GetNode().AddComponent<Grid>().SetCellSize({180, 220}).SetSpacing({16, 16}).SetColumns(4).SetAlignment(
        Align::Center, Align::Center);
    UIRewardsView& rewardsView = list.GetNode().AddComponent<UIRewardsView>(std::move(rewardElement), UIRewardsView::Settings{});

    Node& stats = AddRectChild(summary, "FightStats").Place({0.5f, 0}, {0, 140}, {760, 60}).GetNode();
    AddBodyText(stats, "Text", theme, "Well fought!", TextRole::Label, {0, 0}, {760, 60}, theme.shade);

    kit::ButtonParts continueButton =
        AddBodyButton(root, "ContinueButton", theme, Ramp::Gold, {440, 150}, "Continue", {0, 0});
    continueButton.rect.SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({230, -660});
    Node& doubleContainer = AddRectChild(root, "DoubleReward").Place({0.5f, 0.5f}, {-230, -660}, {440, 150}).GetNode();
    UIRewardedVideoButton& doubleButton =
        AddVideoButton(doubleContainer, "DoubleRewardButton", theme, "   x2", {440, 150}, {0, 75}, "double_stage_reward");

    auto& popup = root.AddComponent<UIGameplayEndPopup>(UIGameplayEndPopup::Parts{
        header, background, stageCompleted, headerIcon, "icons/trophy", "icons/skull", "icons/hourglass", title,
        subtitle, best.GetNode(), total.GetNode(), rewardsView, stats, AddClick(continueButton), doubleContainer,
        doubleButton});
    root.SetActive(false);
    return popup;
}

UIRevivePopup& BuildRevivePopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIRevivePopup", theme, {860, 900}, "Revive?");
    Raise(frame);
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    Image& castle = kit::AddPicture(body, "Castle", "buildings/castle");
    RectOf(castle).Place({0.5f, 1}, {0, -150}, {300, 300});
    Image& well = kit::AddPanel(body, "Timer", "ui/well");
    RectOf(well).Place({0.5f, 1}, {0, -350}, {640, 54});
    Image& fill = AddRectChild(well.GetNode(), "Fill").Stretch(6).GetNode().AddComponent<Image>("ui/bar-fill");
    fill.SetFill(FillMethod::Horizontal, 1);
    Text& timer = AddBodyText(body, "TimerText", theme, "", TextRole::Heading, {0, -430}, {700, 64}, theme.ink);
    UIRewardedVideoButton& revive =
        AddVideoButton(body, "ReviveButton", theme, "   Revive", {480, 150}, {0, 230}, "revive");
    kit::ButtonParts decline = AddBodyButton(body, "ContinueButton", theme, Ramp::Grey, {360, 110}, "No thanks", {0, 70});
    auto& popup = frame.root.AddComponent<UIRevivePopup>(revive, AddClick(decline), fill, timer);
    return popup;
}

UIRestoreGameplayProgressPopup& BuildRestoreGameplayProgressPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIRestoreGameplayProgressPopup", theme, {860, 700}, "Continue?");
    Raise(frame);
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    AddBodyText(body, "Text", theme, "Your last battle was interrupted. Carry on where you left it?",
                TextRole::Sentence, {0, -110}, {720, 180}, theme.ink);
    kit::ButtonParts carryOn = AddBodyButton(body, "ContinueButton", theme, Ramp::Green, {440, 140}, "Continue", {0, 210});
    kit::ButtonParts quit = AddBodyButton(body, "QuitButton", theme, Ramp::Red, {320, 110}, "Quit", {0, 70});
    return frame.root.AddComponent<UIRestoreGameplayProgressPopup>(AddClick(carryOn), AddClick(quit));
}

UIGameplaySettingsPopup& BuildGameplaySettingsPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIGameplaySettingsPopup", theme, {860, 960}, "Paused");
    Raise(frame);
    Node& body = frame.body.GetNode();
    auto addSwitch = [&](const std::string& name, float y) -> UIButtonClickSwitch& {
        AddBodyText(body, name + "Label", theme, name, TextRole::Heading, {-150, y}, {360, 90}, theme.cream);
        kit::ButtonParts button = kit::AddButton(body, name + "Switcher", theme, Ramp::Green, {220, 100});
        button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({190, y});
        UIButtonClick& click = AddClick(button);
        Text& on = kit::AddText(button.face.GetNode(), "On", theme, "ON", TextRole::Label);
        Text& off = kit::AddText(button.face.GetNode(), "Off", theme, "OFF", TextRole::Label);
        return button.rect.GetNode().AddComponent<UIButtonClickSwitch>(click, on.GetNode(), off.GetNode());
    };
    UIButtonClickSwitch& sound = addSwitch("Sound", -80);
    UIButtonClickSwitch& music = addSwitch("Music", -210);
    UIButtonClickSwitch& vibration = addSwitch("Vibration", -340);
    kit::ButtonParts quit = AddBodyButton(body, "QuitButton", theme, Ramp::Red, {420, 140}, "Quit", {0, 110});
    return frame.root.AddComponent<UIGameplaySettingsPopup>(UIGameplaySettingsPopup::Parts{
        frame.close, AddClick(quit), &frame.background, sound, music, vibration});
}

UISpeedUpPurchasePopup& BuildSpeedUpPurchasePopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UISpeedUpPurchasePopup", theme, {860, 820}, "Speed Up");
    Raise(frame);
    Node& body = frame.body.GetNode();
    Image& icon = kit::AddPicture(body, "Icon", "icons/hourglass");
    RectOf(icon).Place({0.5f, 1}, {0, -130}, {220, 220});
    AddBodyText(body, "Text", theme, "Play this stage at x1.5 speed!", TextRole::Sentence, {0, -300}, {720, 120},
                theme.cream);
    UIRewardedVideoButton& video = AddVideoButton(body, "UnlockButton", theme, "   Unlock", {480, 150}, {0, 120}, "speed_up");
    return frame.root.AddComponent<UISpeedUpPurchasePopup>(frame.close, &frame.background, video);
}

UIEnemyHintPopup& BuildEnemyHintPopup(Node& safe, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(safe, "UIEnemyHintPopup", theme, {860, 760}, "New Enemy");
    Raise(frame);
    Node& body = frame.body.GetNode();
    Image& well = kit::AddPanel(body, "IconWell", "ui/well");
    RectOf(well).Place({0.5f, 1}, {0, -130}, {240, 240});
    Image& icon = kit::AddPicture(well.GetNode(), "UnitIcon", "icons/skull");
    RectOf(icon).Stretch(20);
    Text& title = AddBodyText(body, "UnitTitle", theme, "", TextRole::Heading, {0, -300}, {720, 70}, theme.cream);
    Text& hint = AddBodyText(body, "HintDescription", theme, "", TextRole::Sentence, {0, -400}, {720, 150}, theme.cream);
    return frame.root.AddComponent<UIEnemyHintPopup>(frame.close, &frame.background, icon, title, hint);
}

}  // namespace quorvane
