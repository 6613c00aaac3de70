/*
 * Builds the gameplay HUD under the safe-area node and returns the views for the caller to drive.
 * Widgets are made first and then handed to the components that steer them, so the order of the
 * steps matters: the panel, for one, takes the wave, boss, level, confetti and gradient parts and
 * comes after them. Wave views, coins and currency exist only when the setup supplies their data;
 * otherwise their pointers are returned as null.
 */
#include "ui/run/gameplay_hud_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/battle/ui_wave_progress.h"
#include "ui/battle/ui_wave_text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/run/settings/ui_gameplay_settings_button.h"
#include "ui/run/speed_up/ui_speed_up_alert.h"
#include "ui/run/speed_up/ui_speed_up_gameplay_switcher.h"
#include "ui/run/ui_gameplay_alert_glow.h"
#include "ui/run/ui_gameplay_collected_coins.h"
#include "ui/run/ui_gameplay_inventory_amount_element.h"
#include "ui/run/ui_gameplay_level_progression.h"
#include "ui/run/ui_gameplay_panel.h"
#include "ui/run/ui_gameplay_time_view.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <string>

namespace quorvane {
namespace {

Node& AddConfetti(Node& safe) {
    RectTransform& root = AddRectChild(safe, "ConfettiOverlay").Stretch();
    // A higher order than the 2500 of the alert glow.
    root.SetDrawOrder(3500);
    const std::array<const char*, 5> colors{"#f7c531", "#e0473f", "#3fa9f5", "#5fcf4a", "#b05ce0"};
    for (int i = 0; i < 36; ++i) {
        // A fixed scatter across the top half: the same for every victory.
        const float x = static_cast<float>((i * 151) % 1000) / 1000.0f;
        // The multipliers throw neighbouring pieces far apart. Piece 10 gets x = 1510 % 1000 /
        // 1000 = 0.51 and y = 0.45 + 970 % 500 / 1000 = 0.92. x stays below 1, and y runs from
        // 0.45 to 0.949 at most, so each anchor lies inside the overlay.
        const float y = 0.45f + static_cast<float>((i * 97) % 500) / 1000.0f;
        RectTransform& piece = AddRectChild(root.GetNode(), "Piece" + std::to_string(i))
                                   .SetAnchor({x, y})
                                   .SetPivot({0.5f, 0.5f})
                                   .SetSizeDelta({22, 40});
        // The tilt comes from the index too: piece 10 gets 470 % 180 = 110 degrees. Half a turn is
        // enough, as a plain rectangle looks the same upside down.
        piece.GetNode().SetLocalRotation(glm::vec3(0, 0, glm::radians(static_cast<float>((i * 47) % 180))));
        // Plain paper strips: the colour is the piece's own, not a tint over a darker picture.
        Image& image = piece.GetNode().AddComponent<Image>();
        // The index wraps around the five colours, so piece 5 has the colour of piece 0 again.
        image.SetColor(Color::Hex(colors[static_cast<std::size_t>(i) % colors.size()]));
        // The pieces lie over the HUD, and a touch has to pass through them to the buttons.
        image.SetRaycastTarget(false);
    }
    // Built hidden; the node goes to the gameplay panel as one of its parts.
    root.GetNode().SetActive(false);
    return root.GetNode();
}

// The second row of the header, right of the speed switch and as wide as the screen allows.
constexpr float kBarsLeft = 300;
constexpr float kBarsRight = 40;
// Measured from the top edge to the middle of the row: at a height of 70 the bars cover 180 to 250
// below the edge.
constexpr float kBarsY = -215;
constexpr float kBarsHeight = 70;

// Puts a bar into the shared row, whatever the width of the parent. The anchors span that width,
// so the size delta is negative: -(300 + 40) makes the bar 340 narrower. The pivot is in the
// middle, so the centre moves right by (300 - 40) / 2 = 130. In a parent 1080 wide the bar is 740
// wide and runs from 300 to 1040.
void PlaceInBarsRow(RectTransform& rect) {
    rect.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-(kBarsLeft + kBarsRight), kBarsHeight});
    rect.SetAnchoredPosition({(kBarsLeft - kBarsRight) / 2, kBarsY});
}

