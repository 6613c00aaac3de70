#include "ui/run/gameplay_hud_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/run/settings/ui_gameplay_settings_button.h"
#include "ui/run/speed_up/ui_speed_up_alert.h"
#include "ui/run/speed_up/ui_speed_up_gameplay_switcher.h"
#include "ui/run/ui_gameplay_alert_glow.h"
#include "ui/run/ui_gameplay_panel.h"
#include "ui/run/ui_gameplay_time_view.h"

#include <array>
#include <string>

namespace quorvane {
namespace {

// Behind the header's bars, over the field.
Image& AddHeaderGradient(Node& safe, const Theme& theme) {
    RectTransform& rect = AddRectChild(safe, "HeaderGradient").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 340}).SetAnchoredPosition({0, 0});
    rect.SetDrawOrder(-10);
    Image& gradient = rect.GetNode().AddComponent<Image>();
    gradient.SetColor(theme.ink.WithAlpha(0.45f));
    gradient.SetRaycastTarget(false);
    return gradient;
}

Node& AddConfetti(Node& safe) {
    RectTransform& root = AddRectChild(safe, "ConfettiOverlay").Stretch();
    root.SetDrawOrder(3500);
    const std::array<const char*, 5> colors{"#f7c531", "#e0473f", "#3fa9f5", "#5fcf4a", "#b05ce0"};
    for (int i = 0; i < 36; ++i) {
        // A fixed scatter across the top half: the same for every victory.
        const float x = static_cast<float>((i * 151) % 1000) / 1000.0f;
        const float y = 0.45f + static_cast<float>((i * 97) % 500) / 1000.0f;
        RectTransform& piece = AddRectChild(root.GetNode(), "Piece" + std::to_string(i))
                                   .SetAnchor({x, y})
                                   .SetPivot({0.5f, 0.5f})
                                   .SetSizeDelta({22, 40});
        piece.GetNode().SetLocalRotation(glm::vec3(0, 0, static_cast<float>((i * 47) % 180)));
        Image& image = piece.GetNode().AddComponent<Image>("ui/pill", ImageType::Sliced);
        image.SetColor(Color::Hex(colors[static_cast<std::size_t>(i) % colors.size()]));
        image.SetRaycastTarget(false);
    }
    root.GetNode().SetActive(false);
    return root.GetNode();
}

}  // namespace

GameplayHudViews BuildGameplayHud(Node& safe, const Theme& theme, GameplayHudSetup setup) {
    Image& gradient = AddHeaderGradient(safe, theme);
    Node& confetti = AddConfetti(safe);
    auto& panel = safe.AddComponent<UIGameplayPanel>(UIGameplayPanel::Parts{
        setup.waveProgress, confetti, setup.bossHealthPoints, setup.levelProgression, gradient});

    kit::ButtonParts pause = kit::AddButton(safe, "UIGameplaySettingsButton", theme, Ramp::Blue, {120, 120});
    pause.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({90, -90});
    for (float x : {-18.0f, 18.0f}) {
        Image& bar = AddRectChild(pause.face.GetNode(), "Bar").Place({0.5f, 0.55f}, {x, 0}, {22, 60}).GetNode().AddComponent<Image>("ui/pill", ImageType::Sliced);
        bar.SetColor(Color::White());
        bar.SetRaycastTarget(false);
    }
    auto& settingsButton = pause.rect.GetNode().AddComponent<UIGameplaySettingsButton>(
        pause.rect.GetNode().AddComponent<UIButtonClick>(pause.button));

    // The switch: two halves, the normal speed and the accelerated one.
    kit::ButtonParts speed = kit::AddButton(safe, "UISpeedUpGameplaySwitcher", theme, Ramp::Panel, {120, 180});
    speed.rect.SetAnchor({0, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({90, -360});
    Node& face = speed.face.GetNode();
    Image& normal = kit::AddPanel(face, "NormalSpeed", "ui/well");
    RectOf(normal).Place({0.5f, 1}, {0, -44}, {96, 70});
    normal.SetRaycastTarget(false);
    Text& one = kit::AddText(normal.GetNode(), "Label", theme, "x1", TextRole::Label);
    RectOf(one).Stretch();
    Image& accelerated = kit::AddPanel(face, "AcceleratedSpeed", "ui/well");
    RectOf(accelerated).Place({0.5f, 0}, {0, 52}, {96, 70});
    accelerated.SetRaycastTarget(false);
    Image& acceleratedIcon = kit::AddPicture(accelerated.GetNode(), "Icon", "icons/lock");
    RectOf(acceleratedIcon).Stretch(10);
    auto& switcher = speed.rect.GetNode().AddComponent<UISpeedUpGameplaySwitcher>(UISpeedUpGameplaySwitcher::Parts{
        speed.rect.GetNode().AddComponent<UIButtonClick>(speed.button), normal, accelerated, acceleratedIcon,
        "icons/hourglass", "icons/lock"});
    RectTransform& mark = kit::AddBadge(speed.rect.GetNode(), theme);
    auto& alert = speed.rect.GetNode().AddComponent<UISpeedUpAlert>(mark.GetNode());

    RectTransform& clock = kit::AddPill(safe, "UIGameplayTimeView", theme, "", TextRole::Label);
    clock.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({300, 56}).SetAnchoredPosition({-170, -170});
    Text& time = *clock.GetNode().Find("Text")->GetComponent<Text>();
    Text& progress = kit::AddText(clock.GetNode(), "Progress", theme, "", TextRole::Label);
    RectOf(progress).Place({0.5f, 0}, {0, -26}, {300, 44});
    auto& timeView = clock.GetNode().AddComponent<UIGameplayTimeView>(time, progress);

    RectTransform& glowRect = AddRectChild(safe, "UIGameplayAlertGlow").Stretch(-40);
    glowRect.SetDrawOrder(2500);
    Node& glowNode = AddRectChild(glowRect.GetNode(), "Glow").Stretch().GetNode();
    Image& glow = glowNode.AddComponent<Image>("ui/slot-highlight", ImageType::Sliced);
    glow.SetColor(Color::Hex("#e0473f").WithAlpha(0.75f));
    glow.SetRaycastTarget(false);
    glowNode.SetActive(false);
    auto& alertGlow = glowRect.GetNode().AddComponent<UIGameplayAlertGlow>(glow);

    return {panel, settingsButton, switcher, alert, timeView, alertGlow};
}

}  // namespace quorvane
