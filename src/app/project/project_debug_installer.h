#pragma once
// Binds the debug switches and their configuration, the battle's debug settings made once from the
// gameplay debug configuration, the debug service over the options panel (none in a run without one) and
// the four scripted unlock actions.

#include "engine/di/hooks.h"

namespace quorvane {

class ContentDatabase;
class DebugOptionsPanel;

class ProjectDebugInstaller final : public di::Installer {
  public:
    ProjectDebugInstaller(const ContentDatabase& content, bool developmentBuild,
                          DebugOptionsPanel* panel = nullptr)
        : _content(content), _developmentBuild(developmentBuild), _panel(panel) {}
    void InstallBindings(di::Container& container) override;

  private:
    const ContentDatabase& _content;
    bool _developmentBuild;
    DebugOptionsPanel* _panel;
};

}  // namespace quorvane
