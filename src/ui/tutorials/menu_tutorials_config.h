#pragma once
// The menu's guided tutorials as authored (content/menu_tutorials/): the feature whose guid keys each of
// them, and the three tips of the hero cards tutorial. Every feature must be one of the feature config's
// collection and key one tutorial only; the hero cards tutorial's is the feature config's own slot, which
// the cards screen's trigger makes wait.

#include "engine/content/content_error.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class FeatureItemData;
class KindRegistry;

class MenuTutorialsConfig {
  public:
    const Ref<FeatureItemData>& StageChestTutorial() const { return _stageChestTutorial; }
    const Ref<FeatureItemData>& DailyRewardsTutorial() const { return _dailyRewardsTutorial; }
    const Ref<FeatureItemData>& PatrolRewardsTutorial() const { return _patrolRewardsTutorial; }
    const Ref<FeatureItemData>& EndlessModeTutorial() const { return _endlessModeTutorial; }
    const Ref<FeatureItemData>& PvpArenaTutorial() const { return _pvpArenaTutorial; }
    const Ref<FeatureItemData>& TalentCollectionTutorial() const { return _talentCollectionTutorial; }
    const Ref<FeatureItemData>& EquipmentTutorial() const { return _equipmentTutorial; }
    const Ref<FeatureItemData>& EquipmentUpgradeTutorial() const { return _equipmentUpgradeTutorial; }
    const Ref<FeatureItemData>& PlayerUpgradeTutorial() const { return _playerUpgradeTutorial; }
    const Ref<FeatureItemData>& ShopTutorial() const { return _shopTutorial; }
    const Ref<FeatureItemData>& HeroCardsTutorial() const { return _heroCardsTutorial; }
    const Ref<FeatureItemData>& HeroSelectTutorial() const { return _heroSelectTutorial; }
    const Ref<FeatureItemData>& HeroUpgradeTutorial() const { return _heroUpgradeTutorial; }
    const Ref<FeatureItemData>& UnitCardUpgradeTutorial() const { return _unitCardUpgradeTutorial; }
    const std::vector<std::string>& HeroCardsTips() const { return _heroCardsTips; }

    // Each tutorial's field with its feature, in the order above.
    std::vector<std::pair<const char*, const Ref<FeatureItemData>*>> Tutorials() const;

  private:
    std::string _guid;
    Ref<FeatureItemData> _stageChestTutorial;
    Ref<FeatureItemData> _dailyRewardsTutorial;
    Ref<FeatureItemData> _patrolRewardsTutorial;
    Ref<FeatureItemData> _endlessModeTutorial;
    Ref<FeatureItemData> _pvpArenaTutorial;
    Ref<FeatureItemData> _talentCollectionTutorial;
    Ref<FeatureItemData> _equipmentTutorial;
    Ref<FeatureItemData> _equipmentUpgradeTutorial;
    Ref<FeatureItemData> _playerUpgradeTutorial;
    Ref<FeatureItemData> _shopTutorial;
    Ref<FeatureItemData> _heroCardsTutorial;
    Ref<FeatureItemData> _heroSelectTutorial;
    Ref<FeatureItemData> _heroUpgradeTutorial;
    Ref<FeatureItemData> _unitCardUpgradeTutorial;
    std::vector<std::string> _heroCardsTips;
    BOOST_DESCRIBE_CLASS(MenuTutorialsConfig, (), (), (),
                         (_guid, _stageChestTutorial, _dailyRewardsTutorial, _patrolRewardsTutorial,
                          _endlessModeTutorial, _pvpArenaTutorial, _talentCollectionTutorial,
                          _equipmentTutorial, _equipmentUpgradeTutorial, _playerUpgradeTutorial,
                          _shopTutorial, _heroCardsTutorial, _heroSelectTutorial, _heroUpgradeTutorial,
                          _unitCardUpgradeTutorial, _heroCardsTips))
};

// menu_tutorials/ (MenuTutorialsConfig).
void RegisterMenuTutorialsKinds(KindRegistry& kinds);
std::vector<ContentError> CheckMenuTutorialRules(const ContentDatabase& database);

}  // namespace quorvane
