/*
 * Builds the node trees of the rock paper scissors game: its panel, the button that stands outside
 * it, and the tutorial laid over the battle. Small helpers make the repeated pieces, and the
 * builders place them by hand, wire them to their controllers and return references to what the
 * caller needs. The work here is construction only; rounds, rewards and the end of a session are
 * run by the components that receive these parts. Several pieces share the same space, so their
 * starting visibility matters as much as their position.
 */
#include "ui/minigames/rock_paper_scissors/rock_paper_scissors_views.h"
#include "ui/economy/ui_skip_it_indicator.h"

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/kit/ui_button_message.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_button.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_confetti.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_end_flow_controller.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_floating_reward_controller.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_hand.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_session_rewards.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Over the board, the hand and the HUD, below the battle's popups.
constexpr int kPanelOrder = 3800;
// The number of reward slots in the row. AddSlot centres them from it, but the row's width of 520
// is fixed: two slots take 460, a third would need 700.
constexpr int kSessionSlots = 2;

// The end flow and the slots are plain objects; the panel's node keeps them alive.
class RockPaperScissorsPanelParts : public Component {
  public:
    // The panel component receives references to both objects, so they have to stay in place for
    // as long as the panel uses them.
    std::unique_ptr<UIRPSSessionRewardsController> sessionRewards;
    std::unique_ptr<UIRPSEndFlowController> endFlow;
};

// The click component goes on the button's outermost node, so hiding the click's node hides the
// whole button. The panel's builder relies on this for Continue.
UIButtonClick& AddClick(kit::ButtonParts parts) {
    return parts.rect.GetNode().AddComponent<UIButtonClick>(parts.button);
}

// Takes the role's style as a base, then replaces the colour and removes outline and shadow, so
// the font settings of the role are kept. Used for text on backgrounds where the usual outline is
// not wanted.
Text& PlainText(Node& parent, const std::string& name, const Theme& theme, const std::string& text,
                TextRole role, Color color) {
    Text& line = kit::AddText(parent, name, theme, text, role);
    TextStyle style = line.Style();
    style.color = color;
    style.outline = 0;
    style.dropShadow = 0;
    line.SetStyle(style);
    return line;
}

// Builds a hand as holder, container and picture. The side becomes part of the sprite names:
// "rival" gives "ui/rps-rival-ready", "ui/rps-rival-rock" and so on, so a new side needs all four
// pictures.
UIRPSHand& AddHand(Node& parent, const std::string& name, glm::vec2 position, bool mirrored,
                   const std::string& side) {
    RectTransform& holder = AddRectChild(parent, name + "Holder");
    holder.Place({0.5f, 0.5f}, position, {380, 380});
    // The flip is on the holder and not on the container handed to UIRPSHand, so the hand's own
    // node keeps a plain scale and can be animated without undoing the mirror.
    if (mirrored)
        holder.SetScale({-1, 1});
    RectTransform& container = AddRectChild(holder.GetNode(), name);
    container.Stretch();
    Image& hand = kit::AddPicture(container.GetNode(), "HandImage", "ui/rps-" + side + "-ready");
    hand.SetRaycastTarget(false);
    RectOf(hand).Stretch();
    return container.GetNode().AddComponent<UIRPSHand>(
        container, hand,
        UIRPSHand::Sprites{"ui/rps-" + side + "-ready", "ui/rps-" + side + "-rock",
                           "ui/rps-" + side + "-paper", "ui/rps-" + side + "-scissors"});
}

// Makes one of the three hand buttons, with the picture above its name. The caller gives the
// horizontal offset: at -295, 0 and 295, buttons 270 wide leave gaps of 25 and fill 860 of the
// row's 900.
UIButtonClick& AddChoice(Node& parent, const std::string& name, const Theme& theme, const std::string& label,
                         const std::string& icon, float x) {
    kit::ButtonParts button =
        kit::AddButton(parent, name, theme, Ramp::Blue, {270, 210}, label, TextRole::Label);
    button.rect.Place({0.5f, 0.5f}, {x, 0}, {270, 210});
    Image& picture = kit::AddPicture(button.face.GetNode(), "Icon", icon);
    // The picture lets touches through, so they land on the button beneath it.
    picture.SetRaycastTarget(false);
    RectOf(picture).Place({0.5f, 0.5f}, {0, 30}, {130, 130});
    // The kit may return a button with no label, so the pointer is checked before the text is
    // resized and moved.
    if (button.label != nullptr) {
        button.label->SetFontSize(44);
        RectOf(*button.label).Place({0.5f, 0}, {0, 30}, {250, 60});
    }
    return AddClick(button);
}

