#pragma once
// Turns a battle's events into the reports of its waves: each wave started, won, lost or abandoned, the
// picks from the in-run offers, the boss chest and the mystery card shop, and the end of an endless run.
// One lives with each battle scene and stops listening when the scene's container is disposed. A stage
// that was abandoned is not reported as failed as well.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace quorvane {

class IBattleWaves;
class IEndlessRunEnd;
class IEndlessRunProgress;
class IMysteryCardShop;
class IStageProgress;
class IUpgradePicks;
class VantorAnalyticsEvents;
enum class EndlessRunEndReason;
enum class MissionMode;

class GameplayAnalyticsController final : public di::IDisposable {
  public:
    struct Sources {
        IBattleWaves& waves;
        IUpgradePicks& gameplayUpgrades;
        IUpgradePicks& bossChestUpgrades;
        IMysteryCardShop& mysteryCardShop;
        IEndlessRunEnd& endlessRunEnd;
    };

    GameplayAnalyticsController(VantorAnalyticsEvents& vantor, IStageProgress& stages,
                                const IEndlessRunProgress& endless, Sources sources);
    GameplayAnalyticsController(const GameplayAnalyticsController&) = delete;
    GameplayAnalyticsController& operator=(const GameplayAnalyticsController&) = delete;

    void Dispose() override { _connections.Clear(); }

  private:
    struct Wave;
    // The wave in play, as a mission: of the stage, or of the endless run's cycle.
    Wave CurrentWave() const;

    void OnWaveStarted();
    void OnWaveCompleted();
    void OnStageAbandoned();
    void OnStageFinished(float completionRate);
    void OnUpgradePicked(std::string_view stepName, const std::string& picked, const IUpgradePicks& picks);
    void OnMysteryCardClaimed(int index);
    void OnEndlessRunEnded(EndlessRunEndReason reason);
    void TrackCardsStep(std::string_view stepName, const nlohmann::ordered_json& cardsData);

    VantorAnalyticsEvents& _vantor;
    IStageProgress& _stages;
    const IEndlessRunProgress& _endless;
    Sources _sources;
    bool _isAbandoned = false;
    Connections _connections;
};

}  // namespace quorvane
