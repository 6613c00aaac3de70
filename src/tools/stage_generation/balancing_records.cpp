/*
 * Keeps each wave's history of tried versions and verdicts, names its current verdict, and moves
 * the status grid between its working form and the flat lists that are saved. The version and
 * verdict lists run in parallel and change together. A record's grid is flattened before saving
 * and rebuilt after loading.
 */
#include "tools/stage_generation/balancing_records.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quorvane {

bool WaveBalancingData::IsNeedAveraging() const {
    const std::size_t count = BalancingStatusHistory.size();
    if (count < 2)
        return false;
    // The check above keeps count - 2 from wrapping around. Only neighbours matter: Easy then Hard
    // is a swing, Easy, Normal, Hard is not.
    const WaveBalancingStatus last = BalancingStatusHistory[count - 1];
    const WaveBalancingStatus before = BalancingStatusHistory[count - 2];
    return (last == WaveBalancingStatus::Easy && before == WaveBalancingStatus::Hard) ||
           (last == WaveBalancingStatus::Hard && before == WaveBalancingStatus::Easy);
}

const AIWaveData* WaveBalancingData::GetPreviousWaveSnapshot() const {
    // Points into the history, so it is valid only until the next snapshot is saved or the history
    // is cleared.
    return BalancingHistory.empty() ? nullptr : &BalancingHistory.back();
}

void WaveBalancingData::SaveWaveSnapshot(const AIWaveData& wave, WaveBalancingStatus status) {
    // Through the proposal's own text, as a version read back from a file would be.
    std::string errors;
    std::optional<AIWaveData> copy = AIWaveData::FromJson(wave.ToJson(), &errors);
    if (!copy)
        throw std::logic_error("a wave does not read back from its own text: " + errors);
    // Both lists grow only after the copy has been read back, so a failure leaves them as they
    // were.
    BalancingHistory.push_back(std::move(*copy));
    BalancingStatusHistory.push_back(status);
}

void WaveBalancingData::ClearHistory() {
    BalancingHistory.clear();
    BalancingStatusHistory.clear();
}

std::string WaveBalancingData::GetStatus() const {
    if (DefeatCount > 2)
        return "DEFEAT";
    if (IsTooHard)
        return "TOO HARD";
    if (IsTooEasy)
        return "TOO EASY";
    if (IsNormal)
        return "NORMAL";
    // Reached when no earlier verdict applies; IsBest is not consulted.
    if (DefeatCount <= 0)
        return "BEST";
    return fmt::format("BEST ({} defeats)", DefeatCount);
}

IterationPromptEntry::IterationPromptEntry(int iteration, std::string prompt)
    : Title(fmt::format("Iteration {}", iteration)), Prompt(std::move(prompt)) {}

// Negative sizes are clamped before the cell count is computed, as they would turn into a huge
// unsigned number.
BalancingGrid::BalancingGrid(int waveCount, int columnCount)
    : _waveCount(std::max(0, waveCount)),
      _columnCount(std::max(0, columnCount)),
      _cells(static_cast<std::size_t>(_waveCount) * _columnCount) {}

BalancingCellData& BalancingGrid::At(int wave, int column) {
    return const_cast<BalancingCellData&>(std::as_const(*this).At(wave, column));
}

const BalancingCellData& BalancingGrid::At(int wave, int column) const {
    if (wave < 0 || wave >= _waveCount || column < 0 || column >= _columnCount)
        throw std::out_of_range(fmt::format("cell {},{} is outside a grid of {} waves by {} columns", wave,
                                            column, _waveCount, _columnCount));
    // With 5 columns, wave 2 and column 1 give cell 11.
    return _cells[static_cast<std::size_t>(wave) * _columnCount + column];
}

void BalancingGrid::Store(std::vector<WaveBalancingStatus>& statuses, std::vector<float>& health,
                          int& waveCount, int& columnCount) const {
    statuses.clear();
    health.clear();
    for (const BalancingCellData& cell : _cells) {
        statuses.push_back(cell.Status);
        health.push_back(cell.HealthPercent);
    }
    waveCount = _waveCount;
    columnCount = _columnCount;
}

BalancingGrid BalancingGrid::Restore(const std::vector<WaveBalancingStatus>& statuses,
                                     const std::vector<float>& health, int waveCount, int columnCount) {
    if (waveCount <= 0 || columnCount <= 0)
        return {};
    const std::size_t size = static_cast<std::size_t>(waveCount) * columnCount;
    // Longer lists are accepted and their surplus ignored.
    if (statuses.size() < size || health.size() < size)
        return {};
    BalancingGrid grid(waveCount, columnCount);
    for (std::size_t i = 0; i < size; ++i)
        grid._cells[i] = BalancingCellData(statuses[i], health[i]);
    return grid;
}

// The grid is the source here: whatever the lists held is replaced.
void BalancingRecord::OnBeforeSerialize() {
    _balancingGrid.Store(_serializedGrid, _serializedHealthGrid, _gridWaveCount, _gridColumnCount);
}

void BalancingRecord::OnAfterDeserialize() {
    _balancingGrid =
        BalancingGrid::Restore(_serializedGrid, _serializedHealthGrid, _gridWaveCount, _gridColumnCount);
}

}  // namespace quorvane