// Builds a reward slot whose click component sits on the root, while everything visible hangs
// under Target. The click and the slot element are both given Target, so the visuals can be moved
// or scaled apart from the root that holds the slot's place in the row.
UIRPSSessionRewardElement& AddSlot(Node& row, const Theme& theme, int index) {
    // Centres the row on zero: with two slots, index 0 gives (0 - 0.5) * 240 = -120 and index 1
    // gives 120. Slots are 220 wide, so 20 is left between them.
    const float x = (static_cast<float>(index) - (kSessionSlots - 1) / 2.0f) * 240.0f;
    RectTransform& root = AddRectChild(row, "SessionReward" + std::to_string(index));
    root.Place({0.5f, 0.5f}, {x, 0}, {220, 150});
    Button& button = root.GetNode().AddComponent<Button>();
    RectTransform& target = AddRectChild(root.GetNode(), "Target");
    target.Stretch();
    Image& background = kit::AddPanel(target.GetNode(), "Background", "ui/panel-paper");
    // The background is the slot's touch surface, as the icon and the amount above it let touches
    // through.
    background.SetRaycastTarget(true);
    RectOf(background).Stretch();
    Image& icon = kit::AddPicture(target.GetNode(), "Icon", "ui/rps-slot-empty");
    icon.SetRaycastTarget(false);
    RectOf(icon).Place({0.5f, 0.5f}, {-40, 4}, {100, 100});
    Text& amount = kit::AddText(target.GetNode(), "Amount", theme, "x0", TextRole::Number);
    amount.SetFontSize(54);
    amount.SetRaycastTarget(false);
    RectOf(amount).Place({0.5f, 0.5f}, {52, 0}, {104, 84});
    UIButtonClick& click = root.GetNode().AddComponent<UIButtonClick>(button, &target);
    UIRPSSessionRewardElement::Look look;
    // The same picture the icon was created with, so a slot looks alike before its first reward
    // and after being set inactive again.
    look.inactiveIconSprite = "ui/rps-slot-empty";
    look.inactiveBackgroundColor = theme.GetRamp(Ramp::Grey).light;
    look.inactiveTextColor = theme.GetRamp(Ramp::Grey).base;
    return root.GetNode().AddComponent<UIRPSSessionRewardElement>(
        UIRPSSessionRewardElement::Parts{target, icon, background, amount, click}, look);
}

// Makes the confetti pieces once, up front, and hands their rectangles to UIRPSConfetti. The nodes
// stay owned by the tree under the returned root, so the whole effect can be switched with that
// one node.
Node& AddConfetti(Node& parent, const Theme& theme) {
    RectTransform& root = AddRectChild(parent, "Confetti");
    root.Stretch();
    const std::vector<Color> colours{theme.GetRamp(Ramp::Gold).base, theme.GetRamp(Ramp::Green).base,
                                     theme.GetRamp(Ramp::Blue).light, theme.GetRamp(Ramp::Red).base,
                                     theme.GetRamp(Ramp::Purple).light};
    std::vector<RectTransform*> pieces;
    for (int i = 0; i < 36; ++i) {
        Image& piece = kit::AddPicture(root.GetNode(), "Piece" + std::to_string(i), "fx/confetti");
        piece.SetRaycastTarget(false);
        // Colours repeat every five pieces: 0, 5 and 10 are gold, 1, 6 and 11 green. With 36
        // pieces gold gets eight and the other colours seven.
        piece.SetColor(colours[static_cast<std::size_t>(i) % colours.size()]);
        RectTransform& rect = RectOf(piece);
        // All pieces start from the middle of the top edge.
        rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({34, 48});
        pieces.push_back(&rect);
    }
    root.GetNode().AddComponent<UIRPSConfetti>(std::move(pieces));
    return root.GetNode();
}

