/*
 * Answers progress questions by asking the owning system at each call, so nothing here can go
 * stale. The stage and install sources hold their system by reference, while the level and offer
 * sources hold the container and resolve on each request. Stage events are the stage system's own,
 * handed out without forwarding.
 */
#include "app/project/progress_sources.h"

#include "engine/di/container.h"
#include "meta/cards/hero_system.h"
#include "meta/player/player_install_tracker.h"
#include "meta/player/player_level_system.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

int StageProgress::LastAvailableIndex() const {
    // Reads the normal mode whichever mode is being played, so progress in hard mode does not show
    // here. The offers' LastAvailableStageIndex asks the stage system without naming a mode, and
    // the two can differ.
    return _stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex;
}

int StageProgress::SelectedIndex() const {
    return _stages.SelectedStageIndex();
}

int StageProgress::AttemptIndex() const {
    return _stages.AttemptIndex();
}

bool StageProgress::IsHardMode() const {
    return _stages.CurrentModeType() == StageModeType::HARD;
}

float StageProgress::MissionProgress() const {
    return _stages.MissionProgress();
}

bool StageProgress::WasLastStageVictory() const {
    return _stages.WasLastStageVictory();
}

Event<>& StageProgress::OnLastAvailableIndexChanged() {
    return _stages.OnLastAvailableIndexChanged;
}

Event<>& StageProgress::OnStageStarted() {
    return _stages.OnStageStarted;
}

Event<float>& StageProgress::OnStageAbandoned() {
    return _stages.OnStageAbandoned;
}

Event<float>& StageProgress::OnStageFinished() {
    return _stages.OnStageFinished;
}

std::string PlayerInstall::InstallVersion() const {
    return _tracker.InstallVersion();
}

int PlayerInstall::DaysSinceInstall() const {
    return _tracker.DaysSinceInstall();
}

int PlayerLevel::LevelIndex() const {
    // Resolving here, not in the constructor, is what keeps the level system from being needed too
    // early.
    return _container.Resolve<PlayerLevelSystem>().CurrentLevelIndex();
}

int ProjectOfferProgress::LastAvailableStageIndex() const {
    return _container.Resolve<StageSystem>().LastAvailableIndex();
}

int ProjectOfferProgress::PlayerLevelIndex() const {
    return _container.Resolve<PlayerLevelSystem>().CurrentLevelIndex();
}

int ProjectOfferProgress::DaysSinceInstall() const {
    return _container.Resolve<PlayerInstallTracker>().DaysSinceInstall();
}

bool ProjectOfferProgress::IsHeroUnlocked(const HeroItemData& hero) const {
    const HeroItem* item = _container.Resolve<HeroSystem>().GetItemByData(hero);
    // A hero with no item is reported as locked.
    return item != nullptr && item->IsUnlocked();
}

// Gives null when the hero has no item, so callers must check before connecting. The event belongs
// to the hero's item and is valid only as long as that item is; it fires for this hero alone.
Event<>* ProjectOfferProgress::OnHeroUnlockedChanged(const HeroItemData& hero) {
    HeroItem* item = _container.Resolve<HeroSystem>().GetItemByData(hero);
    return item != nullptr ? &item->OnUnlockedChanged : nullptr;
}

}  // namespace quorvane
