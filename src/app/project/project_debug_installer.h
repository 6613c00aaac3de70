#pragma once
// Binds the debug switches and their configuration, and the battle's debug settings made once from the
// gameplay debug configuration. The debug options panel and its actions join when the debug tools land.

#include "engine/di/hooks.h"

namespace quorvane {

class ContentDatabase;

class ProjectDebugInstaller final : public di::Installer {
  public:
    ProjectDebugInstaller(const ContentDatabase& content, bool developmentBuild)
        : _content(content), _developmentBuild(developmentBuild) {}
    void InstallBindings(di::Container& container) override;

  private:
    const ContentDatabase& _content;
    bool _developmentBuild;
};

}  // namespace quorvane
