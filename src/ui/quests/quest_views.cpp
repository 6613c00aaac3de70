/*
 * Builds the quest interface in code: the strip for the current quest, the menu button of the
 * daily streak and the streak popup with its points bar, day tabs and quest list. Each builder
 * lays out the nodes first and then adds the component that drives them, passing it the parts it
 * needs. Reward pictures come from a function the caller supplies and are resized to the place
 * they go in. The popup's row maker keeps pointers to the theme and the floating view, so both
 * must outlive the popup.
 */
#include "ui/quests/quest_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/quests/ui_daily_streak_quest_popup.h"
#include "ui/quests/ui_daily_streak_rewards_bar.h"
#include "ui/quests/ui_meta_quest_progress.h"

#include <fmt/format.h>

#include <memory>

namespace quorvane {
namespace {

// A quest's text: ink on paper, from the left, shrunk to fit.
Text& AddQuestText(Node& panel, const Theme& theme) {
    Text& text = kit::AddCardText(panel, "Description", theme, TextRole::Label, theme.ink);
    // The style is read, changed in one field and set back whole, so what the kit chose for a card
    // text otherwise stays.
    TextStyle style = text.Style();
    style.align = TextAlign::Left;
    text.SetStyle(style);
    return text;
}

// Makes a state picture that starts hidden, for the owning component to switch on. A negative
// inset lets it stand out around its parent, and with the raycast off it does not take presses
// meant for the button it decorates.
Node& AddState(Node& parent, const char* name, const char* sprite, float inset, bool raycast = false) {
    Image& image = kit::AddPanel(parent, name, sprite);
    RectOf(image).Stretch(inset);
    image.SetRaycastTarget(raycast);
    image.GetNode().SetActive(false);
    return image.GetNode();
}

// A day tab: its number, a padlock while the day waits, a glow while chosen and a mark while it holds a
// quest to claim.
UIDailyStreakDayButton& AddDayButton(Node& row, const Theme& theme, int index, float width) {
    // Names count from 1 while `index` counts from 0. The button is 12 narrower than its share of
    // the row, which leaves a gap between tabs.
    kit::ButtonParts button = kit::AddButton(row, fmt::format("Day{}", index + 1), theme, Ramp::Blue,
                                             {width - 12, 116}, "", TextRole::Heading);
    // With seven tabs in 920 a share is about 131.4: the first tab runs from 6 to 125.4 and the
    // second starts at 137.4, so the gap is 12.
    button.rect.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetAnchoredPosition({width * index + 6, 0});
    Node& selected = AddState(button.rect.GetNode(), "Selected", "ui/slot-highlight", -8);
    // First among the siblings, the glow lies behind the button's face and only its 8 wide rim
    // shows.
    selected.SetSiblingIndex(0);
    Text& label = kit::AddText(button.face.GetNode(), "Label", theme, "", TextRole::Heading);
    RectOf(label).Stretch(4, 14, 4, 10);
    Node& locked = AddRectChild(button.rect.GetNode(), "Locked").Stretch().GetNode();
    Image& shade = locked.AddComponent<Image>("ui/button", ImageType::Sliced);
    shade.SetColor(Color::Hex("#1b1030").WithAlpha(0.55f));
    // The shade covers the whole tab, so it must let the press through to the button, whose
    // refusal bubble says why the day is closed.
    shade.SetRaycastTarget(false);
    RectOf(kit::AddPicture(locked, "Padlock", "icons/lock")).Place({0.5f, 0.5f}, {0, 0}, {60, 60});
    RectTransform& alert = kit::AddBadge(button.rect.GetNode(), theme);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    kit::AddRefusalBubble(click, theme, "Unlocks on its day");
    return button.rect.GetNode().AddComponent<UIDailyStreakDayButton>(
        UIDailyStreakDayButton::Parts{click, label, locked, selected, alert.GetNode()});
}

// A quest row: its text with the count, its rewards, and the claim button or the done mark.
UIDailyStreakQuestItem& AddQuestRow(Node& list, const Theme& theme, const QuestRewardElement& createReward,
                                    UIRewardFloating& floating, int index) {
    Node& row = AddRectChild(list, fmt::format("Quest{}", index)).GetNode();
    Image& panel = kit::AddPanel(row, "Panel", "ui/panel-paper");
    RectOf(panel).Stretch(8, 8, 8, 8);
    panel.SetRaycastTarget(false);
    Node& claimable = AddState(panel.GetNode(), "Claimable", "ui/slot-highlight", -6);
    Text& description = AddQuestText(panel.GetNode(), theme);
    // The text stops 380 short of the right edge, which is the room the rewards and the claim
    // button need.
    RectOf(description).Stretch(30, 20, 380, 20);
    // A reward element draws its icon above its middle; the place sits lower, so that the icon is centred
    // in the row and clear of the text.
    RectTransform& rewards = AddRectChild(panel.GetNode(), "Rewards").Place({1, 0.5f}, {-250, -30}, {96, 96});
    kit::ButtonParts claim = kit::AddButton(panel.GetNode(), "ClaimButton", theme, Ramp::Green, {150, 84},
                                            "Claim", TextRole::Label);
    // Anchor and pivot are both on the right edge, so the 150 wide button covers the stretch from
    // 170 to 20 before it.
    claim.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-20, 0});
    UIButtonClick& click = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);
    Node& completed =
        AddRectChild(panel.GetNode(), "Completed").Place({1, 0.5f}, {-95, 0}, {84, 84}).GetNode();
    RectOf(kit::AddPicture(completed, "Check", "icons/check")).Stretch();
    // The done mark shares the claim button's end of the row, so it starts hidden.
    completed.SetActive(false);
    // The row's closure needs its own copy of the maker, since it is called after this function
    // has returned and the parameter is only a reference.
    QuestRewardElement make = createReward;
    return row.AddComponent<UIDailyStreakQuestItem>(
        UIDailyStreakQuestItem::Parts{description, rewards, click, completed, claimable},
        [make](Node& parent, const Reward& reward) -> RectTransform& {
            RectTransform& element = make(parent, reward);
            // Anchors in opposite corners with no size delta make the element exactly as large as
            // its place, 96 by 96 here, whatever size it was made with.
            element.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
            return element;
        },
        floating);
}

}  // namespace

