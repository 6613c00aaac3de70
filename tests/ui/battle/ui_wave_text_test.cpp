// The wave counter and its preview over a real stage's waves: the count as waves go by, the difficulty
// icons and labels, the waves past the stage's end left out, and the endless mode's days.

#include "ui/battle/ui_wave_text.h"
#include "battle/battle.h"
#include "battle/combat/target_layers.h"
#include "battle/spawning/slot_grid_unit_spawner_enemy.h"
#include "battle/units/shared_unit_factory.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/wave_mode_provider.h"
#include "battle/waves/wave_system.h"
#include "defs/stages/stage_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/content/content_database.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/stages/stage_system.h"
#include "ui/battle/battle_content.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <memory>
#include <string>

namespace quorvane {
namespace {

// The stage, the spawn patterns and the enemy configuration are all looked up in this one
// database.
const ContentDatabase& Content() {
    return testing::BattleContent();
}

// The endless mode over the same file: no wave is the last.
class EndlessMode : public StageWaveModeProvider {
  public:
    using StageWaveModeProvider::StageWaveModeProvider;
    // These two answers are all that differs from the staged mode. The rest is inherited and reads
    // the same StageSystem, so the tests compare both modes over identical waves.
    bool IsEndless() const override { return true; }
    bool IsLastWave(int) const override { return false; }
};

// Connects a real WaveSystem to a hand-built counter and popup. Each test calls Build() for its
// mode, then initialises the waves itself, so it can look at the counter before and after that
// moment.
class UIWaveTextTest : public testing::UITest {
  protected:
    // Creates the battle, the stage, the mode and the spawner before the wave system that takes
    // references to them, and the counter last because it needs the wave system. Nothing is
    // initialised here.
    void Build(bool endless = false) {
        SceneServices& services = *scene.Find("SceneServices")->GetComponent<SceneServices>();
        services.AddPhysics(TargetLayerService::BattleLayers());
        services.AddCrowd({{-20.0f, -20.0f}, {20.0f, 20.0f}});
        battle = std::make_unique<Battle>(scene);
        stages = std::make_unique<StageSystem>(*Content().Find<StagesCollection>("stages.all"));
        // Ten waves: a mini-boss in the fifth, the boss in the tenth.
        stages->OverrideStageData(Content().Find<StageData>("stage.stage_01"));
        // The two branches have different pointer types. The endless one converts to a pointer to
        // its base, which is the type of the member.
        mode = endless ? std::make_unique<EndlessMode>(*stages)
                       : std::make_unique<StageWaveModeProvider>(*stages);
        spawner = std::make_unique<SlotGridUnitSpawnerEnemy>(
            *Content().Find<SlotGridSpawnPatternsSettings>("spawn_patterns.slot_grid"), battle->UnitPools(),
            battle->EnemyUnitFactory(), nullptr);
        waves = &scene.CreateNode("Waves").AddComponent<WaveSystem>(
            *stages, *spawner, *Content().Find<EnemyConfig>("enemy_config.main"), *mode);

        Node& root = AddRectChild(Canvas(), "UIWaveText").GetNode();
        Text& text = AddRectChild(root, "WaveText").GetNode().AddComponent<Text>();
        icon = &AddRectChild(root, "WaveTypeIcon").GetNode().AddComponent<Image>();
        popup = &AddRectChild(root, "WavePreviewPopup").GetNode();
        // Builds one preview row. The index names the row and picks its place in rowIcons, which
        // has four places, so it must stay between 0 and 3.
        auto element = [this](int i) {
            Node& row = AddRectChild(*popup, "Wave" + std::to_string(i)).GetNode();
            Image& rowIcon = AddRectChild(row, "Icon").GetNode().AddComponent<Image>();
            // Kept aside so that Preview() can read the icon's sprite name.
            rowIcons[i] = &rowIcon;
            return UIWavePreviewElement(row, rowIcon,
                                        AddRectChild(row, "Label").GetNode().AddComponent<Text>());
        };
        Button& button = root.AddComponent<Button>();
        toggle = &root.AddComponent<UIButtonClick>(button);
        counter = &root.AddComponent<UIWaveText>(
            UIWaveText::Parts{text, *icon, *popup, {element(0), element(1), element(2), element(3)}, *toggle},
            *waves);
        waveText = &text;
    }
    ~UIWaveTextTest() override {
        // The wave system lives in the scene, which belongs to the base fixture and outlives this
        // class's members. Left there, it would still exist after the stages, spawner and mode it
        // refers to are gone. The pointer is null when Build() never ran.
        if (waves != nullptr)
            waves->GetNode().Destroy();
        // Flushed here so that the wave system is gone before the battle is reset.
        scene.FlushDestroyed();
        battle.reset();
    }

