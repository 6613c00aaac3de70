#pragma once
// The one revive of a stage run: the fallen castle stands again at half health, the wave is given up and
// fought again, what lay on the field (the boss chest too) is discarded and two more level-up offers are
// pending. Nothing offers it yet: the castle's fall ends a stage in defeat. IsRevivedWave is cleared when a
// wave completes.

#include "engine/base/event.h"

namespace quorvane {

class BossChestManager;
class IAdsService;
class ICoinCollection;
class IExperienceCollection;
class ILevelUpOffers;
class IRunCastle;
class RunMissionSteps;
class SkipItSystem;
class UnitRepository;
class WaveFight;
class WaveSystem;

class ReviveSystem {
  public:
    static constexpr float REVIVE_HEALTH_PERCENT = 0.5f;
    static constexpr int REVIVE_BONUS_UPGRADES = 2;

    struct Field {
        UnitRepository& enemies;
        IExperienceCollection& experience;
        ICoinCollection& coins;
        BossChestManager& bossChest;
    };

    ReviveSystem(WaveSystem& waveSystem, WaveFight& waveFight, IRunCastle& castle, Field field,
                 ILevelUpOffers& levelUpOffers, RunMissionSteps& missionSteps, IAdsService& adsService,
                 SkipItSystem& skipItSystem);
    ReviveSystem(const ReviveSystem&) = delete;
    ReviveSystem& operator=(const ReviveSystem&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

    bool CanOfferRevive() const;
    void ConsumeReviveOffer() { _hasRevived = true; }
    bool IsRevivedWave() const { return _isRevivedWave; }
    void TrackSoftFail();
    void ApplyRevive();

  private:
    WaveSystem& _waveSystem;
    WaveFight& _waveFight;
    IRunCastle& _castle;
    Field _field;
    ILevelUpOffers& _levelUpOffers;
    RunMissionSteps& _missionSteps;
    IAdsService& _adsService;
    SkipItSystem& _skipItSystem;
    Connections _connections;
    bool _hasRevived = false;
    bool _isRevivedWave = false;
};

}  // namespace quorvane
