/*
 * Assembles the patrol rewards popup and the patrol button from kit widgets, then adds the
 * components that drive them. Each builder creates its nodes and texts first, gathers them into a
 * Parts value and adds the view component last, because that component is handed widgets that must
 * already exist. The popup builder calls the quick patrol builder for its lower button, while the
 * patrol button is built on its own. The systems passed in go on to the components; no patrol
 * state is read here.
 */
#include "ui/patrol/patrol_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/patrol/ui_patrol_rewards.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

namespace quorvane {
namespace {

Text& AlignedText(Node& parent, const std::string& name, const Theme& theme, const std::string& text,
                  TextRole role, TextAlign align) {
    // The style is copied out, changed and set back, because editing the copy alone would leave
    // the text as it was. ShrinkToFit makes a long value smaller instead of letting it run past
    // its box.
    Text& line = kit::AddText(parent, name, theme, text, role);
    TextStyle style = line.Style();
    style.align = align;
    style.overflow = TextOverflow::ShrinkToFit;
    line.SetStyle(style);
    return line;
}

// The quick patrol's button with its energy price, how it is paid, its uses left and the wait for a slot.
UIQuickPatrolButton& BuildQuickPatrolButton(Node& parent, const Theme& theme,
                                            const PatrolViewSystems& systems) {
    // The holder is the parent of both the button and the cooldown pill, so the cooldown can stay
    // visible while the button's node is switched off.
    Node& holder =
        AddRectChild(parent, "UIQuickPatrolButton").Place({0.5f, 0}, {0, 30}, {560, 220}).GetNode();
    kit::ButtonParts button = kit::AddButton(holder, "Button", theme, Ramp::Gold, {520, 170});
    button.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    Node& face = button.face.GetNode();
    Text& price = kit::AddText(face, "Price", theme, "Quick Patrol", TextRole::MainButton);
    // The insets keep the price clear of the pictures: the one at the left ends at 28 + 84 = 112,
    // before 124, and the energy row ends at 18 + 52 = 70, below 72.
    RectOf(price).Stretch(124, 72, 24, 12);
    TextStyle priceStyle = price.Style();
    priceStyle.overflow = TextOverflow::ShrinkToFit;
    price.SetStyle(priceStyle);
    Image& energy = kit::AddPicture(face, "EnergyIcon", "icons/energy");
    RectOf(energy).Place({0.5f, 0}, {-40, 18}, {52, 52});
    Text& energyCost = kit::AddText(face, "EnergyCost", theme, "", TextRole::Number);
    RectOf(energyCost).Place({0.5f, 0}, {30, 18}, {90, 52});
    Image& video = kit::AddPicture(face, "RewardedVideo", "icons/gift");
    RectOf(video).Place({0, 0.5f}, {28, 6}, {84, 84});
    Image& skipIt = kit::AddPicture(face, "SkipIt", "icons/hourglass");
    // Same place and size as the video picture, so the two cover each other if both are active.
    RectOf(skipIt).Place({0, 0.5f}, {28, 6}, {84, 84});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    kit::AddRefusalBubble(click, theme, "");

    RectTransform& available = kit::AddPill(face, "AvailableCount", theme, "", TextRole::Label);
    available.Place({1, 0}, {-26, 16}, {170, 54});
    // AddPill gives back the pill's rect, so its text is reached by node name. The child must be
    // called Text and carry a Text component, or this dereference is invalid.
    Text& availableText = *available.GetNode().Find("Text")->GetComponent<Text>();

    RectTransform& cooldown = kit::AddPill(holder, "Cooldown", theme, "", TextRole::Number);
    cooldown.Place({0.5f, 0.5f}, {0, 0}, {520, 130});
    Text& cooldownText = *cooldown.GetNode().Find("Text")->GetComponent<Text>();
    // The inset of 56 leaves room for the label, which starts 12 from the top and is 40 high, so
    // it ends at 52.
    RectOf(cooldownText).Stretch(20, 10, 20, 56);
    Text& cooldownLabel =
        kit::AddText(cooldown.GetNode(), "Label", theme, "Next quick patrol in", TextRole::Sentence);
    RectOf(cooldownLabel).Place({0.5f, 1}, {0, -12}, {480, 40});

    // Filled by position, so the order has to match the members of Parts. Some neighbours share a
    // type, such as the two sprites, and swapping them would still compile.
    UIQuickPatrolButton::Parts parts{click,
                                     button.rect.GetNode(),
                                     &button.face,
                                     theme.ButtonSprite(Ramp::Gold),
                                     theme.ButtonSprite(Ramp::Grey),
                                     price,
                                     energy,
                                     energyCost,
                                     video.GetNode(),
                                     skipIt.GetNode(),
                                     cooldown.GetNode(),
                                     cooldownText,
                                     &available.GetNode(),
                                     &availableText};
    // The component sits on the holder, so switching off the button's node does not disable the
    // component with it.
    return holder.AddComponent<UIQuickPatrolButton>(std::move(parts), systems.quickPatrol, systems.analytics);
}

}  // namespace

UIPatrolRewardsPopup& BuildPatrolRewardsPopup(Node& parent, const Theme& theme,
                                              const PatrolViewSystems& systems) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIPatrolRewardsPopup", theme, {1000, 1500}, "Patrol");
    Node& body = frame.body.GetNode();

