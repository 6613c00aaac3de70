/*
 * Builds each unit's health bar as a small widget tree under the layer's own node and hands back
 * pointers to its root, slider and text, which the caller then drives. The layer offers itself as
 * a scene service between OnCreated and OnDestroyed. A WorldAnchor on each root follows the given
 * node through the layer's conversion.
 */
#include "ui/battle/unit_health_bar_layer.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace quorvane {

void UnitHealthBarLayer::OnCreated() {
    GetScene().Services().Set<IUnitHealthBarFactory>(this);
}

void UnitHealthBarLayer::OnDestroyed() {
    // Clears the service only while it still points here, so a layer registered later keeps its
    // place when this one goes.
    if (GetScene().Service<IUnitHealthBarFactory>() == this)
        GetScene().Services().Set<IUnitHealthBarFactory>(nullptr);
}

IUnitHealthBarFactory::Parts UnitHealthBarLayer::AddHealthBar(Node& anchor) {
    RectTransform& rect = AddRectChild(GetNode(), "UnitHealthBar");
    rect.SetAnchor({0, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta(BarSize);
    Node& root = rect.GetNode();
    root.AddComponent<WorldAnchor>(_toWindow).Follow(&anchor);
    root.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    // The fill runs inside the well's rim, as the kit's bars do.
    RectTransform& track = AddRectChild(root, "Track").Stretch(4);
    RectTransform& fill = AddRectChild(track.GetNode(), "Fill");
    fill.GetNode().AddComponent<Image>("ui/bar-fill", ImageType::Sliced).SetRaycastTarget(false);
    Slider& slider = root.AddComponent<Slider>();
    slider.SetInteractable(false);
    slider.SetFill(&fill);
    Text& value = kit::AddText(root, "Value", _theme, "", TextRole::Number);
    value.GetNode().GetComponent<RectTransform>()->Stretch(0);
    // With a bar 34 units high, the digits get a size of 27.2.
    value.SetFontSize(BarSize.y * 0.8f);
    value.SetRaycastTarget(false);
    // A new bar starts hidden; the caller activates the root to show it.
    root.SetActive(false);
    return {&root, &slider, &value};
}

UnitHealthBarLayer& AddUnitHealthBarLayer(Node& canvas, const Theme& theme, const Camera& camera) {
    Node& node = AddRectChild(canvas, "UnitHealthBars").Stretch().GetNode();
    // The layer keeps the theme, and the closure the camera, by reference, so both must outlive
    // it.
    return node.AddComponent<UnitHealthBarLayer>(
        theme, [&camera](const glm::vec3& point) -> std::optional<glm::vec2> {
            return camera.WorldToScreen(point);
        });
}

}  // namespace quorvane
