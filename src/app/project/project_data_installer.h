#pragma once
// Binds the authored configurations and collections that the project's systems read, each as the one
// record of its kind in the content. A kind with no record, or with more than one, stops the composition
// with an error that names it: the systems expect every one of them to be there.

#include "engine/di/hooks.h"

namespace quorvane {

class ContentDatabase;

class ProjectDataInstaller final : public di::Installer {
  public:
    explicit ProjectDataInstaller(const ContentDatabase& content) : _content(content) {}
    void InstallBindings(di::Container& container) override;

  private:
    void BindConfigs(di::Container& container);
    void BindCollections(di::Container& container);
    template <class T>
    void BindOne(di::Container& container, const char* kind);

    const ContentDatabase& _content;
};

}  // namespace quorvane
