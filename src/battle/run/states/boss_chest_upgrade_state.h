#pragma once
// After a wave: the boss chest's rune offer. Without a chest on the field the run goes straight on to the
// mystery card shop. Otherwise the chest is consumed, three runes are offered on the rune pick panel, and
// once its cards exist the chest goes and the board is put back in its placement look behind the panel.
// A pick is applied as a boss-chest upgrade and counted; after the panel closes, and once the buildings'
// stat texts have played, the shop follows 0.5 s of real time later.
//
// An offer with no rune at all opens no panel: the board is prepared as behind one, and the run goes on.

#include "battle/run/base_gameplay_state.h"
#include "battle/run/stat_texts_wait.h"
#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class BaseGameplayUpgrade;
class BossChestManager;
class BossChestUpgradeSystem;
class BuildingPhasePreparation;
class GameplayUpgradesSystem;
class IGameplaySceneNavigation;
class IStatChangeDisplays;
struct GameplayDebugSettings;

class BossChestUpgradeState : public BaseGameplayState {
  public:
    static constexpr float AFTER_CLOSE_DELAY = 0.5f;

    BossChestUpgradeState(BossChestManager& manager, BossChestUpgradeSystem& bossChest,
                          GameplayUpgradesSystem& upgradesSystem, IGameplaySceneNavigation& navigation,
                          BuildingPhasePreparation& preparation, IStatChangeDisplays& displays,
                          const GameplayDebugSettings& debugSettings);

    void Enter() override;
    void Exit() override;

  private:
    void OpenOffer();
    void OnUpgradesSpawned();
    void ApplyRune(const BaseGameplayUpgrade& rune);
    void GoOnAfterClose();

    BossChestManager& _manager;
    BossChestUpgradeSystem& _bossChest;
    GameplayUpgradesSystem& _upgradesSystem;
    IGameplaySceneNavigation& _navigation;
    BuildingPhasePreparation& _preparation;
    StatTextsWait _statTexts;
    Connections _connections;
};

}  // namespace quorvane
