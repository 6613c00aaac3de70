/*
 * Links the header's parts through events: the boss bar's showing and hiding switch the level bar,
 * and camera transitions drive the gradient's fade. The connections last until the panel is
 * destroyed, not just while it is enabled.
 */
#include "ui/run/ui_gameplay_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/run/ui_gameplay_level_progression.h"

namespace quorvane {

UIGameplayPanel::UIGameplayPanel(Parts parts)
    : _parts(parts), _headerGradient(parts.headerGradient, HeaderGradientFade::Clock::Game) {
    // Either part may be null, and then the swap is not set up. The handlers keep a reference to
    // the level bar's node, so it has to live as long as they are connected.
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
    _headerGradient.OnCameraStateTransition(GetScene().Service<TweenRunner>(), state, duration);
}

void UIGameplayPanel::OnDestroyed() {
    _headerGradient.Stop();
    _connections.Clear();
}

}  // namespace quorvane
