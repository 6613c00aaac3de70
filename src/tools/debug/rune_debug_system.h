#pragma once
// Watches one boss-chest rune at work in a development battle. For the rune that the debug settings name
// it finds the unit card that unlocks it, raises that card to the rune's required level, puts the card
// into the hand, forces a boss chest after the first wave and rerolls the chest's offer until the rune is
// offered, then picks it; with apply-immediately it skips the chest and applies the rune once a building
// it acts on stands on the board. It logs the stats of those buildings before and after, and the
// fight-start buffs at every fight. Runes exist only for card-pack cohort B.

#include "engine/base/event.h"
#include "engine/di/hooks.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>

namespace quorvane {

class BaseBuilding;
class BaseGameplayState;
class BaseGameplayUpgrade;
class BossChestManager;
class BossChestUpgradeSystem;
class BuildingPlacementHand;
class BuildingRepository;
class CardPackVariantProvider;
class GameplayStateMachine;
class GameplayUpgradesSystem;
class HeroSystem;
class IBossChestUpgradesPanel;
class StaticStatSystem;
class UnitCardItem;
class UnitCardProgressionResolver;
class UnitCardSystem;
class UnitRepository;
class WaveSystem;
struct GameplayDebugSettings;

class RuneDebugSystem final : public di::IDisposable {
  public:
    static constexpr const char* LOG_PREFIX = "[RuneDebug]";
    static constexpr float SELECT_DELAY = 1;
    static constexpr float REROLL_DELAY = 0.5f;

    struct Collaborators {
        GameplayDebugSettings& settings;
        UnitCardSystem& unitCardSystem;
        const UnitCardProgressionResolver& progressionResolver;
        CardPackVariantProvider& cardPackVariantProvider;
        StaticStatSystem& staticStatSystem;
        GameplayStateMachine& stateMachine;
        WaveSystem& waveSystem;
        UnitRepository& enemyUnits;
        BossChestManager& bossChestManager;
        BossChestUpgradeSystem& bossChestUpgradeSystem;
        GameplayUpgradesSystem& upgradesSystem;
        BuildingPlacementHand& hand;
        BuildingRepository& buildings;
        IBossChestUpgradesPanel& bossChestPanel;
        // Whose active heroes decide whether the card's hero fights.
        HeroSystem& heroSystem;
    };

    explicit RuneDebugSystem(Collaborators collaborators);
    ~RuneDebugSystem() override;
    RuneDebugSystem(const RuneDebugSystem&) = delete;
    RuneDebugSystem& operator=(const RuneDebugSystem&) = delete;

    // Right after the gameplay debug system's; nothing outside a development run.
    void Initialize();
    void Dispose() override;

    bool IsActive() const { return _isActive; }
    bool IsRuneSelected() const { return _isRuneSelected; }
    int RerollCount() const { return _rerollCount; }
    const UnitCardItem* RuneCardItem() const { return _runeCardItem; }
    bool IsBossChestPickSimulated() const;
    // The stats text of a building: its units and its main ability's targets, where it has them.
    static std::string StatsText(const BaseBuilding& building);

  private:
    bool IsRuneTarget(const BaseBuilding& building) const;
    void CaptureStats();
    void OnStateEntered(BaseGameplayState& state);
    void OnStateExited(BaseGameplayState& state);
    void OnWaveCompleted();
    void OnUpgradesRevealed();
    void OfferCard();
    void ApplyImmediately();
    void LogTargets() const;
    void LogFightStartBuffs() const;

    Collaborators _c;
    std::map<const BaseBuilding*, std::string> _statsBeforeRune;
    const BaseGameplayUpgrade* _rune = nullptr;
    UnitCardItem* _runeCardItem = nullptr;
    glm::vec3 _lastEnemyPosition{0.0f};
    int _rerollCount = 0;
    bool _isActive = false;
    bool _isCardAddedToHand = false;
    bool _isRuneSelected = false;
    TweenHandle _delayed;
    Connections _connections;
};

}  // namespace quorvane
