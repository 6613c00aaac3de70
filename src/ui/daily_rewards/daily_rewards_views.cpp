/*
 * Lays out the daily rewards popup and the menu button for the same feature. The popup is a grid
 * of day slots, two wide slots stacked in one place for the last day, and a foot where the claim
 * buttons and the countdown share one spot. BuildSlot makes a slot complete with its component;
 * the slots and the popup get the same rewards system, while the builders themselves set no day's
 * state. Systems passed to the popup's builder as pointers are injected when present, and the
 * popup component comes last because it takes references to the widgets.
 */
#include "ui/daily_rewards/daily_rewards_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "ui/daily_rewards/ui_daily_rewards.h"
#include "ui/economy/ui_skip_it_indicator.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Three slots and two gaps, 3 * 280 + 2 * 20, make 880, the width of the wide slot; change a width
// or the gap alone and the last row no longer lines up with the grid.
constexpr glm::vec2 kSlotSize{280, 310};
constexpr glm::vec2 kWideSlotSize{880, 280};
constexpr float kSlotGap = 20;

// One day: its number on top, the rewards in the middle, the marks of a claimed, a waiting and a ready
// day over it.
UIDailyRewardSlot& BuildSlot(Node& parent, const std::string& name, const Theme& theme, int slotIndex,
                             glm::vec2 size, glm::vec2 position, const char* panel,
                             const DailyRewardsViewSystems& systems) {
    Image& background = kit::AddPanel(parent, name, panel);
    RectTransform& rect = RectOf(background);
    rect.Place({0.5f, 1}, position, size);
    background.SetRaycastTarget(false);
    Node& slot = background.GetNode();

    Image& ready = kit::AddPanel(slot, "ReadyDay", "ui/panel?4a5cc0=6fd63c&2f3a86=35a03a&7d8fe8=b6f26e");
    // The negative inset lets the panel stand out by 8 on each side, 296 by 326 for a small slot.
    // It is made before the text and the rewards so that it lies behind them, and the gap of 20
    // keeps it off the neighbours.
    RectOf(ready).Stretch(-8);
    ready.SetRaycastTarget(false);

    Text& day = kit::AddText(slot, "Day", theme, "", TextRole::Label);
    RectOf(day).Place({0.5f, 1}, {0, -40}, {size.x - 30, 56});

    const glm::vec2 rewardsSize{size.x - 30, size.y - 100};
    RectTransform& rewards = AddRectChild(slot, "Rewards").Place({0.5f, 0}, {0, 16}, rewardsSize);

    // Made after the rewards, so the half-transparent well lies over them and dims them, and
    // before the check, which stays clear on top.
    Image& claimed = kit::AddPanel(slot, "RewardedDay", "ui/well");
    RectOf(claimed).Stretch(4);
    claimed.SetColor(Color::White().WithAlpha(0.55f));
    claimed.SetRaycastTarget(false);
    Image& check = kit::AddPicture(slot, "RewardedMark", "icons/check");
    RectOf(check).Place({0.5f, 0.5f}, {0, -10}, {120, 120});

    Image& waiting = kit::AddPicture(slot, "CurrentDayMark", "icons/hourglass");
    RectOf(waiting).Place({1, 1}, {-16, -16}, {52, 52});  // in the corner, clear of the day's number

    UIDailyRewardSlot::Parts parts{
        slotIndex,       day, rewards, rewards, claimed.GetNode(), check.GetNode(), waiting.GetNode(),
        ready.GetNode(), true};
    return slot.AddComponent<UIDailyRewardSlot>(parts, systems.system, systems.floating,
                                                systems.rewardsFactory);
}

}  // namespace