// Builds the button that opens the game, under its own parent and not inside the panel, so it does
// not disappear with the panel while that is hidden.
UIRockPaperScissorsButton& BuildButton(Node& parent, const Theme& theme,
                                       UIRockPaperScissorsPanel::Rules rules,
                                       IGameplaySceneNavigation& navigation) {
    kit::ButtonParts button =
        kit::AddButton(parent, "UIRockPaperScissorsButton", theme, Ramp::Purple, {190, 130});
    // Pinned to the lower left corner, so its distance from that corner stays the same on screens
    // of other sizes.
    button.rect.SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({30, 430});
    Image& icon = kit::AddPicture(button.face.GetNode(), "Icon", "icons/rps");
    icon.SetRaycastTarget(false);
    RectOf(icon).Place({0.5f, 0.5f}, {-42, 8}, {96, 96});
    Text& amount = kit::AddText(button.face.GetNode(), "Amount", theme, "x0", TextRole::Number);
    amount.SetRaycastTarget(false);
    RectOf(amount).Place({0.5f, 0.5f}, {44, 4}, {96, 70});
    UIButtonClick& click = AddClick(button);
    // The refusal bubble starts at the button's left edge, as the button stands at the screen's.
    RectOf(kit::AddRefusalBubble(click, theme, "")).SetAnchor({0, 1}).SetPivot({0, 0});
    // The look is filled in by position, so its values must follow the order of the struct's
    // fields. It pairs the normal white tint and purple sprite with a grey tint and grey sprite.
    UIButtonStateView& state = button.rect.GetNode().AddComponent<UIButtonStateView>(
        UIButtonStateView::Look{&amount,
                                nullptr,
                                &button.face,
                                Color::White(),
                                theme.GetRamp(Ramp::Grey).light,
                                {},
                                {},
                                theme.ButtonSprite(Ramp::Purple),
                                theme.ButtonSprite(Ramp::Grey),
                                {}});
    // The configuration may name no currency. The inventory is then not asked, and the button
    // receives a null item in place of the held one.
    const InventoryItemData* currency = rules.gameplayConfig.GameplayCurrencyItem();
    InventoryItem* held = currency != nullptr ? rules.inventory.GetItem(currency->Guid()) : nullptr;
    return button.rect.GetNode().AddComponent<UIRockPaperScissorsButton>(
        click, state, amount, rules.rockPaperScissors, held, navigation);
}

}  // namespace

