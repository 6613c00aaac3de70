/*
 * Wave and enemy events drive this system: a wave's start sets _waveTokenTarget and marks
 * carriers, enemies added later may fill open places, and each removed enemy has its coin settled
 * by ResolveCarrier. When the wave turns PENDING, the remaining carriers are settled and any
 * shortfall is spawned as a single coin. _totalTokensDropped runs through all of it and bounds
 * every payout by the wave model's maximum. Initialize must come first, as it reads the settings
 * and connects the handlers.
 */
#include "battle/run/coins/stake_token_drop_system.h"

#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "core/random/random_service.h"
#include "defs/stages/stage_data.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"
#include "meta/stages/stage_system.h"

#include <algorithm>
#include <vector>

namespace quorvane {

StakeTokenDropSystem::StakeTokenDropSystem(UnitRepositoryFactory& repositories,
                                           GameplayCoinObjectManager& coinObjectManager,
                                           WaveSystem& waveSystem, StageSystem& stageSystem,
                                           std::function<bool()> isRevivedWave)
    : _enemyRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _coinObjectManager(coinObjectManager),
      _waveSystem(waveSystem),
      _stageSystem(stageSystem),
      _isRevivedWave(std::move(isRevivedWave)) {}

void StakeTokenDropSystem::Initialize() {
    _settings = &_stageSystem.GetSelectedStageData().StakeTokenSettings();
    _totalTokensDropped = 0;
    // Old connections go first, so a second Initialize does not make each handler run twice.
    _connections.Clear();
    _connections += _waveSystem.OnWaveStarted.Connect([this] { OnWaveStarted(); });
    _connections += _waveSystem.OnWaveStateChanged.Connect([this] { OnWaveStateChanged(); });
    _connections += _enemyRepository.OnUnitAdded.Connect([this](BaseUnit& unit) { OnUnitAdded(unit); });
    _connections += _enemyRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
}

void StakeTokenDropSystem::Dispose() {
    _connections.Clear();
}

bool StakeTokenDropSystem::CanCarryToken(const BaseUnit& unit) {
    // A unit without data is refused rather than treated as regular.
    return unit.Data() != nullptr && unit.Data()->EnemyCategory() == EnemyCategory::REGULAR;
}

void StakeTokenDropSystem::OnWaveStarted() {
    _coinObjectManager.DiscardAllCarriedCoins();
    _shouldDropThisWave = false;
    _waveTokenTarget = 0;
    _currentWaveDropModel =
        _settings != nullptr ? _settings->GetWaveDropModel(_waveSystem.WaveIndex()) : nullptr;
    // _currentWaveDropModel stays set when the maximum is reached, and the later steps check the
    // maximum again for themselves.
    if (_currentWaveDropModel == nullptr ||
        _totalTokensDropped >= _currentWaveDropModel->MaximumTotalTokens())
        return;
    const WaveStakeTokenDropModel& model = *_currentWaveDropModel;
    const bool chance = RandomService::GetFloat(0.0f, 1.0f, RandomChannels::Rewards) < model.DropChance();
    const std::int32_t shortfall = model.MinimumTotalTokens() - _totalTokensDropped;
    // A run below its minimum hands out coins even when the chance draw fails.
    _shouldDropThisWave = chance || shortfall > 0;
    if (!_shouldDropThisWave)
        return;
    // The last wave marks no one, but its model stays set, so OnWaveStateChanged can still make up
    // a shortfall.
    if (_waveSystem.IsLastWave()) {
        _shouldDropThisWave = false;
        return;
    }
    const std::int32_t wanted = chance ? model.GetRandomTokenAmount() : 0;
    // With 1 dropped, a minimum of 4, a maximum of 5 and 2 wanted, the shortfall of 3 wins and
    // fits the 4 left. With 4 dropped and 3 wanted, only 1 is left, so the target is 1.
    _waveTokenTarget =
        std::min(std::max(wanted, shortfall), model.MaximumTotalTokens() - _totalTokensDropped);
    if (_waveTokenTarget > 0)
        MarkCarriers();
}

void StakeTokenDropSystem::MarkCarriers() {
    std::vector<BaseUnit*> candidates;
    for (BaseUnit* unit : _enemyRepository.Units())
        if (unit != nullptr && CanCarryToken(*unit))
            candidates.push_back(unit);
    // A target of 5 with 3 candidates marks 3; the other 2 places stay open for OnUnitAdded.
    const int marks = std::min(static_cast<int>(candidates.size()), _waveTokenTarget);
    for (int i = 0; i < marks; ++i) {
        const int pick =
            RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Rewards);
        _coinObjectManager.AttachCoinToUnit(*candidates[static_cast<std::size_t>(pick)], 1);
        // Removing the pick keeps a unit from being drawn twice, which would waste a mark because
        // a carrier takes no second coin.
        candidates.erase(candidates.begin() + pick);
    }
}

