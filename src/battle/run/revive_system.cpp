/*
 * Decides whether a revive may be offered and, when one is applied, clears the field and starts
 * the current wave again. Offering, consuming and applying are separate calls: ApplyRevive does
 * not use up the offer, so the caller must also call ConsumeReviveOffer. Initialize has to run
 * first, or the revived-wave flag stays set after the wave completes.
 */
#include "battle/run/revive_system.h"

#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/run/field_loot_collection.h"
#include "battle/run/level_up_offers.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_mission_steps.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_fight.h"
#include "battle/waves/wave_system.h"
#include "core/ads/ads_service.h"
#include "meta/economy/skip_it_system.h"

#include <vector>

namespace quorvane {

ReviveSystem::ReviveSystem(WaveSystem& waveSystem, WaveFight& waveFight, IRunCastle& castle, Field field,
                           ILevelUpOffers& levelUpOffers, RunMissionSteps& missionSteps,
                           IAdsService& adsService, SkipItSystem& skipItSystem)
    : _waveSystem(waveSystem),
      _waveFight(waveFight),
      _castle(castle),
      _field(field),
      _levelUpOffers(levelUpOffers),
      _missionSteps(missionSteps),
      _adsService(adsService),
      _skipItSystem(skipItSystem) {}

void ReviveSystem::Initialize() {
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { _isRevivedWave = false; });
}

// Either source is enough, skip-it or a ready rewarded ad, but neither counts once the offer has
// been consumed.
bool ReviveSystem::CanOfferRevive() const {
    return !_hasRevived && (_skipItSystem.IsAvailable() || _adsService.IsRewardedAdsReady());
}

void ReviveSystem::TrackSoftFail() {
    _missionSteps.TrackMissionAndWaveStep("soft_fail");
}

void ReviveSystem::ApplyRevive() {
    _missionSteps.TrackMissionAndWaveStep("revive");
    _castle.Revive(REVIVE_HEALTH_PERCENT);
    // The fight is given up first, so that the last enemy's death does not complete the wave.
    _waveFight.Abandon();
    // Held in a local vector, so the loop does not walk the repository's own list while units are
    // being killed.
    const std::vector<BaseUnit*> enemies = _field.enemies.Units();
    for (BaseUnit* enemy : enemies)
        enemy->Kill();
    _field.experience.DiscardAll();
    _field.bossChest.DestroyChest();
    // Set before the restart, so that whatever the restart triggers already sees a revived wave.
    _isRevivedWave = true;
    _waveSystem.RestartCurrentWave();
    _field.coins.DiscardAll();
    _levelUpOffers.AddPendingUpgrades(REVIVE_BONUS_UPGRADES);
}

}  // namespace quorvane