// Puts together the panel from back to front: dimmed root, frame with its contents, confetti, then
// the flying reward icons. The controllers come last, because they take references to nodes that
// must exist by then.
RockPaperScissorsViews BuildRockPaperScissorsPanel(Node& safe, Node& buttonParent, const Theme& theme,
                                                   UIRockPaperScissorsPanel::Rules rules,
                                                   GridExpandSystem& gridExpandSystem,
                                                   IGameplaySceneNavigation& navigation,
                                                   UIItemMessage* itemMessage) {
    RectTransform& rootRect = AddRectChild(safe, "UIRockPaperScissorsPanel");
    rootRect.Stretch().SetDrawOrder(kPanelOrder);
    Node& root = rootRect.GetNode();
    // Switched off before its contents are added, so the panel is put together out of sight and
    // waits to be opened.
    root.SetActive(false);
    root.AddComponent<Image>().SetColor(theme.ink.WithAlpha(0.72f));

    Image& frame = kit::AddPanel(root, "Frame", "ui/panel");
    RectTransform& frameRect = RectOf(frame);
    frameRect.Place({0.5f, 0.5f}, {0, 30}, {1000, 1560});
    Node& body = frame.GetNode();

    RectTransform& ribbon = RectOf(kit::AddPanel(body, "Ribbon", "ui/ribbon"));
    ribbon.Place({0.5f, 1}, {0, 0}, {760, 140});
    Text& title = kit::AddText(ribbon.GetNode(), "Title", theme, "Rock Paper Scissors", TextRole::Title);
    RectOf(title).Stretch(40, 20, 40, 20);

    kit::ButtonParts close =
        kit::AddButton(body, "CloseButton", theme, Ramp::Red, {110, 110}, "X", TextRole::Heading);
    close.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-30, -30});
    UIButtonClick& closeClick = AddClick(close);

    RectTransform& hands = AddRectChild(body, "HandsContainer");
    // The rows below the hands are spaced by hand from the frame's top: 170 + 420 + 20 gives the
    // result's 610, and 610 + 130 + 20 gives the reward's 760. A change to one height has to be
    // carried into the offsets after it.
    hands.Place({0.5f, 1}, {0, -170}, {960, 420});
    UIRPSHand& left = AddHand(hands.GetNode(), "LeftHand", {-230, 0}, false, "player");
    // Only this side is mirrored. For the two hands to face each other, the player's and the
    // rival's pictures must be drawn facing the same way.
    UIRPSHand& right = AddHand(hands.GetNode(), "RightHand", {230, 0}, true, "rival");
    Text& versus = kit::AddText(hands.GetNode(), "Versus", theme, "VS", TextRole::Title);
    RectOf(versus).Place({0.5f, 0.5f}, {0, 0}, {160, 110});

    RectTransform& result = AddRectChild(body, "ResultTextContainer");
    result.Place({0.5f, 1}, {0, -610}, {640, 130});
    Text& resultText = kit::AddText(result.GetNode(), "ResultText", theme, "", TextRole::Title);
    resultText.SetFontSize(96);
    RectOf(resultText).Stretch();

    RectTransform& reward = AddRectChild(body, "RewardContainer");
    reward.Place({0.5f, 1}, {0, -760}, {380, 150});
    RectOf(kit::AddPanel(reward.GetNode(), "Background", "ui/pill")).Stretch();
    Image& rewardIcon = kit::AddPicture(reward.GetNode(), "RewardIcon", "");
    RectOf(rewardIcon).Place({0.5f, 0.5f}, {-80, 4}, {120, 120});
    Text& rewardAmount = kit::AddText(reward.GetNode(), "RewardAmountText", theme, "", TextRole::Number);
    rewardAmount.SetFontSize(64);
    RectOf(rewardAmount).Place({0.5f, 0.5f}, {70, 0}, {180, 110});

    RectTransform& fail = AddRectChild(body, "FailContainer");
    // Takes the same place as the reward above, at 760 from the top and 150 high, so the two would
    // overlap if shown together.
    fail.Place({0.5f, 1}, {0, -760}, {520, 150});
    RectOf(kit::AddPanel(fail.GetNode(), "Background", "ui/pill")).Stretch();
    Image& failIcon = kit::AddPicture(fail.GetNode(), "Icon", "icons/skull");
    RectOf(failIcon).Place({0, 0.5f}, {80, 4}, {100, 100});
    Text& failText =
        PlainText(fail.GetNode(), "FailText", theme, "No reward", TextRole::Heading, theme.cream);
    RectOf(failText).Place({0.5f, 0.5f}, {50, 0}, {330, 110});

    RectTransform& remains = AddRectChild(body, "RemainsContainer");
    remains.Place({0.5f, 1}, {0, -935}, {460, 100});
    RectOf(kit::AddPanel(remains.GetNode(), "Background", "ui/pill")).Stretch();
    Image& remainsIcon = kit::AddPicture(remains.GetNode(), "RemainsIcon", "icons/gold");
    RectOf(remainsIcon).Place({0, 0.5f}, {60, 4}, {90, 90});
    Text& remainsText = kit::AddText(remains.GetNode(), "RemainsText", theme, "", TextRole::Label);
    remainsText.SetFontSize(50);
    RectOf(remainsText).Place({0.5f, 0.5f}, {45, 0}, {320, 84});

    RectTransform& slotsRow = AddRectChild(body, "SessionRewardsContainer");
    slotsRow.Place({0.5f, 1}, {0, -1060}, {520, 170});
    std::vector<UIRPSSessionRewardElement*> slots;
    for (int i = 0; i < kSessionSlots; ++i)
        slots.push_back(&AddSlot(slotsRow.GetNode(), theme, i));

    RectTransform& choices = AddRectChild(body, "ChoiceButtonsContainer");
    // The width of 900 is what the offsets of the three choices are worked out for.
    choices.Place({0.5f, 0}, {0, 40}, {900, 220});
    UIButtonClick& rock =
        AddChoice(choices.GetNode(), "RockButton", theme, "Rock", "ui/rps-player-rock", -295);
    UIButtonClick& paper =
        AddChoice(choices.GetNode(), "PaperButton", theme, "Paper", "ui/rps-player-paper", 0);
    UIButtonClick& scissors =
        AddChoice(choices.GetNode(), "ScissorsButton", theme, "Scissors", "ui/rps-player-scissors", 295);

    // Hung from the root and not from the frame, so the pieces can fall over the whole screen, and
    // added after the frame so that they lie above it.
    Node& confetti = AddConfetti(root, theme);

    kit::ButtonParts proceed = kit::AddButton(body, "ContinueButton", theme, Ramp::Gold, {440, 160},
                                              "Continue", TextRole::MainButton);
    // Shares the frame's foot with the choice buttons: this one has offset 80 and height 160,
    // theirs have 40 and 220. Only one of the two can be usable at a time, which is why Continue
    // starts hidden.
    proceed.rect.Place({0.5f, 0}, {0, 80}, {440, 160});
    UIButtonClick& continueClick = AddClick(proceed);

    RectTransform& doubleHolder = AddRectChild(body, "DoubleRewardButton");
    // Sits above Continue: 80 + 160 and a gap of 30 make 270.
    doubleHolder.Place({0.5f, 0}, {0, 270}, {520, 150});
    kit::ButtonParts doubleButton = kit::AddButton(doubleHolder.GetNode(), "Button", theme, Ramp::Green,
                                                   {520, 150}, "Double", TextRole::MainButton);
    doubleButton.rect.Stretch();
    Image& adsIcon = kit::AddPicture(doubleButton.face.GetNode(), "AdsIcon", "icons/gift");
    RectOf(adsIcon).Place({0, 0.5f}, {50, 4}, {90, 90});
    // While skip-it tokens are held the icon is the token's, with their count at its foot.
    Text& tokens = kit::AddText(adsIcon.GetNode(), "SkipItCount", theme, "", TextRole::Number);
    RectOf(tokens).Place({1, 0}, {18, -6}, {72, 44});
    // The indicator is given the gift icon's name as well as the image, so it can put that picture
    // back when no tokens are held.
    doubleHolder.GetNode().AddComponent<UISkipItIndicator>(adsIcon, tokens, "icons/gift");
    if (doubleButton.label != nullptr)
        RectOf(*doubleButton.label).Place({0.5f, 0.5f}, {45, 0}, {380, 120});
    // The video component lives on the holder while its click comes from the button inside.
    // Switching the holder therefore switches the button, the token count and the video logic
    // together.
    UIRewardedVideoButton& video = doubleHolder.GetNode().AddComponent<UIRewardedVideoButton>(
        AddClick(doubleButton), "rps_double_reward", RewardedUnavailableBehavior::DISABLE, "coin", &adsIcon);

    // The template and the layer for flying icons belong to the root, so a reward can travel
    // anywhere on the panel without being tied to the frame. The template itself stays inactive.
    Image& iconTemplate = kit::AddPicture(root, "FloatingIconTemplate", "");
    RectOf(iconTemplate).Place({0.5f, 0.5f}, {0, 0}, {150, 150});
    iconTemplate.GetNode().SetActive(false);
    RectTransform& flying = AddRectChild(root, "FloatingIcons");
    flying.Stretch();
    UIRPSFloatingRewardController& floating =
        root.AddComponent<UIRPSFloatingRewardController>(iconTemplate, flying);

    // Created before the panel component, whose parts include references to the end flow and the
    // session rewards. The list of slots is moved into the rewards controller and must not be used
    // here afterwards.
    auto& owned = root.AddComponent<RockPaperScissorsPanelParts>();
    owned.sessionRewards = std::make_unique<UIRPSSessionRewardsController>(std::move(slots), itemMessage);
    owned.endFlow = std::make_unique<UIRPSEndFlowController>(
        UIRPSEndFlowController::Parts{choices, hands, remains, slotsRow, continueClick, video, confetti},
        UIRPSEndFlowController::Settings{{0, -560}}, rules.rockPaperScissors, gridExpandSystem, navigation);
    // These belong to the end of a session, so they start hidden; the end flow holds references to
    // Continue, the video button and the confetti.
    continueClick.GetNode().SetActive(false);
    doubleHolder.GetNode().SetActive(false);
    confetti.SetActive(false);

    UIRockPaperScissorsPanel::Settings settings;
    settings.coinRewardIconOverride = "icons/gold";
    UIRockPaperScissorsPanel& panel = root.AddComponent<UIRockPaperScissorsPanel>(
        UIRockPaperScissorsPanel::Parts{left, right, rock, paper, scissors, remainsText, remainsIcon, result,
                                        resultText, reward, rewardIcon, rewardAmount, fail, closeClick,
                                        *owned.endFlow, *owned.sessionRewards, floating},
        settings, rules);
    // The video button is returned beside the panel and the opening button, so the caller can
    // reach it without searching the tree.
    return {panel, BuildButton(buttonParent, theme, rules, navigation), video};
}

