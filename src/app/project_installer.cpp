/*
 * Fills the dependency container with the application's long-lived objects. InstallBindings runs
 * the core group and then the service group; both groups mix objects that already exist, reached
 * through the installer's references, with types that the container is asked to construct. Values
 * that are not bound here as types of their own reach a constructor through WithArguments.
 */
#include "app/project_installer.h"

#include "app/project_settings.h"
#include "app/states/scene_controller.h"
#include "core/loading/loading_progress_controller.h"
#include "core/loading/scene_curtain.h"
#include "core/random/random_service.h"
#include "core/settings/setting_service.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "core/time/time_tick_service.h"
#include "engine/audio/sound.h"
#include "engine/base/clock.h"
#include "engine/di/container.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/tween/tween_runner.h"

#include <functional>

namespace quorvane {

void ProjectInstaller::InstallBindings(di::Container& container) {
    BindCore(container);
    BindServices(container);
}

void ProjectInstaller::BindCore(di::Container& container) {
    container.Instance(_loop);
    container.Instance(_loop.Scenes());
    container.Single<ProjectSettings>();
    container.Single<SceneController>();
    container.Lazy<LoadingProgressController>().WithInterfaces();
}

void ProjectInstaller::BindServices(di::Container& container) {
    container.Single<RandomService>().WithArguments(&_platform.Random());
    container.Instance(_clock);
    container.Instance(_zone);
    container.Single<TimeService>().WithInterfaces();
    // std::cref hands over a reference to the loop's own time object, so the service follows that
    // object rather than a copy of it.
    container.Single<TimeTickService>().WithInterfaces().WithArguments(std::cref(_loop.Time()));
    container.Instance(_platform.Prefs());
    container.Single<SettingService>();
    container.Single<AudioService>();
}

}  // namespace quorvane
