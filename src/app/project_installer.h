#pragma once
// Binds the objects that live as long as the application, in groups: the core of states and scene
// changes first, then the services. Each group binds what the game has so far, in its final order;
// the groups of later systems (ads, review, analytics, the economy and collections, features, saves,
// factories) join after these as their systems are composed here.

#include "engine/di/hooks.h"

namespace quorvane {

class Clock;
class Loop;
class Platform;
class TimeZone;

class ProjectInstaller final : public di::Installer {
  public:
    // The device clock and its zone are those of the run, which a test or a script may set.
    ProjectInstaller(Platform& platform, Loop& loop, Clock& clock, TimeZone& zone)
        : _platform(platform), _loop(loop), _clock(clock), _zone(zone) {}
    void InstallBindings(di::Container& container) override;

  private:
    void BindCore(di::Container& container);
    void BindServices(di::Container& container);

    Platform& _platform;
    Loop& _loop;
    Clock& _clock;
    TimeZone& _zone;
};

}  // namespace quorvane
