#include "app/splash_scene.h"

#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace quorvane {

void BuildSplashScene(Scene& scene, di::Container&) {
    SceneServices::AddTo(scene);
    AddSplash(scene);
}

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
