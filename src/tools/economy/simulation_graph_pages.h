#pragma once
// The economy simulator's chart pages: inventory (an item bundle's totals, sources or sinks, chosen by two
// dropdowns), experience (its sources), player upgrades (the unlocked and purchased positions on the upgrade
// track), energy, and player stats (total power, castle health and the hero multipliers by source, chosen by
// a dropdown). Each graph system turns the simulation's records into a chart, stores it and announces it; its
// page view draws it. Every chart has one x step per recorded snapshot, lined up with the timeline.

#include "defs/stats/stat_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "tools/economy/simulation_graph_system.h"
#include "tools/economy/simulation_graph_views.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class Dropdown;
class GameSimulationSystem;
class PlayerUpgradesConfig;
class SimulationSnapshot;

class SimulationInventoryGraphSystem : public BaseSimulationGraphSystem {
  public:
    // The first bundle of the settings in totals; with no bundle at all, an empty chart.
    void Initialize() override;

    InventorySimulationMode SelectedMode() const { return _selectedMode; }
    // A different mode rebuilds with the bundle kept; the same one does nothing.
    void SetSelectedMode(InventorySimulationMode mode);
    const InventoryItemSimulationBundle* SelectedInventoryItemBundle() const {
        return _selectedInventoryItem;
    }
    void SetSelectedInventoryItemBundle(const InventoryItemSimulationBundle* bundle);

  private:
    void Rebuild();

    InventorySimulationMode _selectedMode = InventorySimulationMode::TOTALS;
    const InventoryItemSimulationBundle* _selectedInventoryItem = nullptr;
};

// The experience item's "Total Earned" and one curve per experience source; built once.
class SimulationExperienceGraphSystem : public BaseSimulationGraphSystem {
  public:
    void Initialize() override;
};

// What the three snapshot charts share: the records, the layout sizes, the chart built last and its notice.
class SimulationSnapshotGraphState {
  public:
    void Inject(const GameSimulationSystem& gameSimulationSystem,
                const UISimulationGraphElementTemplate& uiSimulationGraphElement,
                const UISimulationGraphView& uiSimulationGraphView) {
        _gameSimulationSystem = &gameSimulationSystem;
        _uiSimulationGraphElement = &uiSimulationGraphElement;
        _uiSimulationGraphView = &uiSimulationGraphView;
    }

    const SimulationCurveGraphData* CurveGraphData() const {
        return _curveGraphData ? &*_curveGraphData : nullptr;
    }
    Event<const SimulationCurveGraphData&> OnGraphDataChanged;

  protected:
    const std::vector<SimulationSnapshot>& Snapshots() const;
    // Laid out for the timeline, stored, then announced.
    void Publish(SimulationCurveGraphData graphData);

    const GameSimulationSystem* _gameSimulationSystem = nullptr;
    const UISimulationGraphElementTemplate* _uiSimulationGraphElement = nullptr;
    const UISimulationGraphView* _uiSimulationGraphView = nullptr;

  private:
    std::optional<SimulationCurveGraphData> _curveGraphData;
};

class SimulationPlayerUpgradesGraphSystem : public SimulationSnapshotGraphState {
  public:
    static constexpr const char* UNLOCKED_UPGRADES = "Unlocked upgrades";
    static constexpr const char* PURCHASED_UPGRADES = "Purchased upgrades";

    void Inject(const GameSimulationSystem& gameSimulationSystem,
                const UISimulationGraphElementTemplate& uiSimulationGraphElement,
                const UISimulationGraphView& uiSimulationGraphView,
                const PlayerUpgradesConfig& playerUpgradesConfig) {
        SimulationSnapshotGraphState::Inject(gameSimulationSystem, uiSimulationGraphElement,
                                             uiSimulationGraphView);
        _playerUpgradesConfig = &playerUpgradesConfig;
    }

    void Initialize();
    SimulationCurveGraphData GetGraphData() const;
    // The highest index of the upgrade track.
    int GetMaxValue() const;
    std::vector<SimulationCurveData> GetCurveList() const;
    void AddUnlockedUpgrades(std::vector<SimulationCurveData>& curveList) const;
    void AddPurchasedUpgrades(std::vector<SimulationCurveData>& curveList) const;

  private:
    const PlayerUpgradesConfig* _playerUpgradesConfig = nullptr;
};

class SimulationEnergyGraphSystem : public SimulationSnapshotGraphState {
  public:
    static constexpr const char* ENERGY = "Energy";

    void Initialize();
    SimulationCurveGraphData GetGraphData() const;
    int GetMaxValue() const;
    std::vector<SimulationCurveData> GetCurveList() const;
};

class SimulationPlayerStatsGraphSystem : public SimulationSnapshotGraphState {
  public:
    static constexpr float MULTIPLIER_TO_PERCENT = 100.0f;
    static constexpr const char* TOTAL_POWER = "TOTAL POWER";
    using MultipliersBySource =
        std::function<const OrderedMap<std::string, float>&(const SimulationSnapshot&)>;

