#pragma once
// The talents as the stat sheet reads them: the modifiers of the unlocked upgrade talents, and a change
// after every draw.

#include "meta/stats/stat_sources.h"
#include "meta/talents/talent_collection_system.h"

namespace quorvane {

class TalentStatSource final : public IStatTalents {
  public:
    explicit TalentStatSource(TalentCollectionSystem& talents)
        : _talents(talents),
          _connection(
              _talents.OnTalentDrawCompleted.Connect([this](const TalentRuntime&) { _drawn.Raise(); })) {}

    std::vector<const BaseModifier*> GetUnlockedModifiers() const override {
        return _talents.GetUnlockedModifiers();
    }
    Event<>& OnTalentDrawCompleted() override { return _drawn; }

  private:
    TalentCollectionSystem& _talents;
    Event<> _drawn;
    Connection _connection;
};

}  // namespace quorvane
