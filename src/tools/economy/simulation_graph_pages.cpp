/*
 * Feeds the simulator's chart pages and handles their dropdowns. The inventory and experience
 * pages choose a mode and an item or bundle, then hand both to BuildGraphData. The upgrade, energy
 * and player stat pages read the snapshots themselves, build curves with a top value, and pass the
 * result to Publish, which lays it out, stores it and notifies listeners. Dropdowns turn an
 * option's index into a call on their page, so the order of the options has to match what the
 * index is taken to mean.
 */
#include "tools/economy/simulation_graph_pages.h"

#include "defs/player/player_upgrades_config.h"
#include "defs/stats/stat_descriptions.h"
#include "engine/widgets/dropdown.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_timeline_views.h"

#include <algorithm>
#include <set>

namespace quorvane {

// Inventory.

void SimulationInventoryGraphSystem::Initialize() {
    // Sets the fields directly and rebuilds once. The setters return early when the value is
    // unchanged, so going through them could build nothing, or build twice.
    _selectedMode = InventorySimulationMode::TOTALS;
    const std::vector<InventoryItemSimulationBundle>& bundles = SimulationConfig().SimulationItemBundles();
    // Points into the configuration's own list, so that list must not be reallocated or destroyed
    // while the bundle is selected.
    _selectedInventoryItem = bundles.empty() ? nullptr : &bundles.front();
    Rebuild();
}

void SimulationInventoryGraphSystem::SetSelectedMode(InventorySimulationMode mode) {
    if (mode == _selectedMode)
        return;
    _selectedMode = mode;
    Rebuild();
}

void SimulationInventoryGraphSystem::SetSelectedInventoryItemBundle(
    const InventoryItemSimulationBundle* bundle) {
    // Compares addresses, not contents: two bundles with equal items still count as different, and
    // a bundle edited in place does not cause a rebuild through here.
    if (bundle == _selectedInventoryItem)
        return;
    _selectedInventoryItem = bundle;
    Rebuild();
}

void SimulationInventoryGraphSystem::Rebuild() {
    // Settings without a bundle have nothing to chart: the page shows an empty chart.
    if (_selectedInventoryItem == nullptr)
        BuildGraphData(_selectedMode, InventoryItemSimulationBundle{});
    else
        BuildGraphData(_selectedMode, *_selectedInventoryItem);
}

void SimulationExperienceGraphSystem::Initialize() {
    // Without a configured experience item, an empty bundle takes its place, so a graph is still
    // built.
    if (const InventoryItemData* experience = SimulationConfig().ExperienceItemData())
        BuildGraphData(InventorySimulationMode::SOURCES, *experience);
    else
        BuildGraphData(InventorySimulationMode::SOURCES, InventoryItemSimulationBundle{});
}

// Snapshot charts.

const std::vector<SimulationSnapshot>& SimulationSnapshotGraphState::Snapshots() const {
    return _gameSimulationSystem->SnapshotRecords();
}

// The order matters: positions are computed first, then the data is stored, then listeners are
// called with the stored copy, so they see a finished chart. The element's width serves as the
// width of one step, not of the whole chart. Both sizes are read at this moment, so a later resize
// has no effect on the positions until the next publish.
void SimulationSnapshotGraphState::Publish(SimulationCurveGraphData graphData) {
    SimulationCurveDataExtension::RecalculatePointPositions(graphData, _uiSimulationGraphElement->size.x,
                                                            _uiSimulationGraphView->GraphHeight());
    _curveGraphData = std::move(graphData);
    // Reads the stored member because graphData has already been moved from.
    OnGraphDataChanged.Raise(*_curveGraphData);
}

namespace {

// Calls read once per snapshot, in record order, and leaves the positions at zero for Publish to
// fill. The function is not kept after the return, which is why callers can pass lambdas that
// capture their locals by reference.
SimulationCurveData CurveOf(std::string title, const std::vector<SimulationSnapshot>& snapshots,
                            const std::function<float(const SimulationSnapshot&)>& read) {
    SimulationCurveData curve;
    curve.Title = std::move(title);
    curve.Points.reserve(snapshots.size());
    for (const SimulationSnapshot& snapshot : snapshots)
        curve.Points.push_back({read(snapshot)});
    return curve;
}

}  // namespace

void SimulationPlayerUpgradesGraphSystem::Initialize() {
    Publish(GetGraphData());
}

SimulationCurveGraphData SimulationPlayerUpgradesGraphSystem::GetGraphData() const {
    // The braces fill the fields in declaration order, curves first and then the top value.
    return {GetCurveList(), static_cast<float>(GetMaxValue())};
}

int SimulationPlayerUpgradesGraphSystem::GetMaxValue() const {
    // An empty track has no highest index; its axis starts at 0 like a track of one.
    return std::max(static_cast<int>(_playerUpgradesConfig->Upgrades().size()) - 1, 0);
}

std::vector<SimulationCurveData> SimulationPlayerUpgradesGraphSystem::GetCurveList() const {
    std::vector<SimulationCurveData> curveList;
    AddUnlockedUpgrades(curveList);
    AddPurchasedUpgrades(curveList);
    return curveList;
}

void SimulationPlayerUpgradesGraphSystem::AddUnlockedUpgrades(
    std::vector<SimulationCurveData>& curveList) const {
    curveList.push_back(CurveOf(UNLOCKED_UPGRADES, Snapshots(), [](const SimulationSnapshot& snapshot) {
        return static_cast<float>(snapshot.PlayerUnlockedUpgradeIndex);
    }));
}

void SimulationPlayerUpgradesGraphSystem::AddPurchasedUpgrades(
    std::vector<SimulationCurveData>& curveList) const {
    curveList.push_back(CurveOf(PURCHASED_UPGRADES, Snapshots(), [](const SimulationSnapshot& snapshot) {
        return static_cast<float>(snapshot.PlayerPurchasedUpgradeIndex);
    }));
}

void SimulationEnergyGraphSystem::Initialize() {
    Publish(GetGraphData());
}

SimulationCurveGraphData SimulationEnergyGraphSystem::GetGraphData() const {
    return {GetCurveList(), static_cast<float>(GetMaxValue())};
}

// Scans the same records as the curve, so the highest energy reaches the top of the area. With no
// snapshots the result is 0.
int SimulationEnergyGraphSystem::GetMaxValue() const {
    int maxValue = 0;
    for (const SimulationSnapshot& snapshot : Snapshots())
        maxValue = std::max(maxValue, snapshot.Energy);
    return maxValue;
}

std::vector<SimulationCurveData> SimulationEnergyGraphSystem::GetCurveList() const {
    return {CurveOf(ENERGY, Snapshots(),
                    [](const SimulationSnapshot& snapshot) { return static_cast<float>(snapshot.Energy); })};
}

// Player stats.

void SimulationPlayerStatsGraphSystem::BuildTotalPowerGraphData() {
    Publish(GetGraphData(GetTotalPowerValues(), TOTAL_POWER));
}

void SimulationPlayerStatsGraphSystem::BuildPlayerStatGraphData(PlayerStatType selectedPlayerStatType) {
    // The stat's description becomes the curve's title.
    Publish(GetGraphData(GetPlayerStatValues(selectedPlayerStatType), ToDescription(selectedPlayerStatType)));
}

void SimulationPlayerStatsGraphSystem::BuildHpMultiplierGraphData() {
    Publish(GetMultiplierGraphData([](const SimulationSnapshot& snapshot) -> const auto& {
        return snapshot.HeroHpMultipliersBySource;
    }));
}

void SimulationPlayerStatsGraphSystem::BuildDmgMultiplierGraphData() {
    Publish(GetMultiplierGraphData([](const SimulationSnapshot& snapshot) -> const auto& {
        return snapshot.HeroDmgMultipliersBySource;
    }));
}

std::vector<float> SimulationPlayerStatsGraphSystem::GetTotalPowerValues() const {
    std::vector<float> values;
    for (const SimulationSnapshot& snapshot : Snapshots())
        values.push_back(static_cast<float>(snapshot.TotalPower));
    return values;
}

std::vector<float> SimulationPlayerStatsGraphSystem::GetPlayerStatValues(
    PlayerStatType selectedPlayerStatType) const {
    std::vector<float> values;
    for (const SimulationSnapshot& snapshot : Snapshots()) {
        const auto found = snapshot.PlayerStats.find(selectedPlayerStatType);
        // A snapshot that lacks the stat adds 0 instead of being skipped, so the values stay in
        // step with the snapshots.
        values.push_back(found == snapshot.PlayerStats.end() ? 0.0f : found->second);
    }
    return values;
}

SimulationCurveGraphData SimulationPlayerStatsGraphSystem::GetGraphData(const std::vector<float>& values,
                                                                        const std::string& title) {
    return {GetCurveList(values, title), GetMaxValue(values)};
}

// Starts from 0, so a list that is empty or wholly negative gives 0.
float SimulationPlayerStatsGraphSystem::GetMaxValue(const std::vector<float>& values) {
    float maxValue = 0;
    for (float value : values)
        maxValue = std::max(maxValue, value);
    return maxValue;
}

std::vector<SimulationCurveData> SimulationPlayerStatsGraphSystem::GetCurveList(
    const std::vector<float>& values, const std::string& title) {
    SimulationCurveData curve;
    curve.Title = title;
    for (float value : values)
        curve.Points.push_back({value});
    return {std::move(curve)};
}

// Puts the total first, then one curve per source. The function passed in picks the hit point or
// the damage map, so both charts share this path.
SimulationCurveGraphData SimulationPlayerStatsGraphSystem::GetMultiplierGraphData(
    const MultipliersBySource& getMultipliersBySource) const {
    SimulationCurveGraphData graphData;
    graphData.CurveList.push_back(GetTotalMultiplierCurve(getMultipliersBySource));
    // The list is a temporary that belongs to this loop, so its curves can be moved out.
    for (SimulationCurveData& curve :
         GetMultiplierCurveList(getMultipliersBySource, GetSourceNames(getMultipliersBySource)))
        graphData.CurveList.push_back(std::move(curve));
    // Taken once all the curves are in the list, so that the total counts too; with positive
    // multipliers it is at least as high as any single source.
    graphData.MaxValue = GetMaxValue(graphData.CurveList);
    return graphData;
}

std::vector<std::string> SimulationPlayerStatsGraphSystem::GetSourceNames(
    const MultipliersBySource& getMultipliersBySource) const {
    // Gathers names over all snapshots, so a source that disappears before the last one still gets
    // a curve. The set drops duplicates and sorts: {b, a} followed by {c, a} gives a, b, c, an
    // order that does not depend on when a source first appeared.
    std::set<std::string> names;
    for (const SimulationSnapshot& snapshot : Snapshots())
        for (const auto& [name, value] : getMultipliersBySource(snapshot))
            names.insert(name);
    return {names.begin(), names.end()};
}

std::vector<SimulationCurveData> SimulationPlayerStatsGraphSystem::GetMultiplierCurveList(
    const MultipliersBySource& getMultipliersBySource, const std::vector<std::string>& sourceNames) const {
    std::vector<SimulationCurveData> curves;
    for (const std::string& name : sourceNames)
        curves.push_back(CurveOf(name, Snapshots(), [&](const SimulationSnapshot& snapshot) {
            const auto& map = getMultipliersBySource(snapshot);
            const auto found = map.find(name);
            // A source absent from this snapshot is drawn at 0, which keeps one point per
            // snapshot.
            return found == map.end() ? 0.0f : found->second * MULTIPLIER_TO_PERCENT;
        }));
    return curves;
}

SimulationCurveData SimulationPlayerStatsGraphSystem::GetTotalMultiplierCurve(
    const MultipliersBySource& getMultipliersBySource) const {
    return CurveOf(HeroMultiplierSources::TOTAL_MULTIPLIER, Snapshots(),
                   [&](const SimulationSnapshot& snapshot) {
                       // Adds the raw multipliers and scales the sum once: 0.25 and 0.5 give 0.75
                       // times the percent factor. A snapshot without sources gives 0.
                       float sum = 0;
                       for (const auto& [name, value] : getMultipliersBySource(snapshot))
                           sum += value;
                       return sum * MULTIPLIER_TO_PERCENT;
                   });
}

float SimulationPlayerStatsGraphSystem::GetMaxValue(const std::vector<SimulationCurveData>& curveList) {
    float maxValue = 0;
    for (const SimulationCurveData& curve : curveList)
        for (const SimulationCurvePointData& point : curve.Points)
            maxValue = std::max(maxValue, point.Value);
    return maxValue;
}

// Dropdowns.

void UISimulationGraphModeDropdown::Start() {
    // The order must follow the values of InventorySimulationMode, 0 to 2, because OnChosen casts
    // the index straight to the mode.
    _dropdown.SetOptions({"Total", "Sources", "Sinks"});
}

void UISimulationGraphModeDropdown::OnChosen(int index) {
    _inventoryGraphSystem.SetSelectedMode(static_cast<InventorySimulationMode>(index));
}

void UISimulationInventoryItemsDropdown::Start() {
    std::vector<std::string> titles;
    // One title per bundle in configuration order, including repeated titles, so that an option's
    // index is also the bundle's index.
    for (const InventoryItemSimulationBundle& bundle : _simulationConfig.SimulationItemBundles())
        titles.push_back(bundle.Title());
    _dropdown.SetOptions(std::move(titles));
}

void UISimulationInventoryItemsDropdown::OnChosen(int index) {
    const std::vector<InventoryItemSimulationBundle>& bundles = _simulationConfig.SimulationItemBundles();
    // An index outside the list leaves the current selection as it is. The sign is tested before
    // the cast to size_t, which would turn -1 into a huge index.
    if (index >= 0 && index < static_cast<int>(bundles.size()))
        _inventoryGraphSystem.SetSelectedInventoryItemBundle(&bundles[static_cast<std::size_t>(index)]);
}

void UISimulationPlayerStatsDropdown::Start() {
    _dropdown.SetOptions({"TOTAL POWER", "CASTLE HP", "HP Multiplier", "DMG Multiplier"});
    // Builds a first chart straight away, without waiting for a choice. This goes through Publish,
    // so the page's graph element and view must be set by then.
    _playerStatsGraphSystem.BuildTotalPowerGraphData();
}

void UISimulationPlayerStatsDropdown::OnChosen(int index) {
    // These index constants have to stay in step with the option order given in Start. Any other
    // index keeps the chart already shown.
    switch (index) {
        case TOTAL_POWER_INDEX:
            _playerStatsGraphSystem.BuildTotalPowerGraphData();
            break;
        case CASTLE_HP_INDEX:
            _playerStatsGraphSystem.BuildPlayerStatGraphData(PlayerStatType::HEALTH_POINT);
            break;
        case HP_MULTIPLIER_INDEX:
            _playerStatsGraphSystem.BuildHpMultiplierGraphData();
            break;
        case DMG_MULTIPLIER_INDEX:
            _playerStatsGraphSystem.BuildDmgMultiplierGraphData();
            break;
        default:
            break;
    }
}

}  // namespace quorvane
