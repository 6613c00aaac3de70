/*
 * Puts the boss chest's manager, rune sources, upgrade system and listeners into the container,
 * and later connects them to the camera and the rune panel. Control passes through in three steps:
 * binding while the container is being filled, building the panel, which needs no container, and
 * wiring, which resolves what the first step bound. The manager is a component in the world's node
 * tree and exists as soon as it is bound, whereas the other objects come from factories that look
 * up their dependencies when they run.
 */
#include "app/scenes/gameplay_scene_boss_chest.h"

#include "app/scenes/gameplay_scene_world.h"
#include "app/scenes/scene_hooks.h"
#include "battle/battle.h"
#include "battle/buildings/building_repository.h"
#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/minigames/boss_chest/boss_chest_settings.h"
#include "battle/minigames/boss_chest/boss_chest_spawning_listener.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/minigames/boss_chest/global_building_upgrade_system.h"
#include "battle/minigames/boss_chest/meta_boss_chest_rune_sources.h"
#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/reroll_system.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "core/ads/ads_service.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/skip_it_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/static_stat_system.h"
#include "ui/minigames/boss_chest/boss_chest_panel_views.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_panel.h"
#include "ui/minigames/boss_chest/ui_boss_chest_upgrades_reroll.h"

namespace quorvane {

void BindBossChest(di::Container& container, GameplaySceneWorld& world) {
    // The settings record is optional. Without it the manager gets no chest template or offset and
    // the rune sources get a null upgrade collection, but the bindings are still made, so code
    // that resolves them keeps working.
    const BossChestSettings* settings =
        container.Resolve<ContentDatabase>().Find<BossChestSettings>("boss_chest.settings");
    BossChestManager& manager =
        world.GetNode().AddChild("BossChest").AddComponent<BossChestManager>(world.Waves());
    if (settings != nullptr)
        manager.SetChest(settings->ChestTemplate(), settings->SpawnOffset());
    container.Instance(manager);

    // The settings pointer is captured by value and refers to a record of the content database,
    // which has to live as long as this factory can run. The player's collections are looked up
    // with TryResolve, so one that is not bound arrives as null instead of stopping the scene.
    container.Lazy<MetaBossChestRuneSources>().FromMethod([settings](di::Container& c) {
        return std::make_unique<MetaBossChestRuneSources>(
            settings != nullptr ? settings->Upgrades() : nullptr, c.TryResolve<StageSystem>(),
            c.TryResolve<StaticStatSystem>(), c.TryResolve<UnitCardSystem>(),
            c.TryResolve<CardPackVariantProvider>(), c.TryResolve<ModifiersCohortConfig>());
    });
    container.Lazy<BossChestUpgradeSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<BossChestUpgradeSystem>(c.Resolve<MetaBossChestRuneSources>(),
                                                        c.Resolve<GameplayUpgradesSystem>());
    });
    container.Single<GlobalBuildingUpgradeSystem>().FromMethod([&world](di::Container& c) {
        return std::make_unique<GlobalBuildingUpgradeSystem>(world.Buildings(),
                                                             c.Resolve<BossChestUpgradeSystem>());
    });
    // The wrapper is what gets registered under interfaces; the system itself is bound by its own
    // type alone.
    container.Single<DisposeOnly<GlobalBuildingUpgradeSystem>>().WithInterfaces();
    // World and manager are captured by reference, so both must still exist when the listener is
    // first made.
    container.Lazy<BossChestSpawningListener>().FromMethod([&world, &manager](di::Container&) {
        return std::make_unique<BossChestSpawningListener>(world.Battle().Repositories(), manager,
                                                           world.Waves());
    });
    container.Single<InitializeAndDispose<BossChestSpawningListener>>().WithInterfaces();
}

UIBossChestUpgradesPanel& BuildBossChestViews(Node& safe, const Theme& theme) {
    return BuildBossChestUpgradesPanel(safe, theme).panel;
}

void WireBossChestViews(di::Container& c, UIBossChestUpgradesPanel* panel, Camera& camera) {
    // Set before the panel check, so a scene without a rune panel still gives the chest its
    // camera.
    c.Resolve<BossChestManager>().SetCamera(&camera);
    if (panel == nullptr)
        return;
    panel->Inject(c.Resolve<BossChestUpgradeSystem>(), &c.Resolve<BossChestManager>(),
                  c.TryResolve<GameplayDebugSettings>());
    // The reroll pays by skip-it token or video, so it is offered only where both services exist.
    auto* reroll = panel->GetNode().GetComponentInChildren<UIBossChestUpgradesReroll>();
    IAdsService* ads = c.TryResolve<IAdsService>();
    SkipItSystem* skipIt = c.TryResolve<SkipItSystem>();
    VantorAnalyticsEvents* analytics = c.TryResolve<VantorAnalyticsEvents>();
    EconomyAnalytics* economy = c.TryResolve<EconomyAnalytics>();
    // All four services are needed, analytics and economy as well as the two that pay. If one is
    // null, say ads are there but economy analytics are not, InjectBase is not called and the
    // reroll view stays without its services.
    if (reroll != nullptr && ads != nullptr && skipIt != nullptr && analytics != nullptr &&
        economy != nullptr)
        reroll->InjectBase(*ads, c.Resolve<RerollSystem>(), *analytics, *skipIt, *economy);
}

}  // namespace quorvane