// The content node fills the slot and carries the item component with everything visible. The slot
// itself carries only the container component.
UIMetaQuestProgressItem& BuildMetaQuestStrip(Node& slot, const Theme& theme, MetaQuestSystem& quests,
                                             UIRewardFloating& floating) {
    Node& content = AddRectChild(slot, "UIMetaQuestProgressItem").Stretch().GetNode();
    Image& glow = kit::AddPanel(content, "CompletedGlow", "ui/slot-highlight");
    // The glow is made before the panel and reaches 10 past it on each side, so it shows as a rim
    // around the paper.
    RectOf(glow).Stretch(-10);
    glow.SetRaycastTarget(false);
    Image& panel = kit::AddPanel(content, "Panel", "ui/panel-paper");
    RectOf(panel).Stretch();
    panel.SetRaycastTarget(false);
    // Scroll, text, reward and button side by side, each clear of the next.
    RectOf(kit::AddPicture(panel.GetNode(), "Scroll", "icons/scroll")).Place({0, 0.5f}, {18, 0}, {72, 72});
    Text& description = AddQuestText(panel.GetNode(), theme);
    // The side insets keep the scroll on the left and the reward with its button on the right free
    // of text. In a slot 900 wide the text gets 900 - 100 - 286 = 514.
    RectOf(description).Stretch(100, 10, 286, 10);
    Image& reward = kit::AddPicture(panel.GetNode(), "RewardIcon", "icons/coin");
    RectOf(reward).Place({1, 0.5f}, {-196, 0}, {80, 80});
    kit::ButtonParts claim = kit::AddButton(panel.GetNode(), "ClaimButton", theme, Ramp::Green, {170, 84},
                                            "Claim", TextRole::Label);
    claim.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-18, 0});
    UIButtonClick& click = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);
    // The face has a green and a grey sprite for the two states of the click; the bubble below
    // answers a press that is refused.
    click.UseStateSprites(claim.face, theme.ButtonSprite(Ramp::Green), theme.ButtonSprite(Ramp::Grey));
    kit::AddRefusalBubble(click, theme, "Not done yet");
    RectTransform& alert = kit::AddBadge(content, theme);
    // The container sits on the slot and not on the content it is given, so it stays active even
    // while the content is switched off.
    slot.AddComponent<UIMetaQuestProgressContainer>(content, quests);
    return content.AddComponent<UIMetaQuestProgressItem>(
        UIMetaQuestProgressItem::Parts{description, reward, glow, alert.GetNode(), click}, quests, floating);
}

