#pragma once
// The battle interface's tutorials as authored (content/gameplay_tutorials/): each one's guid, start delay
// and whether it shows in debug battles (the first placement, the merging lesson, the hand game's lesson and
// the first offer's lesson), the building card the merging lesson teaches and the unit the first offer's
// lesson points at.

#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class BaseBuildingData;
class UnitData;

class GameplayTutorialSettings {
  public:
    const std::string& Guid() const { return _guid; }
    float StartDelay() const { return _startDelay; }
    bool ShowInDebugMode() const { return _showInDebugMode; }

  private:
    std::string _guid;
    float _startDelay = 0.6f;
    bool _showInDebugMode = false;
    BOOST_DESCRIBE_CLASS(GameplayTutorialSettings, (), (), (), (_guid, _startDelay, _showInDebugMode))
};

class GameplayTutorialsConfig {
  public:
    const GameplayTutorialSettings& FirstPlacement() const { return _firstPlacement; }
    const GameplayTutorialSettings& BuildingUpgrade() const { return _buildingUpgrade; }
    const GameplayTutorialSettings& RockPaperScissors() const { return _rockPaperScissors; }
    const GameplayTutorialSettings& UnitSelection() const { return _unitSelection; }
    const BaseBuildingData* TargetBuildingData() const { return _targetBuildingData.Get(); }
    const UnitData* TargetUnitData() const { return _targetUnitData.Get(); }

  private:
    std::string _guid;
    GameplayTutorialSettings _firstPlacement;
    GameplayTutorialSettings _buildingUpgrade;
    GameplayTutorialSettings _rockPaperScissors;
    GameplayTutorialSettings _unitSelection;
    Ref<BaseBuildingData> _targetBuildingData;
    Ref<UnitData> _targetUnitData;
    BOOST_DESCRIBE_CLASS(GameplayTutorialsConfig, (), (), (),
                         (_guid, _firstPlacement, _buildingUpgrade, _rockPaperScissors, _unitSelection,
                          _targetBuildingData, _targetUnitData))
};

class KindRegistry;
void RegisterGameplayTutorialsKinds(KindRegistry& kinds);

}  // namespace quorvane
