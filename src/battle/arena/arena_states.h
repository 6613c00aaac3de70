#pragma once
// The ten states of an arena match (see arena_state_machine.h), each made once by the arena scene's
// container with its collaborators.

#include "battle/arena/arena_state_machine.h"
#include "core/values/animation_completion_awaiter.h"
#include "engine/base/event.h"
#include "meta/arena/arena_match_result.h"

#include <functional>
#include <memory>

namespace quorvane {

class ArenaEnemyController;
class ArenaMatchFlow;
class ArenaSystem;
class ArenaStakeTokenDropSystem;
class ArenaUpgradesPresenter;
class ArenaWaveSystem;
class Battle;
class GameplayCoinObjectManager;
class GameplayRewardSystem;
class GameplayUpgradesSystem;
class IArenaExit;
class IArenaMatchRewardsSkip;
class IArenaSceneNavigation;
class ICameraStateController;
class ISaveLoadDataService;
class IStatChangeDisplay;
class IStatChangeDisplays;
class InterstitialAdTracker;
struct ArenaMatchBoards;

// The round's card picks: both armies are fielded anew and the buildings restored (castles keep their
// damage), then the player picks the round's cards; each pick deals the opponent one card.
class ArenaUpgradeSelectionState final : public BaseArenaState {
  public:
    ArenaUpgradeSelectionState(ICameraStateController& camera, IArenaSceneNavigation& navigation,
                               ArenaMatchBoards& boards, Battle& battle, ArenaWaveSystem& arenaWaveSystem,
                               GameplayUpgradesSystem& upgradesSystem, ArenaUpgradesPresenter& presenter,
                               ArenaEnemyController& enemyController);
    void Enter() override;
    void Exit() override;

  private:
    ICameraStateController& _camera;
    IArenaSceneNavigation& _navigation;
    ArenaMatchBoards& _boards;
    Battle& _battle;
    ArenaWaveSystem& _arenaWaveSystem;
    GameplayUpgradesSystem& _upgradesSystem;
    ArenaUpgradesPresenter& _presenter;
    ArenaEnemyController& _enemyController;
    Connections _connections;
};

// The player's placement. The Fight button moves on, and so does playing the hand's last card; selling the
// last card leaves the player on the board until the Fight button. An empty hand passes straight on.
class ArenaBuildingPlacementState final : public BaseArenaState {
  public:
    ArenaBuildingPlacementState(ArenaMatchBoards& boards, IArenaSceneNavigation& navigation);
    void Enter() override;
    void Exit() override;

  private:
    ArenaMatchBoards& _boards;
    IArenaSceneNavigation& _navigation;
    Connections _connections;
    bool _isTransitionBlocked = false;
};

// The player board's five passes, after its stat texts have played and 0.5 s; then the camera moves to the
// fight view.
class ArenaBuildingProcessingState final : public BaseArenaState {
  public:
    static constexpr float BEFORE_PROCESSING_DELAY = 0.5f;

    ArenaBuildingProcessingState(ArenaMatchBoards& boards, IStatChangeDisplays& displays,
                                 ICameraStateController& camera);
    void Enter() override;
    void Exit() override;

  private:
    void WaitForStatTexts(std::function<void()> then);
    void RunPasses();

    ArenaMatchBoards& _boards;
    IStatChangeDisplays& _displays;
    ICameraStateController& _camera;
    std::unique_ptr<AnimationCompletionAwaiter<IStatChangeDisplay>> _animationAwaiter;
};

// The opponent takes this round's cards into its hand, opens a slot for each stake token it holds while
// it can, 0.5 s apart, then plays its cards one by one, 0.5 s apart.
class ArenaEnemyPlacementState final : public BaseArenaState {
  public:
    static constexpr float PLACEMENT_DELAY = 0.5f;

    explicit ArenaEnemyPlacementState(ArenaEnemyController& enemyController);
    void Enter() override;

  private:
    void ExpandNext();
    void PlaceNext();

    ArenaEnemyController& _enemyController;
};

// The opponent board's five passes, 0.5 s after entry; no stat texts are awaited.
class ArenaEnemyProcessingState final : public BaseArenaState {
  public:
    static constexpr float BEFORE_PROCESSING_DELAY = 0.5f;

    explicit ArenaEnemyProcessingState(ArenaMatchBoards& boards);
    void Enter() override;
    void Exit() override;