// Returns nothing, because the components added to the nodes do the work from here on: one drives
// the alert badge, the other ties the click to the feature and the navigation.
void BuildDailyStreakQuestButton(Node& slot, const Theme& theme, FeatureUnlockSystem& features,
                                 DailyStreakQuestSystem& streak, UIMenuSceneNavigation& navigation) {
    kit::ButtonParts button = kit::AddButton(slot, "UIDailyStreakQuestButton", theme, Ramp::Blue, {170, 170});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    RectOf(kit::AddPicture(button.face.GetNode(), "Icon", "icons/scroll"))
        .Place({0.5f, 0.56f}, {0, 0}, {116, 116});
    Text& label = kit::AddText(button.rect.GetNode(), "Label", theme, "Streak", TextRole::Label);
    RectOf(label).Place({0.5f, 0}, {0, -4}, {200, 48});
    RectTransform& alert = kit::AddBadge(button.rect.GetNode(), theme);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // It sits on the button's node and is handed the badge, so hiding the badge does not switch
    // off the component that has to show it again.
    button.rect.GetNode().AddComponent<UIDailyStreakQuestAlert>(alert.GetNode(), streak);
    // This one goes on the slot, above the button in the tree, and so does not depend on the
    // button's node being active.
    slot.AddComponent<UIDailyStreakQuestButton>("feature.daily_streak_quest", click, features, navigation);
}

