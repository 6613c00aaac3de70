#pragma once
// The player's progress as the services below the rules read it (core's analytics, review and advertising
// pacing): the stage system for stages, the install tracker for the install, the level system for the
// player's level.

#include "core/analytics/player_progress.h"
#include "meta/offers/offer_system.h"

namespace quorvane {

class HeroSystem;
class PlayerInstallTracker;
class PlayerLevelSystem;
namespace di {
class Container;
}
class StageSystem;

class StageProgress final : public IStageProgress {
  public:
    explicit StageProgress(StageSystem& stages) : _stages(stages) {}
    int LastAvailableIndex() const override;
    int SelectedIndex() const override;
    int AttemptIndex() const override;
    bool IsHardMode() const override;
    float MissionProgress() const override;
    bool WasLastStageVictory() const override;
    Event<>& OnLastAvailableIndexChanged() override;
    Event<>& OnStageStarted() override;
    Event<float>& OnStageAbandoned() override;
    Event<float>& OnStageFinished() override;

  private:
    StageSystem& _stages;
};

class PlayerInstall final : public IPlayerInstall {
  public:
    explicit PlayerInstall(const PlayerInstallTracker& tracker) : _tracker(tracker) {}
    std::string InstallVersion() const override;
    int DaysSinceInstall() const override;

  private:
    const PlayerInstallTracker& _tracker;
};

// The level system is found when first asked: it grants through the reward path, whose analytics read
// the level, so it cannot be made before them.
class PlayerLevel final : public IPlayerLevel {
  public:
    explicit PlayerLevel(di::Container& container) : _container(container) {}
    int LevelIndex() const override;

  private:
    di::Container& _container;
};

// What the offers read: the active mode's stages, the level (found when first asked, as above), the
// install and the heroes.
class ProjectOfferProgress final : public OfferProgress {
  public:
    explicit ProjectOfferProgress(di::Container& container) : _container(container) {}
    int LastAvailableStageIndex() const override;
    int PlayerLevelIndex() const override;
    int DaysSinceInstall() const override;
    bool IsHeroUnlocked(const HeroItemData& hero) const override;
    Event<>* OnHeroUnlockedChanged(const HeroItemData& hero) override;

  private:
    di::Container& _container;
};

}  // namespace quorvane
