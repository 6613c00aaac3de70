#pragma once
// What the boss chest's offers read outside the battle: the active rune collection (cohort B's own when
// the player is in cohort B, the scene's otherwise, chosen anew at every use), the runes the player's
// card modifiers unlocked, the selected stage's chest rounds, and the cards' marks of runes not yet seen
// in a run. MetaBossChestRuneSources answers it from the player's collections; tests bring their own.

#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class BossChestUpgradeCollection;
class StageBossChestUpgradeRound;

class IBossChestRuneSources {
  public:
    virtual ~IBossChestRuneSources() = default;
    // Null when the scene has none.
    virtual const BossChestUpgradeCollection* ActiveCollection() const = 0;
    virtual std::vector<const BaseGameplayUpgrade*> UnlockedRunes() const = 0;
    // Empty when the stage has none.
    virtual const std::vector<StageBossChestUpgradeRound>& ChestRounds() const = 0;
    // Some unit card lists the rune among its newly unlocked ones.
    virtual bool IsNewRune(const BaseGameplayUpgrade& rune) const = 0;
    virtual void ClearNewRune(const BaseGameplayUpgrade& rune) = 0;
};

}  // namespace quorvane