UIDailyRewardsPopup& BuildDailyRewardsPopup(Node& parent, const Theme& theme,
                                            const DailyRewardsViewSystems& systems) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UIDailyRewardsPopup", theme, {1000, 1560}, "Daily Rewards");
    Node& body = frame.body.GetNode();

    Text& intro =
        kit::AddText(body, "Intro", theme, "Come back every day for a new reward!", TextRole::Sentence);
    RectOf(intro).Place({0.5f, 1}, {0, -30}, {880, 60});

    const float top = -100;
    for (int i = 0; i < DailyRewardsSystem::LAST_DAY_INDEX; ++i) {
        // Counting from 0, slot 4 falls in column 1 and row 1: x is 0, the middle, and y is -100 -
        // 330 = -430. Subtracting 1 from the column centres the three columns on the body.
        const int column = i % 3;
        const int row = i / 3;
        const glm::vec2 position{(static_cast<float>(column) - 1) * (kSlotSize.x + kSlotGap),
                                 top - static_cast<float>(row) * (kSlotSize.y + kSlotGap)};
        BuildSlot(body, fmt::format("UIDailyRewardSlot{}", i), theme, i, kSlotSize, position,
                  "ui/panel-paper", systems);
    }
    // The 2 is the number of full rows above, so this holds for six small slots: -100 - 2 * 330 =
    // -760.
    const float wideY = top - 2 * (kSlotSize.y + kSlotGap);
    // The seventh day: the first week's grand prize in gold, a plain wide slot from the second week on.
    UIDailyRewardSlot& special =
        BuildSlot(body, "FirstWeekSpecialDay", theme, DailyRewardsSystem::LAST_DAY_INDEX, kWideSlotSize,
                  {0, wideY}, "ui/panel?4a5cc0=ffcb30&2f3a86=f0931c&7d8fe8=fff09a", systems);
    Image& star = kit::AddPicture(special.GetNode(), "Star", "icons/star");
    RectOf(star).Place({0, 0.5f}, {70, 30}, {110, 110});
    Text& prize = kit::AddText(special.GetNode(), "GrandPrize", theme, "Grand\nprize", TextRole::Label);
    RectOf(prize).Place({0, 0.5f}, {40, -70}, {170, 90});
    // Same day index and same place as the gold slot. The popup receives both nodes, and one has
    // to be hidden for the other to be seen.
    UIDailyRewardSlot& regular = BuildSlot(body, "RegularDay7Slot", theme, DailyRewardsSystem::LAST_DAY_INDEX,
                                           kWideSlotSize, {0, wideY}, "ui/panel-paper", systems);

    // The claim buttons, and in their place the wait for the next day.
    Node& buttons = AddRectChild(body, "Buttons").Place({0.5f, 0}, {0, 40}, {880, 170}).GetNode();
    kit::ButtonParts claim =
        kit::AddButton(buttons, "ClaimButton", theme, Ramp::Green, {400, 160}, "Claim", TextRole::MainButton);
    claim.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-220, 0});
    UIButtonClick& claimClick = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);

    Node& doubleHolder =
        AddRectChild(buttons, "DoubleReward").Place({0.5f, 0.5f}, {220, 0}, {400, 160}).GetNode();
    kit::ButtonParts doubleButton =
        kit::AddButton(doubleHolder, "Button", theme, Ramp::Gold, {400, 160}, "x2", TextRole::MainButton);
    // The button fills its holder, and the holder carries the video and token components, so
    // switching off the holder takes the whole offer away.
    doubleButton.rect.Stretch();
    // A button's label may be null, hence the test. The left inset is larger to leave room for the
    // icon.
    if (doubleButton.label != nullptr)
        RectOf(*doubleButton.label).Stretch(110, 0, 20, 0);
    Image& adsIcon = kit::AddPicture(doubleButton.face.GetNode(), "AdsIcon", "icons/gift");
    RectOf(adsIcon).Place({0, 0.5f}, {70, 4}, {90, 90});
    // While skip-it tokens are held the icon is the token's, with their count at its foot.
    Text& tokens = kit::AddText(adsIcon.GetNode(), "SkipItCount", theme, "", TextRole::Number);
    RectOf(tokens).Place({1, 0}, {18, -6}, {72, 44});
    UISkipItIndicator& tokenMark =
        doubleHolder.AddComponent<UISkipItIndicator>(adsIcon, tokens, "icons/gift");
    if (systems.skipItSystem != nullptr)
        tokenMark.Inject(*systems.skipItSystem);
    UIButtonClick& doubleClick = doubleButton.rect.GetNode().AddComponent<UIButtonClick>(doubleButton.button);
    UIRewardedVideoButton& rewarded = doubleHolder.AddComponent<UIRewardedVideoButton>(
        doubleClick, "daily_reward_double", RewardedUnavailableBehavior::DISABLE, "coin", &adsIcon);
    // The video button needs the three systems together: if one is missing it gets none, and is
    // still built and handed to the popup.
    if (systems.ads != nullptr && systems.rewardedAnalytics != nullptr && systems.skipIts != nullptr)
        rewarded.Inject(*systems.ads, *systems.rewardedAnalytics, *systems.skipIts);

    RectTransform& cooldown = kit::AddPill(body, "Cooldown", theme, "", TextRole::Number);
    // Centred at the same height as the buttons, 125 above the foot (40 + 170 / 2 and 60 + 130 /
    // 2), so one can replace the other without a jump.
    cooldown.Place({0.5f, 0}, {0, 60}, {560, 130});
    Text& cooldownText = *cooldown.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(cooldownText).Stretch(20, 8, 20, 50);
    Text& nextLabel =
        kit::AddText(cooldown.GetNode(), "NextLabel", theme, "Next reward in", TextRole::Sentence);
    RectOf(nextLabel).Place({0.5f, 1}, {0, -12}, {520, 40});

    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    UIDailyRewardsPopup::Parts parts{
        frame.close, &frame.background,  buttons,      claimClick,        doubleHolder,
        rewarded,    cooldown.GetNode(), cooldownText, special.GetNode(), regular.GetNode()};
    return frame.root.AddComponent<UIDailyRewardsPopup>(parts, systems.system, systems.rewardOverlay);
}

UIDailyRewardsButton& BuildDailyRewardsButton(Node& slot, const Theme& theme, DailyRewardsSystem& system,
                                              const FeatureItemData& feature, FeatureItem* featureItem,
                                              UIMenuSceneNavigation& navigation,
                                              VantorAnalyticsEvents* analytics) {
    kit::ButtonParts button = kit::AddButton(slot, "UIDailyRewardsButton", theme, Ramp::Blue, {150, 150});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    Image& icon = kit::AddPicture(button.face.GetNode(), "Icon", "icons/calendar");
    RectOf(icon).Place({0.5f, 0.55f}, {0, 0}, {110, 110});
    // The feature's title is two words on one line: its box keeps to the button's width, and the label
    // shrinks to fit it rather than run past the button's edges.
    Text& title = kit::AddText(button.rect.GetNode(), "Label", theme, "", TextRole::Label);
    RectOf(title).Place({0.5f, 0}, {0, 4}, {164, 48});
    RectTransform& badge = kit::AddBadge(button.rect.GetNode(), theme);
    badge.GetNode().SetActive(false);
    // The alert sits on the button and not on the badge it is given, so it stays active while the
    // badge is off.
    button.rect.GetNode().AddComponent<UIDailyRewardsAlert>(badge.GetNode(), system);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The component goes on the slot, one level above the button node in its parts, so switching
    // that node off leaves the component active.
    return slot.AddComponent<UIDailyRewardsButton>(
        UIFeatureFloatingButton::Parts{feature, click, icon, title, button.rect.GetNode()}, featureItem,
        analytics, navigation);
}

}  // namespace quorvane
