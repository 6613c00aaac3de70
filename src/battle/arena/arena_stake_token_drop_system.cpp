/*
 * Decides which opponent units carry stake tokens in a fight and keeps the match's and the round's
 * token counts. NotifyFightStarted resets the round, draws its target and marks carriers; unit
 * removals during the fight then turn marks into drops; NotifyFightEnded closes the round and
 * makes up a shortfall. The two calls must come in pairs, since the end works on the model and
 * counters that the start has set. The match total outlives the rounds and caps every drop.
 */
#include "battle/arena/arena_stake_token_drop_system.h"

#include "battle/arena/arena_wave_system.h"
#include "battle/run/coins/gameplay_coin_object_manager.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "core/random/random_service.h"
#include "defs/arena/arena_config.h"
#include "defs/stages/stake_token_settings.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <vector>

namespace quorvane {

ArenaStakeTokenDropSystem::ArenaStakeTokenDropSystem(UnitRepositoryFactory& repositories,
                                                     GameplayCoinObjectManager& coinObjectManager,
                                                     ArenaWaveSystem& arenaWaveSystem,
                                                     const ArenaConfig& config)
    : _enemyRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _coinObjectManager(coinObjectManager),
      _arenaWaveSystem(arenaWaveSystem),
      _config(config) {}

void ArenaStakeTokenDropSystem::Initialize() {
    _settings = _config.StakeTokenSettings();
    _totalTokensDropped = 0;
    // Clearing first keeps a repeated Initialize from subscribing twice, which would handle each
    // removal twice.
    _connections.Clear();
    _connections += _enemyRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
}

void ArenaStakeTokenDropSystem::NotifyFightStarted() {
    _coinObjectManager.DiscardAllCarriedCoins();
    _shouldDropThisRound = false;
    _roundTokenTarget = 0;
    _roundTokensDropped = 0;
    _isFightActive = true;
    _currentRoundDropModel = nullptr;
    if (_settings == nullptr)
        return;
    // The model stays set even when the match is at its maximum or the chance draw below fails.
    // Such a round marks no carriers, yet NotifyFightEnded still checks it against the minimum
    // total.
    _currentRoundDropModel = _settings->GetWaveDropModel(_arenaWaveSystem.CurrentRound());
    if (_currentRoundDropModel == nullptr ||
        _totalTokensDropped >= _currentRoundDropModel->MaximumTotalTokens())
        return;
    const WaveStakeTokenDropModel& model = *_currentRoundDropModel;
    if (RandomService::GetFloat(0.0f, 1.0f, RandomChannels::Rewards) >= model.DropChance())
        return;
    _shouldDropThisRound = true;
    // The target is cut to what the match may still drop: with a maximum of 10, 8 already dropped
    // and a draw of 5, it is min(5, 2) = 2.
    _roundTokenTarget =
        std::min(model.GetRandomTokenAmount(), model.MaximumTotalTokens() - _totalTokensDropped);
    if (_roundTokenTarget > 0)
        MarkCarriers();
}

void ArenaStakeTokenDropSystem::MarkCarriers() {
    std::vector<BaseUnit*> candidates;
    for (BaseUnit* unit : _enemyRepository.Units())
        if (unit != nullptr && unit->Data() != nullptr &&
            unit->Data()->EnemyCategory() == EnemyCategory::REGULAR)
            candidates.push_back(unit);
    // One token per unit: a target of 5 with 3 regular units marks only 3.
    const int marks = std::min(static_cast<int>(candidates.size()), _roundTokenTarget);
    for (int i = 0; i < marks; ++i) {
        const int pick =
            RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Rewards);
        _coinObjectManager.AttachCoinToUnit(*candidates[static_cast<std::size_t>(pick)], 1);
        // A picked unit leaves the list, so none is marked twice and the next draw's range shrinks
        // with it.
        candidates.erase(candidates.begin() + pick);
    }
}

void ArenaStakeTokenDropSystem::OnUnitRemoved(BaseUnit& unit) {
    // Recorded for every removed unit, carrier or not, because the make-up token is spawned at the
    // last such place.
    _lastEnemyPosition = unit.GetNode().WorldPosition();
    if (!_coinObjectManager.IsCarryingCoin(unit))
        return;
    // A carrier dies by the player's side or by its own strike on the player's castle; one removed alive
    // (returned to its pool between rounds) yields nothing.
    if (_isFightActive && unit.HealthPoints().CurrentHealthPoints() <= 0 &&
        _currentRoundDropModel != nullptr &&
        _totalTokensDropped < _currentRoundDropModel->MaximumTotalTokens()) {
        ++_totalTokensDropped;
        ++_roundTokensDropped;
        _coinObjectManager.DropCoinFromUnit(unit);
        return;
    }
    _coinObjectManager.DiscardCoinFromUnit(unit);
}

void ArenaStakeTokenDropSystem::NotifyFightEnded() {
    _isFightActive = false;
    _coinObjectManager.DiscardAllCarriedCoins();
    if (_currentRoundDropModel != nullptr) {
        const WaveStakeTokenDropModel& model = *_currentRoundDropModel;
        const std::int32_t shortfall = model.MinimumTotalTokens() - _totalTokensDropped;
        if (shortfall > 0) {
            // The maximum wins over the minimum. With a minimum of 5 and 3 dropped the shortfall
            // is 2, spawned as one coin of value 2; if the maximum were 4, its value would be 1.
            const std::int32_t value = std::min(shortfall, model.MaximumTotalTokens() - _totalTokensDropped);
            if (value > 0) {
                _totalTokensDropped += value;
                _roundTokensDropped += value;
                _coinObjectManager.SpawnCoin(_lastEnemyPosition, value);
            }
        }
    }
    // Published only now, so that the make-up value is included in what the opponent receives
    // after collection.
    _lastRoundTokensDropped = _roundTokensDropped;
}

}  // namespace quorvane
