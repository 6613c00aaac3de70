/*
 * Puts a slider and a progress text on top of the splash, then ties both to a view that takes its
 * progress from the container's controller. The theme has to be resolvable, while the controller
 * may be absent.
 */
#include "app/loading_scene.h"

#include "app/splash_scene.h"
#include "core/loading/loading_progress_controller.h"
#include "engine/di/container.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/kit/theme.h"
#include "ui/loading/ui_loading_progress_slider.h"

namespace quorvane {

// Bar, well and fill are nested, so placing the bar places the rest.
void BuildLoadingScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    Node& root = AddSplash(scene);

    RectTransform& bar = AddRectChild(root, "LoadingBar").Place({0.5f, 0.17f}, {0, 0}, {720, 56});
    bar.GetNode().AddComponent<Image>().SetColor(theme.ink);
    RectTransform& well = AddRectChild(bar.GetNode(), "Well").Stretch(6);
    well.GetNode().AddComponent<Image>().SetColor(theme.well);
    RectTransform& fill = AddRectChild(well.GetNode(), "Fill").Stretch();
    fill.GetNode().AddComponent<Image>().SetColor(theme.cream);
    Slider& slider = bar.GetNode().AddComponent<Slider>();
    slider.SetFill(&fill);
    // The bar only shows progress; input must not move it.
    slider.SetInteractable(false);

    TextStyle style;
    style.font = "title";
    style.size = 40;
    // The theme gives the outline as a share of the font size: 0.1 would make 4 here.
    style.outline = theme.outline * style.size;
    Text& text = AddRectChild(bar.GetNode(), "ProgressText")
                     .Place({0.5f, 0.5f}, {0, -70}, {320, 60})
                     .GetNode()
                     .AddComponent<Text>(UILoadingProgressSlider::ProgressText(0), style);

    auto& view = bar.GetNode().AddComponent<UILoadingProgressSlider>(slider, text);
    // Without a controller the view stays unconnected, and the scene is still built.
    if (auto* progress = container.TryResolve<LoadingProgressController>())
        view.Inject(*progress);
}

}  // namespace quorvane