    // The patrol's time under its hourglass.
    Image& hourglass = kit::AddPicture(body, "Hourglass", "icons/hourglass");
    RectOf(hourglass).Place({0.5f, 1}, {-200, -30}, {150, 150});
    RectTransform& view = kit::AddPill(body, "View", theme, "", TextRole::Title);
    view.Place({0.5f, 1}, {70, -50}, {420, 110});
    Text& time = *view.GetNode().Find("Text")->GetComponent<Text>();
    Text& maxLabel = kit::AddText(body, "Hint", theme, "Your guards gather rewards while you are away",
                                  TextRole::Sentence);
    RectOf(maxLabel).Place({0.5f, 1}, {0, -200}, {880, 50});

    // Per hour, at the furthest stage.
    Image& ratesPanel = kit::AddPanel(body, "RewardsPerHour", "ui/well");
    RectOf(ratesPanel).Place({0.5f, 1}, {0, -275}, {880, 130});
    ratesPanel.SetRaycastTarget(false);
    Text& ratesTitle =
        AlignedText(ratesPanel.GetNode(), "Title", theme, "Per hour", TextRole::Label, TextAlign::Left);
    RectOf(ratesTitle).Place({0, 0.5f}, {36, 0}, {220, 60});
    // Two elements of 250 with a gap of 30 take 530 of the 600 width; a third would need 810.
    RectTransform& rates = AddRectChild(ratesPanel.GetNode(), "Rates").Place({1, 0.5f}, {-20, 0}, {600, 100});
    rates.GetNode().AddComponent<Row>().SetSpacing(30).SetAlignment(Align::Center, Align::Center);
    // The factory is kept in the popup's parts after this call returns, so it captures a pointer
    // to the theme, which must live as long as the popup can still make rates.
    const Theme* style = &theme;
    const auto makeRate = [style](Node& into, int) -> UIRewardPerHourElement& {
        Node& element = AddRectChild(into, "UIRewardPerHourElement").SetSizeDelta({250, 90}).GetNode();
        Image& icon = kit::AddPicture(element, "Icon", "icons/coin");
        RectOf(icon).Place({0, 0.5f}, {10, 0}, {80, 80});
        Text& value = AlignedText(element, "Value", *style, "", TextRole::Number, TextAlign::Left);
        RectOf(value).Place({0, 0.5f}, {100, 0}, {150, 60});
        return element.AddComponent<UIRewardPerHourElement>(icon, value);
    };

