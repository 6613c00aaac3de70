/*
 * Sets up the shared stage of a fight scene in three separate steps: services, world and
 * interface. BuildInterface needs the camera that BuildWorld returns, so the world comes first.
 */
#include "app/scenes/open_field.h"

#include "battle/combat/target_layers.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/agent_crowd.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/battle/battle_scenery.h"
#include "ui/battle/ui_damage_view.h"
#include "ui/battle/unit_health_bar_layer.h"

#include <algorithm>

namespace quorvane::OpenField {
namespace {

// Half the width of kGround, whose x runs from -6 to 6; change the two together.
constexpr float kHalfWidth = 6.0f;
constexpr float kCameraZ = 5.6f;

// Wide enough for the field whatever the window's shape.
class FitFieldCamera : public Component {
  public:
    explicit FitFieldCamera(Camera& camera) : _camera(camera) {}
    void LateUpdate(float) override {
        // The size is half the view's height, so half the width is size times aspect. At aspect
        // 0.5 the width decides: 6 / 0.5 = 12. At 1.6 it would need only 3.75, so 11.2 holds. The
        // 0.01 floor avoids dividing by zero.
        _camera.SetOrthographicSize(std::max(11.2f, kHalfWidth / std::max(_camera.Aspect(), 0.01f)));
    }

  private:
    Camera& _camera;
};

}  // namespace

void AddServices(Scene& scene) {
    SceneServices& services = SceneServices::AddTo(scene);
    services.AddPhysics(TargetLayerService::BattleLayers());
    services.AddCrowd(kGround);
}

World BuildWorld(Scene& scene, const NodeTemplate* layout) {
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, kCameraZ});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    cameraNode.AddComponent<FitFieldCamera>(camera);
    Node& field = scene.CreateNode("Field");
    BuildBattleScenery(field, kWallZ, layout);
    return {camera, field};
}

Interface BuildInterface(Scene& scene, const std::string& name, const Theme& theme, Camera& camera) {
    Node& root = scene.CreateNode(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    AddUnitHealthBarLayer(root, theme, camera);
    Node& numbers = AddRectChild(root, "UIDamageView").Stretch().GetNode();
    return {root, numbers.AddComponent<UIDamageView>(camera)};
}

}  // namespace quorvane::OpenField