// Builds the two-step tutorial as a hidden full-screen layer. Its page holds the step label, both
// steps and one Continue button that serves them both.
UIRockPaperScissorsGameplayTutorialView& BuildRockPaperScissorsTutorial(
    Node& safe, const Theme& theme, std::function<UIRockPaperScissorsButton*()> rpsButton,
    UIGameplayInventoryAmountElement* currencyAmountElement, ITutorialTap* tutorialTap) {
    RectTransform& rootRect = AddRectChild(safe, "UIRockPaperScissorsGameplayTutorialView");
    // Fifty below LIFTED_ORDER, so whatever is raised to that order is drawn above the tutorial
    // while the rest of the battle's screen stays behind it.
    rootRect.Stretch().SetDrawOrder(UIRockPaperScissorsGameplayTutorialView::LIFTED_ORDER - 50);
    Node& root = rootRect.GetNode();
    root.SetActive(false);
    Image& blocker = root.AddComponent<Image>();
    // Fully transparent at the start, yet already as large as the screen; the view receives it
    // among its parts and can change it later.
    blocker.SetColor(theme.ink.WithAlpha(0));

    Image& hint = kit::AddPanel(root, "CurrencyHint", "ui/slot-highlight");
    // The highlight is only a frame around something else, so it must not take the touches meant
    // for what it surrounds.
    hint.SetRaycastTarget(false);
    RectOf(hint).Place({0.5f, 0.5f}, {0, 0}, {300, 130});

    RectTransform& overlay = AddRectChild(root, "TutorialOverlay");
    overlay.Stretch();
    Image& page = kit::AddPanel(overlay.GetNode(), "Page", "ui/panel-paper");
    RectOf(page).Place({0.5f, 0.5f}, {0, -80}, {880, 640});
    Text& label = PlainText(page.GetNode(), "StepLabel", theme, "", TextRole::Heading, theme.ink);
    RectOf(label).Place({0.5f, 1}, {0, -30}, {600, 70});

    // Adds a step with a row of icons and a text beneath. It captures locals by reference, which
    // is fine because it is called only while this function runs.
    auto addStep = [&](const char* name, std::vector<std::string> icons, const char* text) -> Node& {
        RectTransform& step = AddRectChild(page.GetNode(), name);
        // The margins keep the step clear of its neighbours on the page: 180 leaves room for
        // Continue, which needs 30 + 130 = 160, and 110 for the step label, which needs 30 + 70 =
        // 100.
        step.Stretch(40, 180, 40, 110);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            Image& icon = kit::AddPicture(step.GetNode(), "Icon" + std::to_string(i), icons[i]);
            // Offsets are -190, 0 and 190 for three icons, leaving 40 between pictures 150 wide.
            // The row is centred only for three; with another number the 1.0 has to change.
            RectOf(icon).Place({0.5f, 1}, {(static_cast<float>(i) - 1.0f) * 190.0f, 0}, {150, 150});
        }
        Text& line = PlainText(step.GetNode(), "Text", theme, text, TextRole::Sentence, theme.ink);
        // Stretched over the step but 170 shorter and held at the bottom, which frees the top for
        // the icons: 150 for the pictures and 20 of space.
        RectOf(line)
            .SetAnchors({0, 0}, {1, 1})
            .SetSizeDelta({0, -170})
            .SetPivot({0.5f, 0})
            .SetAnchoredPosition({0, 0});
        return step.GetNode();
    };
    Node& step1 =
        addStep("Step1Container", {"ui/rps-player-rock", "ui/rps-player-paper", "ui/rps-player-scissors"},
                "Each round costs one gold. Pick a hand and beat your rival's: the first round of every "
                "visit is yours.");
    // Fills the same area as the first step, so the view has to show them one at a time.
    Node& step2 = addStep("Step2Container", {"icons/gold", "icons/cards", "icons/expand"},
                          "Wins pay gold, mystery cards and expansions. Cards open the mystery shop and "
                          "expansions open slots on your board.");

    kit::ButtonParts proceed = kit::AddButton(page.GetNode(), "ContinueButton", theme, Ramp::Green,
                                              {360, 130}, "Continue", TextRole::MainButton);
    proceed.rect.Place({0.5f, 0}, {0, 30}, {360, 130});
    UIButtonClick& continueClick = AddClick(proceed);

    // The game's button is passed as a function, so the view can look it up when it needs it and
    // the button does not have to exist yet.
    return root.AddComponent<UIRockPaperScissorsGameplayTutorialView>(
        UIRockPaperScissorsGameplayTutorialView::Parts{
            blocker, overlay.GetNode(), step1, step2, continueClick, label, RectOf(hint),
            currencyAmountElement, std::move(rpsButton), tutorialTap});
}

}  // namespace quorvane
