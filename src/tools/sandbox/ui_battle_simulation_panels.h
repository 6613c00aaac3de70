#pragma once
// The battle sandbox's panels and the navigation between them. The main panel is always shown: settings,
// play and stop, the two sides' health bars and the fight's standing. The settings panel holds the combat
// speed and opens the three editors: the attackers' counts, the defenders' counts and, through a list of
// the entries, one entry's numbers. At most one of the four editing panels is open at a time; each closes
// back to the one it came from, and closing the settings panel saves the settings.
//
// A panel is set up before it is shown, and subscribes to its buttons only while shown.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "tools/sandbox/battle_simulation_system.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class BattleSimulationController;
class Battle;
class Node;
class Text;
class UIBattleSimulationHpTracker;
class UIBattleSimulationMainPanel;
class UIBattleSimulationSettingsPanel;
class UIBattleSimulationUnitAmountPanel;
class UIBattleSimulationUnitSelectPanel;
class UIBattleSimulationUnitStatsPanel;
class UIButtonClick;
class UISliderElement;
class UIUnitAmountElement;
class UIUnitSelectElement;
class UnitRepositoryFactory;
struct Theme;

class UIBattleSimulationSceneNavigation {
  public:
    explicit UIBattleSimulationSceneNavigation(BattleSimulationSystem& system) : _system(system) {}

    // The panels are made after the navigation they are given.
    void SetPanels(UIBattleSimulationMainPanel& mainPanel, UIBattleSimulationSettingsPanel& settingsPanel,
                   UIBattleSimulationUnitAmountPanel& unitAmountPanel,
                   UIBattleSimulationUnitSelectPanel& unitSelectPanel,
                   UIBattleSimulationUnitStatsPanel& unitStatsPanel);

    void CloseAllPanels();
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void OpenAttackerUnitsPanel();
    void OpenDefenderUnitsPanel();
    void CloseUnitAmountPanel();
    void OpenUnitSelectPanel();
    void CloseUnitSelectPanel();
    void OpenUnitStatsPanel(std::string title, UnitBattleSimulationStats* stats,
                            const UnitBattleSimulationData* entry);
    void CloseUnitStatsPanel();

  private:
    static void Show(Component* panel, bool shown);

    BattleSimulationSystem& _system;
    UIBattleSimulationMainPanel* _uiBattleSimulationMainPanel = nullptr;
    UIBattleSimulationSettingsPanel* _uiBattleSimulationSettingsPanel = nullptr;
    UIBattleSimulationUnitAmountPanel* _uiBattleSimulationUnitAmountPanel = nullptr;
    UIBattleSimulationUnitSelectPanel* _uiBattleSimulationUnitSelectPanel = nullptr;
    UIBattleSimulationUnitStatsPanel* _uiBattleSimulationUnitStatsPanel = nullptr;
};

class UIBattleSimulationMainPanel : public Component {
  public:
    UIBattleSimulationMainPanel(UIButtonClick& settingsButtonClick, UIButtonClick& playButtonClick,
                                UIButtonClick& stopButtonClick, UIBattleSimulationHpTracker& hpTracker,
                                Text& standingText, Node& resultBanner, Text& resultText,
                                UIBattleSimulationSceneNavigation& navigation,
                                BattleSimulationController& controller, UnitRepositoryFactory& repositories);

    void Play();
    void Stop();
    void RefreshButtons();
    // "Defenders 3 vs Attackers 2" while a fight runs.
    std::string Standing() const;
    // Which side won once one side has no unit left standing; empty while both stand or nothing runs.
    std::string Result() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    UIButtonClick& _settingsButtonClick;
    UIButtonClick& _playButtonClick;
    UIButtonClick& _stopButtonClick;
    UIBattleSimulationHpTracker& _hpTracker;
    Text& _standingText;
    Node& _resultBanner;
    Text& _resultText;
    UIBattleSimulationSceneNavigation& _navigation;
    BattleSimulationController& _controller;
    UnitRepositoryFactory& _repositories;
    Connections _connections;
};

class UIBattleSimulationSettingsPanel : public Component {
  public:
    UIBattleSimulationSettingsPanel(UISliderElement& combatSpeedSlider,
                                    UIButtonClick& attackerUnitsButtonClick,
                                    UIButtonClick& defenderUnitsButtonClick,
                                    UIButtonClick& unitStatsButtonClick, UIButtonClick& closeButtonClick,
                                    BattleSimulationSystem& system,
                                    UIBattleSimulationSceneNavigation& navigation);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    UISliderElement& _combatSpeedSlider;
    UIButtonClick& _attackerUnitsButtonClick;
    UIButtonClick& _defenderUnitsButtonClick;
    UIButtonClick& _unitStatsButtonClick;
    UIButtonClick& _closeButtonClick;
    BattleSimulationSystem& _system;
    UIBattleSimulationSceneNavigation& _navigation;
    Connections _connections;
};