// A bar with the star over its left end, its fill driven by a slider, and the level written on it.
UIGameplayLevelProgression& AddLevelBar(Node& safe, const Theme& theme) {
    kit::BarParts bar = kit::AddBar(safe, "UIGameplayLevelProgression", theme, "icons/star", 0, "Lvl: 1");
    PlaceInBarsRow(bar.rect);
    RectTransform& area = AddRectChild(bar.rect.GetNode(), "FillArea").Stretch(5);
    // First among the children, so the fill is drawn under the star and the level text.
    area.GetNode().SetSiblingIndex(0);
    Node& fill = bar.fill.GetNode();
    // Moved into the area, so that the fill is measured against the rectangle inset by 5 and not
    // against the whole bar. It is then switched on, whatever state AddBar left it in.
    fill.SetParent(&area.GetNode());
    fill.SetActive(true);
    // Cyan, the colour of experience.
    fill.GetComponent<Image>()->SetSprite("ui/bar-fill?35a03a=2468d6&6fd63c=5ff0ff");
    Slider& slider = bar.rect.GetNode().AddComponent<Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFill(&bar.fill);
    slider.SetValue(0, false);
    RectOf(bar.value).Stretch(70, 0, 20, 0);
    return bar.rect.GetNode().AddComponent<UIGameplayLevelProgression>(bar.value, slider);
}

}  // namespace

Image& BuildHeaderGradient(Node& safe, const Theme& theme) {
    RectTransform& rect = AddRectChild(safe, "HeaderGradient").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 340}).SetAnchoredPosition({0, 0});
    rect.SetDrawOrder(-10);
    // A fade from the top edge down: bands of falling alpha under the top one, all faded with it.
    rect.GetNode().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Fully clear when built. This image is the one returned, and BuildGameplayHud passes it to
    // the panel.
    Image& gradient = rect.GetNode().AddComponent<Image>();
    gradient.SetColor(theme.ink.WithAlpha(0.0f));
    gradient.SetRaycastTarget(false);
    constexpr int kBands = 32;
    for (int i = 0; i < kBands; ++i) {
        const float share = static_cast<float>(i) / kBands;
        // Bands run from the top down, each 1/32 of the height, or 340 / 32 = 10.625. Band 0 spans
        // 0.96875 to 1 and band 31 spans 0 to 0.03125; each starts where the last one ended, so no
        // gap shows.
        RectTransform& band = AddRectChild(rect.GetNode(), "Band" + std::to_string(i))
                                  .SetAnchors({0, 1.0f - share - 1.0f / kBands}, {1, 1.0f - share});
        Image& image = band.GetNode().AddComponent<Image>();
        // Squaring makes the fade quick at first and soft at its end: band 0 has alpha 0.4, band
        // 16 has 0.4 * 0.5 * 0.5 = 0.1, and band 31 about 0.0004.
        image.SetColor(theme.ink.WithAlpha(0.4f * (1.0f - share) * (1.0f - share)));
        image.SetRaycastTarget(false);
    }
    return gradient;
}

