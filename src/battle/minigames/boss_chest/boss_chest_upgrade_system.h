#pragma once
// The boss chest's runes in one battle scene: the offers, how often each rune was picked, and that count's
// save form for the run snapshot.
//
// An offer takes, while they last, the next entry of a forced sequence (the auto-play tools') or else the
// next of the stage's chest rounds, rerolls included; whatever it still lacks comes from the pool (the
// active collection's runes, then the unlocked ones, each once, usable and below its pick limit), new runes
// first and the rest by weight on the "boss_chest" channel. An offer that took a new rune is shuffled. A
// pool that runs dry gives a shorter offer, or an empty one.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class BossChestUpgradeCollection;
class GameplayUpgradesSystem;
class IBossChestRuneSources;

class BossChestUpgradeSystem {
  public:
    static constexpr int OFFER_SIZE = 3;

    BossChestUpgradeSystem(IBossChestRuneSources& sources, const GameplayUpgradesSystem& upgradesSystem)
        : _sources(sources), _upgradesSystem(upgradesSystem) {}
    BossChestUpgradeSystem(const BossChestUpgradeSystem&) = delete;
    BossChestUpgradeSystem& operator=(const BossChestUpgradeSystem&) = delete;

    // Once, when the scene starts: the first round next, no picks.
    void Initialize();

    // The next offer, kept as ActiveUpgradesSelection.
    std::vector<const BaseGameplayUpgrade*> GetRandomUpgrades(int count);
    // A pick was applied: counted, no longer new on any card, then announced.
    void NotifyUpgradeApplied(const BaseGameplayUpgrade& rune);
    bool IsNewRune(const BaseGameplayUpgrade& rune) const;

    // Each picked rune's guid, once per pick.
    std::vector<std::string> GetAppliedUpgradeGuids() const;
    // The counts again from that list; guids that no rune of the active collection or the unlocked ones
    // carries are skipped.
    void RestoreAppliedUpgrades(const std::vector<std::string>& guids);

    // One entry per offer, in order, before the stage's rounds; an empty entry only moves the sequence on.
    void OverrideForcedUpgrades(std::vector<const BaseGameplayUpgrade*> runes);

    const BossChestUpgradeCollection* ActiveCollection() const;
    const OrderedMap<const BaseGameplayUpgrade*, std::int32_t>& AppliedCounts() const {
        return _appliedCounts;
    }
    const std::vector<const BaseGameplayUpgrade*>& ActiveUpgradesSelection() const {
        return _activeUpgradesSelection;
    }

    Event<const BaseGameplayUpgrade&> OnBossChestUpgradeApplied;

  private:
    using Runes = std::vector<const BaseGameplayUpgrade*>;

    bool CanBeUsed(const BaseGameplayUpgrade* rune) const;
    std::int32_t AppliedCount(const BaseGameplayUpgrade& rune) const;
    void Fill(Runes& offer, int count);

    IBossChestRuneSources& _sources;
    const GameplayUpgradesSystem& _upgradesSystem;
    OrderedMap<const BaseGameplayUpgrade*, std::int32_t> _appliedCounts;
    std::int32_t _currentRoundIndex = 0;
    std::vector<const BaseGameplayUpgrade*> _forcedUpgradesOverride;
    std::int32_t _forcedUpgradesConsumedCount = 0;
    Runes _activeUpgradesSelection;
};

}  // namespace quorvane
