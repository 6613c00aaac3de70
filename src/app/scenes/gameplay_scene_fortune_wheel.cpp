/*
 * Binds the fortune wheel's config and system, then hands the system to its popup once that
 * exists. Binding has to come first, since the wiring resolves the system.
 */
#include "app/scenes/gameplay_scene_fortune_wheel.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"
#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_popup.h"

#include <memory>

namespace quorvane {

void BindFortuneWheel(di::Container& container) {
    const FortuneWheelConfig* config =
        container.Resolve<ContentDatabase>().Find<FortuneWheelConfig>("fortune_wheel_config.main");
    // Thrown while binding, so missing content stops the scene's setup instead of surfacing when
    // the wheel is first resolved.
    if (config == nullptr)
        throw di::Error("the battle scene needs fortune_wheel_config.main, which content does not have");
    // The container takes a mutable reference, hence the cast; the record belongs to content and
    // is shared, so it should be treated as read-only.
    container.Instance(const_cast<FortuneWheelConfig&>(*config));
    container.Lazy<FortuneWheelSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<FortuneWheelSystem>(c.Resolve<GameplayUpgradesSystem>(),
                                                    c.Resolve<FortuneWheelConfig>());
    });
}

void WireFortuneWheelPopup(di::Container& container, UIFortuneWheelPopup& popup) {
    popup.Inject(container.Resolve<FortuneWheelSystem>());
    // The stage's debug options open it.
    container.Instance(popup);
}

}  // namespace quorvane