    void Initialize() { BuildTotalPowerGraphData(); }
    void BuildTotalPowerGraphData();
    void BuildPlayerStatGraphData(PlayerStatType selectedPlayerStatType);
    // Multipliers in percent: "Total Multiplier" first, then each source by name.
    void BuildHpMultiplierGraphData();
    void BuildDmgMultiplierGraphData();

    std::vector<float> GetTotalPowerValues() const;
    // 0 where a snapshot lacks the stat.
    std::vector<float> GetPlayerStatValues(PlayerStatType selectedPlayerStatType) const;
    static SimulationCurveGraphData GetGraphData(const std::vector<float>& values, const std::string& title);
    static float GetMaxValue(const std::vector<float>& values);
    static std::vector<SimulationCurveData> GetCurveList(const std::vector<float>& values,
                                                         const std::string& title);
    SimulationCurveGraphData GetMultiplierGraphData(const MultipliersBySource& getMultipliersBySource) const;
    // Every source of any snapshot, once, sorted by name.
    std::vector<std::string> GetSourceNames(const MultipliersBySource& getMultipliersBySource) const;
    std::vector<SimulationCurveData> GetMultiplierCurveList(
        const MultipliersBySource& getMultipliersBySource, const std::vector<std::string>& sourceNames) const;
    SimulationCurveData GetTotalMultiplierCurve(const MultipliersBySource& getMultipliersBySource) const;
    static float GetMaxValue(const std::vector<SimulationCurveData>& curveList);
};

// Dropdowns.

// "Total", "Sources", "Sinks": the index is the mode.
class UISimulationGraphModeDropdown final : public UISimulationDropdown {
  public:
    UISimulationGraphModeDropdown(Dropdown& modeDropdown,
                                  SimulationInventoryGraphSystem& inventoryGraphSystem)
        : UISimulationDropdown(modeDropdown), _inventoryGraphSystem(inventoryGraphSystem) {}
    void Start() override;

  private:
    void OnChosen(int index) override;

    SimulationInventoryGraphSystem& _inventoryGraphSystem;
};

// The bundles' titles, in the settings' order.
class UISimulationInventoryItemsDropdown final : public UISimulationDropdown {
  public:
    UISimulationInventoryItemsDropdown(Dropdown& inventoryDropdown,
                                       SimulationInventoryGraphSystem& inventoryGraphSystem,
                                       const quorvane::SimulationConfig& simulationConfig)
        : UISimulationDropdown(inventoryDropdown),
          _inventoryGraphSystem(inventoryGraphSystem),
          _simulationConfig(simulationConfig) {}
    void Start() override;

  private:
    void OnChosen(int index) override;

    SimulationInventoryGraphSystem& _inventoryGraphSystem;
    const quorvane::SimulationConfig& _simulationConfig;
};

// "TOTAL POWER", "CASTLE HP", "HP Multiplier", "DMG Multiplier", starting with the total power chart.
class UISimulationPlayerStatsDropdown final : public UISimulationDropdown {
  public:
    static constexpr int TOTAL_POWER_INDEX = 0;
    static constexpr int CASTLE_HP_INDEX = 1;
    static constexpr int HP_MULTIPLIER_INDEX = 2;
    static constexpr int DMG_MULTIPLIER_INDEX = 3;

    UISimulationPlayerStatsDropdown(Dropdown& dropdown,
                                    SimulationPlayerStatsGraphSystem& playerStatsGraphSystem)
        : UISimulationDropdown(dropdown), _playerStatsGraphSystem(playerStatsGraphSystem) {}
    void Start() override;

  private:
    void OnChosen(int index) override;

    SimulationPlayerStatsGraphSystem& _playerStatsGraphSystem;
};

// Page views.

class UISimulationInventoryGraphView : public UISimulationGraphPageView<SimulationInventoryGraphSystem> {
    using UISimulationGraphPageView::UISimulationGraphPageView;
};
class UISimulationExperienceGraphView : public UISimulationGraphPageView<SimulationExperienceGraphSystem> {
    using UISimulationGraphPageView::UISimulationGraphPageView;
};
class UISimulationPlayerUpgradesGraphView
    : public UISimulationGraphPageView<SimulationPlayerUpgradesGraphSystem> {
    using UISimulationGraphPageView::UISimulationGraphPageView;
};
class UISimulationEnergyGraphView : public UISimulationGraphPageView<SimulationEnergyGraphSystem> {
    using UISimulationGraphPageView::UISimulationGraphPageView;
};
class UISimulationPlayerStatsGraphView : public UISimulationGraphPageView<SimulationPlayerStatsGraphSystem> {
    using UISimulationGraphPageView::UISimulationGraphPageView;
};

}  // namespace quorvane
