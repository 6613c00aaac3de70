/*
 * Ties scene names to the functions that build them, all in one pass over the given SceneManager.
 * No scene is built here: an entry hands over the address of a builder such as BuildArenaScene,
 * which takes the scene to fill and its container. The names are plain strings, so code that opens
 * a scene by name has to spell it exactly as it is registered.
 */
#include "app/application.h"
#include "app/loading_scene.h"
#include "app/scenes/arena_scene.h"
#include "app/scenes/arena_screens_scene.h"
#include "app/scenes/battle_simulation_scene.h"
#include "app/scenes/board_scene.h"
#include "app/scenes/card_pack_preview_scene.h"
#include "app/scenes/card_screens_scene.h"
#include "app/scenes/economy_simulation_scene.h"
#include "app/scenes/endless_screens_scene.h"
#include "app/scenes/gameplay_scene.h"
#include "app/scenes/gear_screens_scene.h"
#include "app/scenes/menu_scene.h"
#include "app/scenes/menu_shell_scene.h"
#include "app/scenes/menu_tutorials_scene.h"
#include "app/scenes/player_progress_scene.h"
#include "app/scenes/run_views_scene.h"
#include "app/scenes/shop_scene.h"
#include "app/scenes/short_of_coins_scene.h"
#include "app/scenes/upgrades_simulation_scene.h"
#include "app/scenes/wave_fight_scene.h"
#include "app/splash_scene.h"
#include "engine/scene/scene_manager.h"
#include "ui/kit/contact_sheet.h"
#include "ui/kit/kit_showcase.h"

#include <memory>

namespace quorvane {

// A new scene needs its header included above and an entry here. The compiler checks the builder's
// name but not the string, so a misspelt scene name still builds.
void RegisterScenes(SceneManager& scenes) {
    // Here the registered name and the builder's name differ, while the other entries share one
    // stem for both; a search for one does not find the other.
    scenes.Register("AnimatedVantorLogoScene", &BuildSplashScene);
    scenes.Register("LoadingScene", &BuildLoadingScene);
    scenes.Register("MenuScene", &BuildMenuScene);
    scenes.Register("KitShowcaseScene", &BuildKitShowcaseScene);
    scenes.Register("ContactSheetScene", &BuildContactSheetScene);
    scenes.Register("MenuShellScene", &BuildMenuShellScene);
    scenes.Register("GearScreensScene", &BuildGearScreensScene);
    scenes.Register("PlayerProgressScene", &BuildPlayerProgressScene);
    scenes.Register("CardScreensScene", &BuildCardScreensScene);
    scenes.Register("ArenaScreensScene", &BuildArenaScreensScene);
    scenes.Register("MenuTutorialsScene", &BuildMenuTutorialsScene);
    scenes.Register("MenuTutorialsGearScene", &BuildMenuTutorialsGearScene);
    scenes.Register("MenuTutorialsCardsScene", &BuildMenuTutorialsCardsScene);
    scenes.Register("EndlessScreensScene", &BuildEndlessScreensScene);
    scenes.Register("ShopScene", &BuildShopScene);
    scenes.Register("ShortOfCoinsScene", &BuildShortOfCoinsScene);
    scenes.Register("WaveFightScene", &BuildWaveFightScene);
    scenes.Register("GameplayScene", &BuildGameplayScene);
    scenes.Register("ArenaScene", &BuildArenaScene);
    scenes.Register("BoardScene", &BuildBoardScene);
    scenes.Register("RunViewsScene", &BuildRunViewsScene);
    scenes.Register("CardPackPreviewScene", &BuildCardPackPreviewScene);
    scenes.Register("EconomySimulationScene", &BuildEconomySimulationScene);
    // The one entry with a third argument: an installer made here, whose ownership moves into the
    // call. BuildArenaScene, by contrast, installs its bindings itself from inside the builder.
    scenes.Register("UpgradesSimulationScene", &BuildUpgradesSimulationScene,
                    std::make_unique<SimulationUpgradesSceneInstaller>());
    scenes.Register("BattleSimulationScene", &BuildBattleSimulationScene);
}

}  // namespace quorvane