GameplayHudViews BuildGameplayHud(Node& safe, const Theme& theme, GameplayHudSetup setup) {
    Image& gradient = BuildHeaderGradient(safe, theme);
    Node& confetti = AddConfetti(safe);
    UIGameplayLevelProgression& level = AddLevelBar(safe, theme);
    UIBossHealthPoints* boss = nullptr;
    UIWaveText* waveText = nullptr;
    UIWaveProgress* waveProgress = nullptr;
    UIRoundAnnouncer* announcer = nullptr;
    UIWaveAlertMessage* alert = nullptr;
    // Without waves these five pointers stay null and go on as null, the boss bar and wave
    // progress also to the panel, so whoever uses them has to test them.
    if (setup.waves != nullptr) {
        boss = &BuildBossHealthBar(safe, theme);
        // The same row as the level bar, so the two would overlap if both were shown. The panel
        // receives both.
        PlaceInBarsRow(RectOf(*boss));
        waveText = &BuildWaveText(safe, theme, *setup.waves);
        RectOf(*waveText).SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -90});
        // Found by name, so this has to come after BuildWaveText and relies on a node of exactly
        // this name being under the safe area by then.
        safe.Find("WavePreviewPopup")->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -160}, {420, 380});
        // Placed further down, together with the clock that it carries.
        waveProgress = &BuildWaveProgress(safe, *setup.waves);
        // The banners come under the header, over the field's far end where the enemies gather.
        announcer = &BuildRoundAnnouncer(safe, theme);
        RectOf(*announcer).SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -540});
        alert = &BuildWaveAlert(safe, theme);
        // The same spot as the round announcer, so the two banners cover each other when both are
        // up.
        RectOf(*alert).SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -540});
    }
    auto& panel = safe.AddComponent<UIGameplayPanel>(
        UIGameplayPanel::Parts{waveProgress, confetti, boss, &level, gradient});

    kit::ButtonParts pause = kit::AddButton(safe, "UIGameplaySettingsButton", theme, Ramp::Blue, {120, 120});
    pause.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({90, -90});
    // Two strokes of width 20 centred at -18 and 18 cover -28 to -8 and 8 to 28, which leaves a
    // gap of 16 between them.
    for (float x : {-18.0f, 18.0f}) {
        Image& bar = AddRectChild(pause.face.GetNode(), "Bar")
                         .Place({0.5f, 0.55f}, {x, 0}, {20, 56})
                         .GetNode()
                         .AddComponent<Image>();
        bar.SetColor(theme.cream);
        // A press on a stroke has to reach the button beneath it.
        bar.SetRaycastTarget(false);
    }
    // The click component is made inside the argument list because the settings button is built on
    // it.
    auto& settingsButton = pause.rect.GetNode().AddComponent<UIGameplaySettingsButton>(
        pause.rect.GetNode().AddComponent<UIButtonClick>(pause.button));

    // The switch under the pause button: the normal speed and the accelerated one side by side, the one in
    // use bright blue and the other greyed.
    kit::ButtonParts speed =
        kit::AddButton(safe, "UISpeedUpGameplaySwitcher", theme, Ramp::Panel, {200, 100});
    speed.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({130, -220});
    Node& face = speed.face.GetNode();
    const std::string speedSprite = theme.ButtonSprite(Ramp::Blue);
    Image& normal = kit::AddPanel(face, "NormalSpeed", speedSprite);
    // At 84 wide and 44 off the middle, the two halves cover -86 to -2 and 2 to 86, side by side
    // within the 200 of the switch.
    RectOf(normal).Place({0.5f, 0.5f}, {-44, 6}, {84, 68});
    normal.SetRaycastTarget(false);
    Text& one = kit::AddText(normal.GetNode(), "Label", theme, "x1", TextRole::Label);
    RectOf(one).Stretch();
    Image& accelerated = kit::AddPanel(face, "AcceleratedSpeed", speedSprite);
    RectOf(accelerated).Place({0.5f, 0.5f}, {44, 6}, {84, 68});
    accelerated.SetRaycastTarget(false);
    // Starts as the lock. The switcher gets this image along with the names of the hourglass and
    // lock pictures.
    Image& acceleratedIcon = kit::AddPicture(accelerated.GetNode(), "Icon", "icons/lock");
    RectOf(acceleratedIcon).Stretch(12);
    // One click component serves both the refusal bubble and the switcher, so it is made before
    // either.
    UIButtonClick& speedClick = speed.rect.GetNode().AddComponent<UIButtonClick>(speed.button);
    // A locked switch says what opens it, under itself: above, the screen's edge would cut it off.
    RectOf(kit::AddRefusalBubble(speedClick, theme, ""))
        .SetAnchor({0, 0})
        .SetPivot({0, 1})
        .SetAnchoredPosition({0, -12});
    auto& switcher =
        speed.rect.GetNode().AddComponent<UISpeedUpGameplaySwitcher>(UISpeedUpGameplaySwitcher::Parts{
            speedClick, normal, accelerated, acceleratedIcon, "icons/hourglass", "icons/lock"});
    RectTransform& mark = kit::AddBadge(speed.rect.GetNode(), theme);
    auto& speedAlert = speed.rect.GetNode().AddComponent<UISpeedUpAlert>(mark.GetNode());

    // The clock runs with the waves, so it shows while one is fought.
    Node& clockParent = waveProgress != nullptr ? RectOf(*waveProgress).GetNode().Child(0) : safe;
    // The clock ends up in the same place either way, 220 by 96 around (140, -330) from the top
    // left corner. With waves, the wave progress takes that place and the clock stretches over its
    // first child, so BuildWaveProgress has to leave one there. Without waves, the clock hangs
    // directly under the safe area and takes the numbers itself.
    if (waveProgress != nullptr)
        RectOf(*waveProgress)
            .SetAnchor({0, 1})
            .SetPivot({0.5f, 0.5f})
            .SetSizeDelta({220, 96})
            .SetAnchoredPosition({140, -330});
    RectTransform& clock = kit::AddPill(clockParent, "UIGameplayTimeView", theme, "00:00", TextRole::Label);
    if (waveProgress != nullptr)
        clock.Stretch();
    else
        clock.SetAnchor({0, 1})
            .SetPivot({0.5f, 0.5f})
            .SetSizeDelta({220, 96})
            .SetAnchoredPosition({140, -330});
    // The label that AddPill made is found by its node name, so a change of that name there has to
    // be followed here.
    Text& time = *clock.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(time).Place({0.5f, 1}, {0, -4}, {200, 46});
    Text& progress = kit::AddText(clock.GetNode(), "Progress", theme, "Progress:00%", TextRole::Label);
    // A copy of the label's style is changed and set back, so only the size differs from the time
    // above it.
    TextStyle small = progress.Style();
    small.size = 26;
    progress.SetStyle(small);
    RectOf(progress).Place({0.5f, 0}, {0, 6}, {200, 40});
    auto& timeView = clock.GetNode().AddComponent<UIGameplayTimeView>(time, progress);

    // The glow lies at the edges of the whole screen, past the safe area.
    Node& screen = safe.Parent() != nullptr ? *safe.Parent() : safe;
    // When the safe area has no parent, it stands in as the screen itself and the glow covers just
    // that.
    RectTransform& glowRect = AddRectChild(screen, "UIGameplayAlertGlow").Stretch();
    glowRect.SetDrawOrder(2500);
    Node& glowNode = AddRectChild(glowRect.GetNode(), "Glow").Stretch().GetNode();
    Image& glow = glowNode.AddComponent<Image>("fx/alert-glow");
    glow.SetColor(Color::Hex("#e0473f"));
    glow.SetRaycastTarget(false);
    // Only the inner node is hidden. The component sits on the outer one, which stays active, so
    // it can still work while no glow shows.
    glowNode.SetActive(false);
    auto& alertGlow = glowRect.GetNode().AddComponent<UIGameplayAlertGlow>(glow);

    UIGameplayCollectedCoins* coins = nullptr;
    if (setup.coinsItem != nullptr) {
        coins = &BuildGameplayCollectedCoins(safe, theme, *setup.coinsItem);
        // The pivot is on the right edge, so the view keeps its margin of 40 and grows to the left
        // as the number gets longer.
        RectOf(*coins).SetAnchor({1, 1}).SetPivot({1, 0.5f}).SetAnchoredPosition({-40, -90});
    }

    // The run's currency across from the clock.
    UIGameplayInventoryAmountElement* currency = nullptr;
    if (setup.currencyItem != nullptr) {
        currency = &BuildGameplayInventoryAmountElement(safe, theme, *setup.currencyItem);
        // The same right margin as the coins and the same -330 as the clock on the other side.
        RectOf(*currency).SetAnchor({1, 1}).SetPivot({1, 0.5f}).SetAnchoredPosition({-40, -330});
    }

    // The values are positional, so their order must follow the fields of GameplayHudViews.
    return {panel,    settingsButton, switcher, speedAlert, timeView, alertGlow, level,
            waveText, waveProgress,   boss,     announcer,  alert,    coins,     currency};
}

}  // namespace quorvane
