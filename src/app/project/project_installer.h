#pragma once
// Binds every object that lives as long as the application, in groups and in this order: the core of
// states and scene changes, the project-wide views, the services, advertising, app review, analytics,
// the systems, the card collections, the feature unlocks, the saves and the factories. A group binds
// what the game has so far, in its final order; the systems of later work join their group as they land.

#include "engine/di/hooks.h"

namespace quorvane {

class Clock;
class ContentDatabase;
class Loop;
class Platform;
class TimeZone;
struct ProjectOverlays;
struct VendorServices;

class ProjectInstaller final : public di::Installer {
  public:
    struct Setup {
        Platform& platform;
        Loop& loop;
        Clock& deviceClock;  // of the run, which a test or a script may set
        TimeZone& zone;
        const ContentDatabase& content;
        ProjectOverlays& overlays;
        VendorServices& vendors;
    };

    explicit ProjectInstaller(Setup setup) : _setup(setup) {}
    void InstallBindings(di::Container& container) override;

  private:
    void BindCore(di::Container& container);
    void BindUI(di::Container& container);
    void BindServices(di::Container& container);
    void BindAdsService(di::Container& container);
    void BindAppReviewService(di::Container& container);
    void BindAnalytics(di::Container& container);
    void BindSystems(di::Container& container);
    void BindLiveOps(di::Container& container);
    void BindCollectibles(di::Container& container);
    void BindFeatures(di::Container& container);
    void BindSaveLoad(di::Container& container);
    void BindFactories(di::Container& container);

    Setup _setup;
};

}  // namespace quorvane
