#pragma once
// Opens the battle's settings when the game loses focus during a fight, so that the player comes back to
// a paused battle. Not while a rewarded video plays (the video takes the focus), and not in placement or
// between waves, where nothing moves. Regaining the focus changes nothing.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

class ApplicationLifecycleService;
class GameplayStateMachine;
class IAdsService;
class IGameplaySceneNavigation;

class GameplaySettingsListener final : public di::IInitializable, public di::IDisposable {
  public:
    GameplaySettingsListener(ApplicationLifecycleService& applicationLifecycleService,
                             IGameplaySceneNavigation& uiGameplaySceneNavigation,
                             GameplayStateMachine& gameplayStateMachine, IAdsService& adsService)
        : _applicationLifecycleService(applicationLifecycleService),
          _uiGameplaySceneNavigation(uiGameplaySceneNavigation),
          _gameplayStateMachine(gameplayStateMachine),
          _adsService(adsService) {}

    void Initialize() override;
    void Dispose() override { _connections.Clear(); }

  private:
    void OnFocusStatusChanged(bool hasFocus);
    bool IsFighting() const;

    ApplicationLifecycleService& _applicationLifecycleService;
    IGameplaySceneNavigation& _uiGameplaySceneNavigation;
    GameplayStateMachine& _gameplayStateMachine;
    IAdsService& _adsService;
    bool _isAdDisplaying = false;
    Connections _connections;
};

}  // namespace quorvane
