#pragma once
// Every authored stage of both modes (content/stage_collections/stages.json), in play order, and per mode
// the looped stages that are replayed in a cycle after the last authored one, with the bands by which
// their enemies grow on every pass. A stage may appear in several lists.

#include "defs/stages/looped_stage_multiplier_progression.h"
#include "defs/stages/stage_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

using StageList = std::vector<Ref<StageData>>;

class StagesCollection {
  public:
    const StageList& Stages() const { return _stages; }
    const StageList& LoopedStages() const { return _loopedStages; }
    bool HasLoopedStages() const { return !_loopedStages.empty(); }
    const quorvane::LoopedStageMultiplierProgression& LoopedStageMultiplierProgression() const {
        return _loopedStageMultiplierProgression;
    }
    const StageList& HardStages() const { return _hardStages; }
    const StageList& HardLoopedStages() const { return _hardLoopedStages; }
    bool HasHardLoopedStages() const { return !_hardLoopedStages.empty(); }
    const quorvane::LoopedStageMultiplierProgression& HardLoopedStageMultiplierProgression() const {
        return _hardLoopedStageMultiplierProgression;
    }

  private:
    std::string _guid;
    StageList _stages;
    StageList _loopedStages;
    quorvane::LoopedStageMultiplierProgression _loopedStageMultiplierProgression;
    StageList _hardStages;
    StageList _hardLoopedStages;
    quorvane::LoopedStageMultiplierProgression _hardLoopedStageMultiplierProgression;
    // Authoring overviews, filled by the stage tools and never read by the game.
    std::string _csvOverview;
    std::string _csvNewUnitsOverview;
    std::string _csvLoopedMultipliersPreview;
    BOOST_DESCRIBE_CLASS(StagesCollection, (), (), (),
                         (_guid, _stages, _loopedStages, _loopedStageMultiplierProgression, _hardStages,
                          _hardLoopedStages, _hardLoopedStageMultiplierProgression, _csvOverview,
                          _csvNewUnitsOverview, _csvLoopedMultipliersPreview))
};

// stages/ holds StageData, waves/ the wave files and stage_collections/ the StagesCollection.
void RegisterStagesKinds(KindRegistry& kinds);

}  // namespace quorvane