  private:
    ArenaMatchBoards& _boards;
};

// Both armies fight, 1.5 s after entry. A side whose unit count reaches 0 ends the fight, also during the
// preparation; the other side's units, if they never started, are started then so they march on.
class ArenaFightState final : public BaseArenaState {
  public:
    static constexpr float FIGHT_PREPARATION_DURATION = 1.5f;

    ArenaFightState(ArenaMatchBoards& boards, Battle& battle, ArenaWaveSystem& arenaWaveSystem,
                    ArenaStakeTokenDropSystem& stakeTokens);
    void Enter() override;
    void Exit() override;

  private:
    void StartFight();
    void EndFight();

    ArenaMatchBoards& _boards;
    Battle& _battle;
    ArenaWaveSystem& _arenaWaveSystem;
    ArenaStakeTokenDropSystem& _stakeTokens;
    Connections _connections;
    bool _isFightStarted = false;
};

// Waits for the round's result: a castle's fall (0.2 s), or both armies dead (1.0 s): a draw in the last
// round, else the next round, whose counter moves on at once.
class ArenaPostFightState final : public BaseArenaState {
  public:
    static constexpr float CASTLE_DESTROYED_TRANSITION_DELAY = 0.2f;
    static constexpr float TRANSITION_DELAY = 1.0f;

    ArenaPostFightState(ArenaMatchBoards& boards, Battle& battle, ArenaWaveSystem& arenaWaveSystem,
                        ArenaStakeTokenDropSystem& stakeTokens);
    void Enter() override;
    void Exit() override;

  private:
    void Resolve(ArenaMatchOutcome outcome);
    void CheckArmies();
    void GoToCollect(ArenaCollectCoinsResult result, float delay);

    ArenaMatchBoards& _boards;
    Battle& _battle;
    ArenaWaveSystem& _arenaWaveSystem;
    ArenaStakeTokenDropSystem& _stakeTokens;
    Connections _connections;
    bool _resolved = false;
};

// The dropped tokens fly to the player; then the opponent is given as many, and the match goes on or ends.
class ArenaCollectCoinsState final : public BaseArenaState {
  public:
    ArenaCollectCoinsState(GameplayCoinObjectManager& coins, ArenaStakeTokenDropSystem& stakeTokens,
                           ArenaEnemyController& enemyController);
    void SetResult(ArenaCollectCoinsResult result) { _pendingResult = result; }
    void Enter() override;
    void Exit() override;

  private:
    void Complete();

    GameplayCoinObjectManager& _coins;
    ArenaStakeTokenDropSystem& _stakeTokens;
    ArenaEnemyController& _enemyController;
    ArenaCollectCoinsResult _pendingResult = ArenaCollectCoinsResult::ADVANCE_ROUND;
    Connections _connections;
};

// The match's result: the rating step, the tier's rewards for the outcome (the tier the result reached)
// granted at once, everything saved, and the end panel, whose continue returns to the menu's arena page.
class ArenaEndState final : public BaseArenaState {
  public:
    struct Services {
        ArenaMatchFlow& matchFlow;
        const ArenaSystem& arenaSystem;
        GameplayRewardSystem& rewards;
        IArenaExit& exit;
        InterstitialAdTracker* interstitials = nullptr;
        ISaveLoadDataService* saves = nullptr;
        const IArenaMatchRewardsSkip* rewardsSkip = nullptr;
    };

    ArenaEndState(IArenaSceneNavigation& navigation, Services& services);
    void SetResult(ArenaMatchOutcome outcome) { Outcome = outcome; }
    void Enter() override;
    bool IsRunEnd() const override { return true; }
    const ArenaMatchResult& Result() const { return _result; }

    ArenaMatchOutcome Outcome = ArenaMatchOutcome::Defeat;

  private:
    IArenaSceneNavigation& _navigation;
    Services& _services;
    ArenaMatchResult _result;
};

// The player quits: back to the menu's arena page with nothing applied, granted or saved; the entry's
// stake stands.
class ArenaSurrenderState final : public BaseArenaState {
  public:
    explicit ArenaSurrenderState(IArenaExit& exit) : _exit(exit) {}
    void Enter() override;
    bool IsRunEnd() const override { return true; }

  private:
    IArenaExit& _exit;
};

}  // namespace quorvane
