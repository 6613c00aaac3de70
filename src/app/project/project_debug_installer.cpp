#include "app/project/project_debug_installer.h"

#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "tools/debug/gameplay_debug_config.h"

#include <fmt/format.h>

namespace quorvane {

void ProjectDebugInstaller::InstallBindings(di::Container& container) {
    const std::vector<const DebuggerConfig*> configs = _content.All<DebuggerConfig>();
    if (configs.size() != 1)
        throw di::Error(fmt::format(
            "the content has {} records of DebuggerConfig, and the game needs exactly one", configs.size()));
    const DebuggerConfig& config = *configs.front();
    container.Instance(const_cast<DebuggerConfig&>(config));
    const bool development = _developmentBuild;
    container.Single<DebuggerSystem>().FromMethod([&config, development](di::Container&) {
        return std::make_unique<DebuggerSystem>(config, development);
    });
    const std::vector<const GameplayDebugConfig*> gameplay = _content.All<GameplayDebugConfig>();
    if (gameplay.size() != 1)
        throw di::Error(
            fmt::format("the content has {} records of GameplayDebugConfig, and the game needs exactly one",
                        gameplay.size()));
    const GameplayDebugConfig& gameplayConfig = *gameplay.front();
    container.Single<GameplayDebugSettings>().FromMethod([&gameplayConfig](di::Container&) {
        return std::make_unique<GameplayDebugSettings>(gameplayConfig.GetGameplayDebugSettings());
    });
}

}  // namespace quorvane