    // What a claim gives now.
    Image& resultsPanel = kit::AddPanel(body, "RewardsResultPanel", "ui/panel-paper");
    // Starts 430 below the body's top, 25 under the rates panel, which ends at 275 + 130 = 405. A
    // change to either height or offset has to keep that gap.
    RectOf(resultsPanel).Place({0.5f, 1}, {0, -430}, {880, 360});
    resultsPanel.SetRaycastTarget(false);
    RectTransform& results =
        AddRectChild(resultsPanel.GetNode(), "RewardsResult").Place({0.5f, 0.5f}, {0, 0}, {840, 300});
    Text& empty = kit::AddText(resultsPanel.GetNode(), "EmptyMark", theme,
                               "The guards are still out on patrol", TextRole::Sentence);
    TextStyle emptyStyle = empty.Style();
    emptyStyle.color = theme.ink;
    empty.SetStyle(emptyStyle);
    // Centred in the same panel as the results, so the two overlap when both are active.
    RectOf(empty).Place({0.5f, 0.5f}, {0, 0}, {800, 80});

    kit::ButtonParts claim =
        kit::AddButton(body, "ClaimButton", theme, Ramp::Green, {440, 160}, "Claim", TextRole::MainButton);
    // The pivot is at the centre, so -900 is the button's middle: at 160 high it spans 820 to 980
    // below the body's top.
    claim.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -900});
    UIButtonClick& claimClick = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);
    kit::AddRefusalBubble(claimClick, theme, "No rewards");

    Text& hint = kit::AddText(body, "QuickPatrolHint", theme, "", TextRole::Sentence);
    RectOf(hint).Place({0.5f, 0}, {0, 265}, {880, 50});
    BuildQuickPatrolButton(body, theme, systems);

    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // Both claim sprites go along with the button's face, so the view can change its look without
    // holding the theme.
    UIPatrolRewardsPopup::Parts parts{frame.close,
                                      &frame.background,
                                      claimClick,
                                      claim.face,
                                      theme.ButtonSprite(Ramp::Green),
                                      theme.ButtonSprite(Ramp::Grey),
                                      time,
                                      empty.GetNode(),
                                      rates,
                                      makeRate,
                                      2,
                                      results,
                                      hint};
    return frame.root.AddComponent<UIPatrolRewardsPopup>(
        std::move(parts),
        UIPatrolRewardsPopup::Systems{systems.patrol, systems.quickPatrol, systems.playerLevel,
                                      systems.floating, systems.rewardsFactory, systems.rewardOverlay});
}

UIPatrolRewardsButton& BuildPatrolRewardsButton(Node& slot, const Theme& theme, PatrolRewardsSystem& patrol,
                                                const FeatureItemData& feature, FeatureItem* featureItem,
                                                UIMenuSceneNavigation& navigation,
                                                VantorAnalyticsEvents* analytics) {
    kit::ButtonParts button = kit::AddButton(slot, "UIPatrolRewardsButton", theme, Ramp::Blue, {150, 150});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    Image& icon = kit::AddPicture(button.face.GetNode(), "Icon", "icons/hourglass");
    RectOf(icon).Place({0.5f, 0.55f}, {0, 0}, {110, 110});
    Text& title = kit::AddText(button.rect.GetNode(), "Label", theme, "", TextRole::Label);
    RectOf(title).Place({0.5f, 0}, {0, 4}, {220, 48});
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    // Hidden before the alert component is added, so the badge stays out of sight until something
    // turns it on.
    badge.GetNode().SetActive(false);
    button.rect.GetNode().AddComponent<UIPatrolRewardsAlert>(badge.GetNode(), patrol);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The component goes on the slot while the button's node is one of its parts, so hiding that
    // node leaves the component's own node active.
    return slot.AddComponent<UIPatrolRewardsButton>(
        UIFeatureFloatingButton::Parts{feature, click, icon, title, button.rect.GetNode()}, featureItem,
        analytics, navigation);
}

}  // namespace quorvane
