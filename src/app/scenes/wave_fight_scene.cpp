/*
 * Puts the wave fight scene together: services, world, interface and finally the director that
 * runs the fight. The order matters, since the director takes references to finished views, and
 * the wave counter in turn needs the wave system that the director makes in OnCreated. Missing
 * stage or unit content ends the build with an error.
 */
#include "app/scenes/wave_fight_scene.h"

#include "app/scenes/wave_fight_director.h"
#include "battle/combat/target_layers.h"
#include "core/sound/sound_data.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/loop/scene_services.h"
#include "engine/physics/agent_crowd.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_scenery.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_boss_health_points.h"
#include "ui/battle/ui_damage_view.h"
#include "ui/battle/ui_round_announcer.h"
#include "ui/battle/ui_wave_alert_message.h"
#include "ui/battle/ui_wave_text.h"
#include "ui/battle/unit_health_bar_layer.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <algorithm>
#include <string>

namespace quorvane {
namespace {

constexpr const char* kStage = "stage.stage_01";
// The field the units walk on, in world x and z: the enemy grid at the top, the army before the castle.
constexpr GroundRect kField{{-6.0f, -6.0f}, {6.0f, 14.0f}};
// Has to agree with the x range of kField, -6 to 6, because the camera is fitted to this value
// alone.
constexpr float kFieldHalfWidth = 6.0f;
constexpr float kCameraZ = 5.6f;
// Shared by the scenery and the castle sprite, so that the two stay together when it changes.
constexpr float kCastleZ = -5.0f;

// Wide enough for the field whatever the window's shape.
class FitFieldCamera : public Component {
  public:
    explicit FitFieldCamera(Camera& camera) : _camera(camera) {}
    // Dividing the half width by the aspect gives the size at which the field just fits sideways.
    // At an aspect of 0.45 that is 6 / 0.45 = 13.3, which is used; at 16:9 it is about 3.4, so the
    // minimum of 11.2 holds. The floor of 0.01 keeps a zero aspect from dividing by zero. Done
    // each frame, so a resized window is followed.
    void LateUpdate(float) override {
        _camera.SetOrthographicSize(std::max(11.2f, kFieldHalfWidth / std::max(_camera.Aspect(), 0.01f)));
    }

  private:
    Camera& _camera;
};

// Returns the camera because the health bar layer and the damage numbers are built with it.
Camera& BuildWorld(Scene& scene, const StageData& stage) {
    Node& cameraNode = scene.CreateNode("Camera");
    cameraNode.SetLocalPosition({0, 10, kCameraZ});
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#7cc95a"));
    cameraNode.AddComponent<FitFieldCamera>(camera);

    Node& world = scene.CreateNode("Field");
    BuildBattleScenery(world, kCastleZ, stage.LevelLayout());
    Node& castle = world.AddChild("Castle");
    castle.SetLocalPosition({0, 0, kCastleZ});
    castle.SetLocalScale(1.1f);
    castle.AddComponent<SpriteRenderer>("buildings/castle");
    return camera;
}

// Lists nine soldiers: four knights farthest from the castle, three archers behind them and two
// mages nearest to it. The order is also the order of the director's soldier slots. The entries
// point at the content's unit data, which must outlive them.
std::vector<WaveFightDirector::Soldier> Army(const ContentDatabase& content) {
    struct Row {
        const char* guid;
        float z;
        std::vector<float> xs;
    };
    const Row rows[] = {{"unit.knight", 4.6f, {-3.0f, -1.0f, 1.0f, 3.0f}},
                        {"unit.archer", 3.0f, {-2.4f, 0.0f, 2.4f}},
                        {"unit.mage", 1.5f, {-1.2f, 1.2f}}};
    std::vector<WaveFightDirector::Soldier> army;
    for (const Row& row : rows) {
        const UnitData* unit = content.Find<UnitData>(row.guid);
        // Checked here, so that the director can dereference each soldier's unit without a test of
        // its own.
        if (unit == nullptr)
            throw di::Error(std::string("the wave fight fields ") + row.guid +
                            ", which content does not have");
        for (float x : row.xs)
            army.push_back({unit, {x, 0, row.z}});
    }
    return army;
}

}  // namespace

void BuildWaveFightScene(Scene& scene, di::Container& container) {
    SceneServices& services = SceneServices::AddTo(scene);
    services.AddPhysics(TargetLayerService::BattleLayers());
    services.AddCrowd(kField);
    // First after the services, so that the fight ends before the world and interface it draws on.
    Node& fight = scene.CreateNode("WaveFight");

    const Theme& theme = container.Resolve<Theme>();
    const ContentDatabase& content = container.Resolve<ContentDatabase>();
    const StageData* stage = content.Find<StageData>(kStage);
    if (stage == nullptr)
        throw di::Error(std::string("the wave fight plays ") + kStage + ", which content does not have");
    // Comes after the stage check, as the scenery is laid out from the stage's level layout.
    Camera& camera = BuildWorld(scene, *stage);

    Node& root = scene.CreateNode("UIWaveFightScene");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    AddUnitHealthBarLayer(root, theme, camera);
    Node& numbers = AddRectChild(root, "UIDamageView").Stretch().GetNode();
    UIDamageView& damageView = numbers.AddComponent<UIDamageView>(camera);
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    UIBossHealthPoints& bossBar = BuildBossHealthBar(safe, theme);
    RectOf(bossBar).Place({0.5f, 1}, {0, -250}, {760, 84});
    UIRoundAnnouncer& announcer = BuildRoundAnnouncer(safe, theme);
    RectOf(announcer).Place({0.5f, 0.5f}, {0, 380}, {640, 200});
    UIWaveAlertMessage& alert = BuildWaveAlert(safe, theme);
    RectOf(alert).Place({0.5f, 0.5f}, {0, 380}, {760, 170});
    RectTransform& cleared =
        kit::AddPill(safe, "WaveClearedBanner", theme, "Wave cleared!", TextRole::Heading);
    // The same spot as the round announcer and the boss alert. They do not collide because
    // StartWave hides this banner before it shows either of them.
    cleared.Place({0.5f, 0.5f}, {0, 380}, {480, 110});
    kit::ButtonParts boss = kit::AddButton(safe, "BossWaveButton", theme, Ramp::Red, {300, 110}, "BOSS WAVE");
    // Anchor and pivot both sit in the lower right corner, so the offset moves the button 30 units
    // in and 40 up.
    boss.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-30, 40});
    UIButtonClick& bossButton = boss.rect.GetNode().AddComponent<UIButtonClick>(boss.button);

    // Added to the node created at the start, but only now, when the views it refers to exist.
    auto& director = fight.AddComponent<WaveFightDirector>(
        content, *stage, container.Resolve<SoundsConfig>(),
        WaveFightDirector::Views{damageView, bossBar, announcer, alert, cleared.GetNode(), bossButton},
        Army(content));
    // Waves() dereferences a pointer that OnCreated sets, so the director must have been created
    // before the counter is built.
    UIWaveText& counter = BuildWaveText(safe, theme, director.Waves());
    RectOf(counter).SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -120});
    safe.Find("WavePreviewPopup")->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -450}, {420, 380});
}

}  // namespace quorvane
