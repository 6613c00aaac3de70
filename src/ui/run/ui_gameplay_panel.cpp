#include "ui/run/ui_gameplay_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/run/ui_gameplay_level_progression.h"

namespace quorvane {

UIGameplayPanel::UIGameplayPanel(Parts parts)
    : _parts(parts), _headerGradientInitialColor(parts.headerGradient.GetColor()) {
    if (_parts.bossHealthPoints != nullptr && _parts.levelProgression != nullptr) {
        Node& level = _parts.levelProgression->GetNode();
        _connections += _parts.bossHealthPoints->OnDisplayed.Connect([&level] { level.SetActive(false); });
        _connections += _parts.bossHealthPoints->OnHidden.Connect([&level] { level.SetActive(true); });
    }
}

void UIGameplayPanel::Inject(Event<CameraStateType, float>& cameraStateTransitions) {
    _connections += cameraStateTransitions.Connect(
        [this](CameraStateType state, float duration) { OnCameraStateTransition(state, duration); });
}

void UIGameplayPanel::ShowConfettiOverlay() {
    _parts.confettiOverlay.SetActive(true);
}

void UIGameplayPanel::OnCameraStateTransition(CameraStateType state, float duration) {
    _headerGradientTween.Kill();
    Image& gradient = _parts.headerGradient;
    // A gradient drawn in bands fades through its canvas group.
    CanvasGroup* bands = gradient.GetNode().GetComponent<CanvasGroup>();
    if (state == CameraStateType::BUILDING) {
        gradient.SetColor(_headerGradientInitialColor);
        if (bands != nullptr)
            bands->SetAlpha(1);
        gradient.GetNode().SetActive(true);
        return;
    }
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (duration <= 0 || tweens == nullptr) {
        gradient.GetNode().SetActive(false);
        return;
    }
    const float from = gradient.Alpha();
    _headerGradientTween = tweens
                               ->Value(1.0f, 0.0f, duration,
                                       [&gradient, bands, from](const float& share) {
                                           gradient.SetAlpha(from * share);
                                           if (bands != nullptr)
                                               bands->SetAlpha(share);
                                       })
                               .SetTarget(gradient)
                               .OnComplete([&gradient] { gradient.GetNode().SetActive(false); });
}

void UIGameplayPanel::OnDestroyed() {
    _headerGradientTween.Kill();
    _connections.Clear();
}

}  // namespace quorvane
