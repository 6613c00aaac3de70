#pragma once
// The battle sandbox's small widgets: a titled slider that snaps to a step and shows its value and range,
// a unit count row with add and remove buttons, a unit entry's select row and the two sides' health bars.

#include "defs/units/unit_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace quorvane {

class Battle;
class Node;
class Slider;
class Text;
class UIButtonClick;
class UnitBattleSimulationData;
class UnitData;
class UnitRepositoryFactory;
struct Theme;

class UISliderElement : public Component {
  public:
    UISliderElement(Slider& slider, Text& title, Text& currentValueText, Text& minValueText,
                    Text& maxValueText);

    Event<float> OnValueChanged;

    // A continuous slider over the range, at `current` clamped to it, handled as a change at once.
    void SetupInitialValue(std::string title, float current, float min, float max, float step);
    // The value snapped to the step (halves to the even multiple), put back without a new notice, shown
    // with one decimal, and raised.
    void HandleValueChanged(float value);
    static float Snap(float value, float step);

    void OnEnabled() override;
    void OnDisabled() override;

    Slider& GetSlider() const { return _slider; }

  private:
    Slider& _slider;
    Text& _title;
    Text& _currentValueText;
    Text& _minValueText;
    Text& _maxValueText;
    float _step = 0.1f;
    Connection _changed;
};

// A track with its fill and handle, the title over its left end, the value over its right end and the
// range under both ends.
UISliderElement& BuildSliderElement(Node& parent, std::string name, const Theme& theme);

class UIUnitAmountElement : public Component {
  public:
    UIUnitAmountElement(Text& unitTitleText, UIButtonClick& addUnitButtonClick,
                        UIButtonClick& removeUnitButtonClick);

    Event<const UnitData*, int> OnUnitAmountChanged;

    void Construct(std::string title, const UnitData* unit, int amount);
    // Titled with the unit's own title.
    void Construct(const UnitData* unit, int amount);
    void AddUnit();
    void RemoveUnit();
    int UnitAmount() const { return _unitAmount; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Refresh();

    Text& _unitTitleText;
    UIButtonClick& _addUnitButtonClick;
    UIButtonClick& _removeUnitButtonClick;
    const UnitData* _unitData = nullptr;
    int _unitAmount = 0;
    std::string _unitTitle;
    Connections _connections;
};

// "Title: count" between a remove and an add button; `side` names the unit under the title.
UIUnitAmountElement& BuildUnitAmountElement(Node& parent, std::string name, const Theme& theme,
                                            std::string side);

class UIUnitSelectElement : public Component {
  public:
    UIUnitSelectElement(Text& unitTitleText, UIButtonClick& selectButtonClick);

    Event<const UnitBattleSimulationData*> OnUnitSelectClicked;

    void Construct(const UnitBattleSimulationData* entry);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Text& _unitTitleText;
    UIButtonClick& _selectButtonClick;
    const UnitBattleSimulationData* _unitBattleSimulationData = nullptr;
    Connection _click;
};

UIUnitSelectElement& BuildUnitSelectElement(Node& parent, std::string name, const Theme& theme);

// One side's health: the sum of its units' current health against the sum when tracking began.
class UIBattleSimulationHpSlider : public Component {
  public:
    UIBattleSimulationHpSlider(Slider& slider, Text& valueText, UnitRepositoryFactory& repositories);

    void Construct(UnitType side);
    // The bar's maximum and value become the side's health now; it shows.
    void Initialize();
    void UpdateValue();
    void Hide();

    void Start() override;

    float InitialTotalHp() const { return _initialTotalHp; }
    float Value() const;
    bool IsShown() const;
    // The current health of the side's living units.
    float SideHealth(bool livingOnly) const;

  private:
    void Show(float value);

    Slider& _slider;
    Text& _valueText;
    UnitRepositoryFactory& _repositories;
    UnitType _unitType = UnitType::PLAYER;
    float _initialTotalHp = 0;
    bool _isInitialized = false;
};

// The attacker bar follows the enemy side, the defender bar the player side; while tracking, both fall
// once a second of game time.
class UIBattleSimulationHpTracker : public Component {
  public:
    static constexpr float UpdateInterval = 1.0f;

    UIBattleSimulationHpTracker(UIBattleSimulationHpSlider& defenderHpSlider,
                                UIBattleSimulationHpSlider& attackerHpSlider);

    void StartTracking();
    void StopTracking();
    bool IsTracking() const { return _isTracking; }

    void OnCreated() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    UIBattleSimulationHpSlider& _defenderHpSlider;
    UIBattleSimulationHpSlider& _attackerHpSlider;
    std::vector<UIBattleSimulationHpSlider*> _allSliders;
    float _untilUpdate = 0;
    bool _isTracking = false;
};

// `fill` is the bar's picture.
UIBattleSimulationHpSlider& BuildHpSlider(Node& parent, std::string name, const Theme& theme,
                                          std::string label, std::string fill,
                                          UnitRepositoryFactory& repositories);

}  // namespace quorvane
