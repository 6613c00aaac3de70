#pragma once
// The upgrade track's bought steps as the stat sheet reads them: each step names its modifier by guid in
// content, and the sheet rebuilds when a step is bought. A content rule keeps every named modifier real.

#include "engine/base/event.h"
#include "engine/content/check_content.h"
#include "meta/stats/stat_sources.h"

namespace quorvane {

class ContentDatabase;
class PlayerUpgradesSystem;

class UpgradeTrackStats final : public IStatUpgradeTrack {
  public:
    UpgradeTrackStats(PlayerUpgradesSystem& track, const ContentDatabase& content)
        : _track(track), _content(content) {}
    std::vector<const BaseModifier*> GetBoughtModifiers() const override;
    Event<>& OnUpgradeBought() override;

  private:
    PlayerUpgradesSystem& _track;
    const ContentDatabase& _content;
};

// Every step of every track names a modifier that content has.
std::vector<ContentError> CheckUpgradeTrackModifiers(const ContentDatabase& content);

}  // namespace quorvane