// Works from the top of the body downwards: timer, points bar, day tabs, then the scrolling list.
// The popup component comes last, because its parts refer to all of these.
UIDailyStreakQuestPopup& BuildDailyStreakQuestPopup(Node& parent, const Theme& theme,
                                                    DailyStreakQuestSystem& streak, UIMenuHeader* header,
                                                    QuestRewardElement createReward,
                                                    UIRewardFloating& floating) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIDailyStreakQuestPopup", theme, {1000, 1480}, "Daily Streak");
    Node& body = frame.body.GetNode();

    Text& timer = kit::AddText(body, "Timer", theme, "", TextRole::Label);
    RectOf(timer).Place({0.5f, 1}, {0, -30}, {700, 50});

    // The points bar: the total on a star, then a node per milestone with the segment that leads to it.
    Node& bar =
        AddRectChild(body, "UIDailyStreakRewardsBar").Place({0.5f, 1}, {0, -170}, {900, 200}).GetNode();
    Image& star = kit::AddPicture(bar, "Star", "icons/star");
    RectOf(star).Place({0, 0.5f}, {60, 10}, {120, 120});
    Text& points = kit::AddText(star.GetNode(), "Points", theme, "0", TextRole::Number);
    RectOf(points).Stretch();
    const int nodeCount = 6;
    // The six milestones share 760 units, about 126.7 each.
    const float track = 760.0f / nodeCount;
    std::vector<UIDailyStreakRewardNode*> nodes;
    std::vector<Slider*> sliders;
    for (int i = 0; i < nodeCount; ++i) {
        // The centre of the milestone: about 256.7 for the first and 140 + 760 - 10 = 890 for the
        // last.
        const float x = 140 + track * (i + 1) - 10;
        RectTransform& segment = AddRectChild(bar, fmt::format("Segment{}", i));
        // The segment is 40 shorter than the step between milestones, about 86.7, and is placed to
        // the left of its own milestone.
        segment.Place({0, 0.5f}, {x - track / 2 - 20, 10}, {track - 40, 24});
        segment.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
        RectTransform& fill = AddRectChild(segment.GetNode(), "Fill").Stretch(3);
        Image& fillImage = fill.GetNode().AddComponent<Image>("ui/bar-fill", ImageType::Sliced);
        fillImage.SetRaycastTarget(false);
        Slider& slider = segment.GetNode().AddComponent<Slider>();
        // The slider only displays progress; the player cannot drag it.
        slider.SetInteractable(false);
        // A full segment reads past the end of the track so that the fill runs into its node.
        slider.SetRange(0, UIDailyStreakRewardsBar::SLIDER_OVERFLOW_VALUE);
        slider.SetFill(&fill);
        // Each pass adds one slider and one node, so equal indices in the two lists belong
        // together: slider 2 leads to node 2.
        sliders.push_back(&slider);

        // Made after its segment, the milestone draws over the end of the bar that leads into it.
        kit::ButtonParts node =
            kit::AddButton(bar, fmt::format("Milestone{}", i), theme, Ramp::Gold, {104, 104});
        node.rect.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({x, 10});
        Node& claimable = AddState(node.rect.GetNode(), "Claimable", "ui/slot-highlight", -12);
        // Moved to the back so that the glow surrounds the button and does not cover its face.
        claimable.SetSiblingIndex(0);
        RectTransform& reward = AddRectChild(node.face.GetNode(), "Reward").Stretch(10);
        Node& claimed = AddRectChild(node.rect.GetNode(), "Claimed").Stretch(18).GetNode();
        RectOf(kit::AddPicture(claimed, "Check", "icons/check")).Stretch();
        // The check starts hidden, like the glow, so a new milestone shows neither state.
        claimed.SetActive(false);
        Text& label = kit::AddText(node.rect.GetNode(), "Points", theme, "", TextRole::Label);
        RectOf(label).Place({0.5f, 0}, {0, -34}, {120, 44});
        UIButtonClick& click = node.rect.GetNode().AddComponent<UIButtonClick>(node.button);
        nodes.push_back(&node.rect.GetNode().AddComponent<UIDailyStreakRewardNode>(
            UIDailyStreakRewardNode::Parts{label, reward, click, claimable, claimed}));
    }
    // The bar's closure and the row maker further down each take a copy of this, so neither
    // depends on the caller's function staying alive.
    QuestRewardElement make = createReward;
    auto& rewardsBar = bar.AddComponent<UIDailyStreakRewardsBar>(
        UIDailyStreakRewardsBar::Parts{points, nodes, sliders},
        [make](RectTransform& container, const Reward& reward) -> RectTransform* {
            RectTransform& element = make(container.GetNode(), reward);
            element.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
            // The caller gets the rect of the picture itself where the element has a child named
            // "Icon", and the whole element where it has none.
            Node* icon = element.GetNode().Find("Icon");
            return icon != nullptr ? icon->GetComponent<RectTransform>() : &element;
        },
        floating);

    // The day tabs, as many as the longest week holds.
    Node& days = AddRectChild(body, "Days").Place({0.5f, 1}, {0, -355}, {920, 130}).GetNode();
    std::vector<UIDailyStreakDayButton*> dayButtons;
    const int dayCount = 7;
    // Each of the seven tabs gets an equal share of the 920 wide row, and the list keeps them in
    // day order, first day at index 0.
    for (int i = 0; i < dayCount; ++i)
        dayButtons.push_back(&AddDayButton(days, theme, i, 920.0f / dayCount));

    // The large last inset, 465, starts the list below the timer, the points bar and the tabs.
    RectTransform& viewport = AddRectChild(body, "Viewport").Stretch(10, 20, 10, 465);
    Image& well = viewport.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    well.SetColor(Color::White().WithAlpha(0.6f));
    ScrollView& scroll = viewport.GetNode().AddComponent<ScrollView>();
    RectTransform& list = AddRectChild(viewport.GetNode(), "Content");
    // Anchored and pivoted at the top edge, the content is as wide as the viewport and grows
    // downwards. Its height is zero until rows give it one.
    list.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    scroll.SetContent(&list);

    const Theme* shared = &theme;
    // The counter is shared because the row maker is stored as a function that may be copied: all
    // copies then go on with the same count. It is not set back, so rows made later get new names,
    // for example "Quest3" after three rows.
    auto rowIndex = std::make_shared<int>(0);
    UIRewardFloating* flying = &floating;
    UIDailyStreakQuestPopup::Parts parts{
        frame.close,
        &frame.background,
        timer,
        dayButtons,
        [shared, make, flying, rowIndex](Node& into) -> UIDailyStreakQuestItem& {
            // The index is used before it is raised, so the first row is "Quest0".
            return AddQuestRow(into, *shared, make, *flying, (*rowIndex)++);
        },
        list,
        scroll,
        rewardsBar};
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIDailyStreakQuestPopup>(std::move(parts), streak, header);
}

}  // namespace quorvane