    // Writes the four rows as one line: label and sprite name for a shown row, "-" for a hidden
    // one, with "|" between rows. One comparison then checks content, order and visibility
    // together.
    std::string Preview() const {
        std::string shown;
        for (int i = 0; i < UIWaveText::PREVIEW_ELEMENTS_COUNT; ++i) {
            const UIWavePreviewElement& element = counter->PreviewElement(i);
            shown += (i ? "|" : "") +
                     (element.IsShown() ? element.Label() + " " + rowIcons[i]->SpriteName() : "-");
        }
        return shown;
    }

    std::unique_ptr<Battle> battle;
    std::unique_ptr<StageSystem> stages;
    std::unique_ptr<StageWaveModeProvider> mode;
    std::unique_ptr<SlotGridUnitSpawnerEnemy> spawner;
    WaveSystem* waves = nullptr;
    UIWaveText* counter = nullptr;
    UIButtonClick* toggle = nullptr;
    Text* waveText = nullptr;
    Image* icon = nullptr;
    Node* popup = nullptr;
    std::array<Image*, 4> rowIcons{};
};

// Separates starting a wave from completing it: the start leaves "1/10" as it is, and the
// completion moves the count to "2/10" while the state is PENDING.
TEST_F(UIWaveTextTest, TheCountFollowsTheWavesAndMovesOnBeforeThePlacement) {
    Build();
    EXPECT_EQ(waveText->GetText(), "");  // nothing before the driver is initialised
    ASSERT_TRUE(waves->Initialize());
    EXPECT_EQ(waveText->GetText(), "1/10");
    EXPECT_EQ(icon->SpriteName(), "icons/swords");
    EXPECT_FALSE(popup->IsActiveSelf());
    // The first wave completes: the count shows the next one while the player places.
    waves->StartWave();
    EXPECT_EQ(waveText->GetText(), "1/10");
    waves->CompleteCurrentWave();
    EXPECT_EQ(waves->WaveState(), WaveState::PENDING);
    EXPECT_EQ(waveText->GetText(), "2/10");

    // The second argument counts waves from zero, while the text counts from one: 4 gives "5/10",
    // the mini-boss wave with the shield.
    waves->RestoreProgress(0, 4);
    EXPECT_EQ(waveText->GetText(), "5/10");
    EXPECT_EQ(icon->SpriteName(), "icons/shield");
    // Index 9 is the stage's tenth and last wave, the boss, so the icon becomes the skull.
    waves->RestoreProgress(0, 9);
    EXPECT_EQ(waveText->GetText(), "10/10");
    EXPECT_EQ(icon->SpriteName(), "icons/skull");
}

TEST_F(UIWaveTextTest, ThePreviewShowsThisWaveAndTheNextThreeUpToTheStagesEnd) {
    Build();
    ASSERT_TRUE(waves->Initialize());
    // Index 3 makes the fourth wave the current one, so the preview covers waves 4 to 7. The
    // mini-boss wave among them reads "Hard" in place of its day number.
    waves->RestoreProgress(0, 3);
    // Raised on the button's click event, which also proves that the counter listens to its
    // toggle.
    toggle->OnClick().Raise();
    EXPECT_TRUE(popup->IsActiveSelf());
    EXPECT_EQ(Preview(), "Day 4 icons/swords|Hard icons/shield|Day 6 icons/swords|Day 7 icons/swords");
    // With two waves left the other two rows are hidden; an open preview follows the count.
    waves->RestoreProgress(0, 8);
    EXPECT_EQ(Preview(), "Day 9 icons/swords|Boss icons/skull|-|-");
    // A second click closes the popup again.
    toggle->OnClick().Raise();
    EXPECT_FALSE(popup->IsActiveSelf());
}

TEST_F(UIWaveTextTest, TheEndlessModeCountsDaysAndAlwaysPreviewsFour) {
    Build(true);
    ASSERT_TRUE(waves->Initialize());
    // Index 10 lies one past the stage's ten waves. A staged count has no such wave, but here it
    // reads "Day 11" and, with no last wave, gives no total.
    waves->RestoreProgress(0, 10);
    EXPECT_EQ(waveText->GetText(), "Day 11");
    // Opens the popup directly, without going through the button.
    counter->TogglePopup();
    // All four rows are filled although the stage's own waves have run out, because this mode
    // never reports a last wave.
    EXPECT_EQ(Preview(), "Day 11 icons/swords|Day 12 icons/swords|Day 13 icons/swords|Day 14 icons/swords");
}

}  // namespace
}  // namespace quorvane
