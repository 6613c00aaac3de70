/*
 * Assembles the level slider of the header and the level-up popup from kit parts. Both builders
 * create and place the nodes first and attach the main component last, handing it the nodes as its
 * Parts together with the systems it works with. Nothing here updates them afterwards.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/player/player_views.h"
#include "ui/player/ui_level_up_progress_view.h"
#include "ui/player/ui_player_level_slider.h"
#include "ui/player/ui_player_level_up_popup.h"
#include "ui/popups/popup_frame.h"
#include "ui/rewards/ui_rewards_factory.h"
#include "ui/rewards/ui_rewards_view.h"

namespace quorvane {
namespace {

// Stars of the palette's ramps scattered over the frame's top, shown from the moment the level pops.
Node& AddConfetti(Node& frame) {
    Node& confetti = AddRectChild(frame, "Confetti").Stretch().GetNode();
    struct Star {
        glm::vec2 anchor, position;
        float size;
        const char* colours;
    };
    // Anchors are fractions of the frame, and positions are offsets from there with y upwards:
    // {0.18, 1} with {0, 110} lies 18% in from the left and 110 above the top edge. A colour
    // suffix is joined to the icon's name and swaps hex colours, written old=new and parted by &.
    const Star stars[] = {
        {{0, 1}, {40, 40}, 84, ""},
        {{0.18f, 1}, {0, 110}, 56, "?ffcb30=3d9bff&f0931c=2468d6&fff09a=8fd0ff"},
        {{0.82f, 1}, {0, 120}, 60, "?ffcb30=f0484f&f0931c=b82a4a&fff09a=ff9a8f"},
        {{1, 0.7f}, {10, 0}, 70, "?ffcb30=6fd63c&f0931c=35a03a&fff09a=b6f26e"},
        {{0, 0.5f}, {-20, -10}, 48, "?ffcb30=a95cf5&f0931c=7236c9&fff09a=dcb4ff"},
        {{1, 0.5f}, {20, 10}, 52, ""},
    };
    // Keeps the node names apart: Star0 to Star5.
    int index = 0;
    for (const Star& star : stars)
        RectOf(kit::AddPicture(confetti, "Star" + std::to_string(index++),
                               std::string("icons/star") + star.colours))
            .Place(star.anchor, star.position, {star.size, star.size});
    return confetti;
}

}  // namespace

UIPlayerLevelSlider& BuildPlayerLevelSlider(Node& headerRow, const Theme& theme, PlayerLevelSystem& level,
                                            UIRewardFloating* floating, const std::string& experienceGuid) {
    kit::BarParts bar = kit::AddBar(headerRow, "UIPlayerLevelSlider", theme, "", 0, "");
    // Hung under the avatar, reaching a little past it so that "Level 100" fits.
    bar.rect.SetAnchor({0, 0}).SetPivot({0, 0.5f}).SetSizeDelta({200, 52}).SetAnchoredPosition({0, -16});
    // Scaled from the theme's label size: 40 would give 34.
    bar.value.SetFontSize(theme.sizes.label * 0.85f);
    return bar.rect.GetNode().AddComponent<UIPlayerLevelSlider>(UIPlayerLevelSlider::Parts{bar, bar.rect},
                                                                level, floating, experienceGuid);
}

UIPlayerLevelUpPopup& BuildPlayerLevelUpPopup(Node& parent, const Theme& theme,
                                              const LevelUpPopupSystems& systems) {
    PopupFrameParts frame = AddPopupFrame(parent, "UIPlayerLevelUpPopup", theme, {900, 350}, "Level Up!");
    Node& body = frame.body.GetNode();

    // The rows hang from the body's top edge at 60, 150 and 310 down, so moving or resizing one
    // means checking its neighbours.
    Node& progress = AddRectChild(body, "Progress").Place({0.5f, 1}, {0, -60}, {720, 80}).GetNode();
    kit::BarParts bar = kit::AddBar(progress, "Bar", theme, "icons/star", 0, "");
    bar.rect.Stretch(40, 0, 0, 0);
    RectOf(bar.value).Stretch(60, 0, 10, 0);
    auto& progressView = progress.AddComponent<UILevelUpProgressView>(bar, progress);

    Text& rewardsTitle = kit::AddText(body, "RewardsTitle", theme, "Rewards", TextRole::Heading);
    RectOf(rewardsTitle).Place({0.5f, 1}, {0, -150}, {700, 70});
    RectTransform& rewards = AddRectChild(body, "Rewards").Place({0.5f, 1}, {0, -310}, {800, 240});
    // Sized for one row: four cells of 180 and three gaps of 16 make 768 of the 800 wide, and 220
    // of the 240 high. Two rows would need 456.
    rewards.GetNode()
        .AddComponent<Grid>()
        .SetCellSize({180, 220})
        .SetSpacing({16, 16})
        .SetColumns(4)
        .SetAlignment(Align::Center, Align::Center);
    // The lambda keeps the getter and not the factory, and asks it anew for each element, so the
    // factory isn't fetched while the popup is being built.
    UIRewardsView& rewardsView = rewards.GetNode().AddComponent<UIRewardsView>(
        [factory = systems.rewardsFactory](Node& list, const ShownReward& reward) -> RectTransform& {
            return factory().CreateElement(reward, list);
        },
        UIRewardsView::Settings{});
    Node& confetti = AddConfetti(frame.frame.GetNode());

    // Filled by position, so the order must match the struct's fields.
    UIPlayerLevelUpPopup::Parts parts{frame.close, frame.background, frame.frame, progressView, rewardsTitle,
                                      rewardsView, confetti,         "tap",       "coin"};
    return frame.root.AddComponent<UIPlayerLevelUpPopup>(
        std::move(parts), UIPlayerLevelUpPopup::Systems{systems.level, systems.header, systems.floating});
}

}  // namespace quorvane
