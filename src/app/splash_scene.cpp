/*
 * Builds the splash from widgets and plays its short show. AddSplash makes the canvas with sky,
 * castle and title; BuildSplashScene adds the fade and the UILogoSequence, whose Update moves both
 * and finally asks for the next scene.
 */
#include "app/splash_scene.h"

#include "engine/di/container.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace quorvane {

void BuildSplashScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    Node& root = AddSplash(scene);
    // Find's results are dereferenced unchecked, so these names have to match the ones AddSplash
    // gives.
    Node& title = *root.Find("Title");
    CanvasGroup& fade = title.AddComponent<CanvasGroup>();
    // Hidden from the start, so the title does not flash before the first Update.
    fade.SetAlpha(0);
    root.AddComponent<UILogoSequence>(container.Resolve<SceneManager>(), *root.Find("Castle"), fade);
}

void UILogoSequence::Update(float deltaTime) {
    _elapsed += deltaTime;
    // The castle eases out of a slight zoom in the first half; the name comes up from a third on.
    const float settle = std::min(1.0f, _elapsed / (kDuration * 0.5f));
    // A cubic ease-out: at 0.4 s settle is 0.5, eased 0.875 and the scale 1.015. The title fades
    // from 0.48 s to 0.96 s.
    const float eased = 1 - (1 - settle) * (1 - settle) * (1 - settle);
    _castle.SetLocalScale(1.12f - 0.12f * eased);
    _title.SetAlpha(std::clamp((_elapsed - kDuration * 0.3f) / (kDuration * 0.3f), 0.0f, 1.0f));
    if (_elapsed >= kDuration && !_done) {
        // Update may go on running while the next scene loads; the flag keeps the request to one.
        _done = true;
        _scenes.LoadAsync(kNextScene);
    }
}

// Adds no sequence, so on its own the splash stands still with its title fully shown.
Node& AddSplash(Scene& scene) {
    Node& root = scene.CreateNode("UISplash");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<UISplash>();

    AddRectChild(root, "Sky").Stretch().GetNode().AddComponent<Image>("scenery/rays");
    Image& castle = AddRectChild(root, "Castle")
                        .Place({0.5f, 0.42f}, {0, 0}, {720, 514})
                        .GetNode()
                        .AddComponent<Image>("buildings/castle");
    castle.SetPreserveAspect(true);

    TextStyle title;
    title.font = "title";
    title.size = 150;
    title.outline = 0.1f * title.size;
    title.dropShadow = 0.07f * title.size;
    title.overflow = TextOverflow::ShrinkToFit;
    AddRectChild(root, "Title")
        .Place({0.5f, 0.66f}, {0, 0}, {960, 220})
        .GetNode()
        .AddComponent<Text>(UISplash::kTitle, title);
    return root;
}

}  // namespace quorvane
