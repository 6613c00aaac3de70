/*
 * Draws the bar and its percentage from one value, so the two agree. Injection subscribes to the
 * controller, Start draws the progress already made, and events move it from there.
 */
#include "ui/loading/ui_loading_progress_slider.h"

#include "core/loading/loading_progress_controller.h"
#include "engine/base/numbers.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace quorvane {

void UILoadingProgressSlider::Inject(LoadingProgressController& progressController) {
    _progressController = &progressController;
    _subscriptions +=
        progressController.OnProgressChanged.Connect([this](float progress) { Show(progress); });
    _subscriptions += progressController.OnProgressCompleted.Connect([this] { Show(1.0f); });
}

void UILoadingProgressSlider::Start() {
    // Progress made before the subscription raised no event here, so it is read directly; without
    // a controller the bar starts empty.
    Show(_progressController ? _progressController->CurrentProgress() : 0.0f);
}

void UILoadingProgressSlider::OnDestroyed() {
    _subscriptions.Clear();
}

std::string UILoadingProgressSlider::ProgressText(float progress) {
    // Multiplied as double to avoid float rounding before RoundToInt; 0.5 gives "50%".
    return fmt::format("{}%", RoundToInt(static_cast<double>(progress) * 100.0));
}

void UILoadingProgressSlider::Show(float progress) {
    _slider.SetValue(progress, false);
    _progressText.SetText(ProgressText(progress));
}

}  // namespace quorvane