void StakeTokenDropSystem::OnUnitAdded(BaseUnit& unit) {
    if (!_shouldDropThisWave || _currentWaveDropModel == nullptr || !CanCarryToken(unit))
        return;
    // Only coins still carried count here, so a carrier's death opens its place again.
    const int missing = _waveTokenTarget - _coinObjectManager.CarriedCoinCount();
    if (missing <= 0)
        return;
    // With a target of 3, 1 coin carried and 8 enemies in the repository, the chance is 2 / 8 =
    // 0.25.
    const float share = static_cast<float>(missing) / static_cast<float>(_enemyRepository.Units().size());
    if (RandomService::GetFloat(0.0f, 1.0f, RandomChannels::Rewards) < share)
        _coinObjectManager.AttachCoinToUnit(unit, 1);
}

void StakeTokenDropSystem::OnUnitRemoved(BaseUnit& unit) {
    // Kept for every removed enemy, carrier or not, as the place where the make-up coin appears.
    _lastEnemyPosition = unit.GetNode().WorldPosition();
    ResolveCarrier(unit);
}

void StakeTokenDropSystem::ResolveCarrier(BaseUnit& unit) {
    if (!_coinObjectManager.IsCarryingCoin(unit))
        return;
    // Health above zero means the unit left alive, so its coin is lost and not counted.
    if (_currentWaveDropModel == nullptr ||
        _totalTokensDropped >= _currentWaveDropModel->MaximumTotalTokens() ||
        unit.HealthPoints().CurrentHealthPoints() > 0) {
        _coinObjectManager.DiscardCoinFromUnit(unit);
        return;
    }
    ++_totalTokensDropped;
    _coinObjectManager.DropCoinFromUnit(unit);
}

void StakeTokenDropSystem::OnWaveStateChanged() {
    if (_waveSystem.WaveState() != WaveState::PENDING)
        return;
    _shouldDropThisWave = false;
    // A revived wave pays nothing at its end, neither for its carriers nor for the shortfall.
    if (_isRevivedWave && _isRevivedWave()) {
        _coinObjectManager.DiscardAllCarriedCoins();
        return;
    }
    // GetCoinCarriers returns a copy, which lets ResolveCarrier erase map entries during the loop.
    // Drops made here also lower the shortfall worked out below.
    for (BaseUnit* carrier : _coinObjectManager.GetCoinCarriers())
        ResolveCarrier(*carrier);
    if (_currentWaveDropModel == nullptr)
        return;
    const std::int32_t shortfall = _currentWaveDropModel->MinimumTotalTokens() - _totalTokensDropped;
    if (shortfall <= 0)
        return;
    // With 2 dropped, a minimum of 4 and a maximum of 5, one coin worth 2 is spawned.
    const std::int32_t value =
        std::min(shortfall, _currentWaveDropModel->MaximumTotalTokens() - _totalTokensDropped);
    if (value <= 0)
        return;
    _totalTokensDropped += value;
    _coinObjectManager.SpawnCoin(_lastEnemyPosition, value);
}

}  // namespace quorvane