class UIBattleSimulationUnitAmountPanel : public Component {
  public:
    using Template = std::function<UIUnitAmountElement&(Node& container, int index, const std::string& side)>;

    UIBattleSimulationUnitAmountPanel(Text& title, UIButtonClick& closeButtonClick,
                                      Template unitAmountTemplate, Node& unitAmountContainer,
                                      UIBattleSimulationSceneNavigation& navigation);

    // The side names the unit shown under each entry's title.
    void SetupData(std::string title, BattleSimulationSystem::CountMap& unitAmountByData,
                   UnitType side = UnitType::ENEMY);
    void OnUnitAmountChanged(const UnitData* unit, int amount);
    const std::vector<UIUnitAmountElement*>& Elements() const { return _uiUnitAmountElements; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Text& _title;
    UIButtonClick& _closeButtonClick;
    Template _unitAmountTemplate;
    Node& _unitAmountContainer;
    UIBattleSimulationSceneNavigation& _navigation;
    std::vector<UIUnitAmountElement*> _uiUnitAmountElements;
    BattleSimulationSystem::CountMap* _unitAmountByData = nullptr;
    UnitType _side = UnitType::ENEMY;
    Connections _connections;
};

class UIBattleSimulationUnitSelectPanel : public Component {
  public:
    using Template = std::function<UIUnitSelectElement&(Node& container, int index)>;

    UIBattleSimulationUnitSelectPanel(UIButtonClick& closeButtonClick, Template unitSelectTemplate,
                                      Node& unitSelectContainer, BattleSimulationSystem& system,
                                      UIBattleSimulationSceneNavigation& navigation);

    void OnUnitSelectClicked(const UnitBattleSimulationData* entry);
    const std::vector<UIUnitSelectElement*>& Elements() const { return _unitSelectElements; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    UIButtonClick& _closeButtonClick;
    Template _unitSelectTemplate;
    Node& _unitSelectContainer;
    BattleSimulationSystem& _system;
    UIBattleSimulationSceneNavigation& _navigation;
    std::vector<UIUnitSelectElement*> _unitSelectElements;
    Connections _connections;
};

class UIBattleSimulationUnitStatsPanel : public Component {
  public:
    struct Sliders {
        UISliderElement& attackDamage;
        UISliderElement& attackSpeed;
        UISliderElement& health;
        UISliderElement& attackRange;
        UISliderElement& moveSpeed;
        UISliderElement& attackRadius;
    };

    UIBattleSimulationUnitStatsPanel(Text& titleText, UIButtonClick& closeButtonClick, Sliders sliders,
                                     UIBattleSimulationSceneNavigation& navigation);

    void Setup(std::string title, UnitBattleSimulationStats* stats);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Text& _titleText;
    UIButtonClick& _closeButtonClick;
    UISliderElement& _attackDamageSlider;
    UISliderElement& _attackSpeedSlider;
    UISliderElement& _healthSlider;
    UISliderElement& _attackRangeSlider;
    UISliderElement& _moveSpeedSlider;
    UISliderElement& _attackRadiusSlider;
    UIBattleSimulationSceneNavigation& _navigation;
    UnitBattleSimulationStats* _unitBattleSimulationStats = nullptr;
    Connections _connections;
};

struct BattleSimulationInterface {
    UIBattleSimulationMainPanel& mainPanel;
    UIBattleSimulationSettingsPanel& settingsPanel;
    UIBattleSimulationUnitAmountPanel& unitAmountPanel;
    UIBattleSimulationUnitSelectPanel& unitSelectPanel;
    UIBattleSimulationUnitStatsPanel& unitStatsPanel;
    UIBattleSimulationHpTracker& hpTracker;
};

// Every panel under `safe` (the canvas's safe area), the editing panels hidden; the settings must be
// loaded first, since the combat speed slider starts at their time scale.
BattleSimulationInterface BuildBattleSimulationInterface(Node& safe, const Theme& theme,
                                                         UIBattleSimulationSceneNavigation& navigation,
                                                         BattleSimulationSystem& system,
                                                         BattleSimulationController& controller,
                                                         UnitRepositoryFactory& repositories);

}  // namespace quorvane
